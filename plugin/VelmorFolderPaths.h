#pragma once

#include <juce_core/juce_core.h>

// Paths below a folder, as the processor, the preset menu and the dialogs store and compare them.
// Stored paths come from host state and typed names, so none of them may lead out of the folder.
//
// Names are taken literally: a backslash is an ordinary character of a file name on this system,
// and a name read from the disk or typed by the user may hold one. Only a stored path (host state,
// a preset path written on a system that separates with backslashes) may have its backslashes
// read as separators, and only where no entry of its literal name exists.
namespace velmor
{

// The file a path names from folder: an absolute path (one that starts with a separator) as it
// stands, any other path relative to folder, with "." and ".." resolved. Every name is taken
// literally: a backslash is part of a name, and a leading "~" is a plain character here, never
// another user's home folder (the framework's File reads it so).
juce::File fileNamedBy(const juce::File& folder, const juce::String& path);

// A stored path as this system reads it from folder: as it stands when it holds no backslash or
// an entry of that literal name exists (a file, folder or link, whatever it leads to); otherwise
// with each backslash read as a separator.
juce::String readStoredPath(const juce::File& folder, const juce::String& storedPath);

// The file a path names below folder (see fileNamedBy). A path that does not end up strictly
// below folder gives the null File().
juce::File resolveInsideFolder(const juce::File& folder, const juce::String& path);

// The same for a stored path, read as readStoredPath reads it.
juce::File resolveStoredPathInsideFolder(const juce::File& folder, const juce::String& storedPath);

// True when file is folder itself or lies anywhere below it, compared as whole path components
// (a sibling whose name merely starts with the folder's name is outside).
bool isFolderOrInside(const juce::File& folder, const juce::File& file);

// The path of a file below folder relative to it, with forward slashes and no leading separator;
// its names as they stand.
juce::String relativePathBelow(const juce::File& folder, const juce::File& file);

} // namespace velmor
