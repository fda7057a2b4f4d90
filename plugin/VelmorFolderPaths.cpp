#include "VelmorFolderPaths.h"

#include "PresetFiles.h"

namespace velmor
{

juce::File fileNamedBy(const juce::File& folder, const juce::String& path)
{
    if (path.startsWithChar('/'))
        return juce::File(path);

    // "./" first: getChildFile and the File constructor take a leading "~" for a home folder.
    // getChildFile only folds leading "..", the File constructor folds the inner ones.
    const auto joined = folder.getChildFile("./" + path);
    return juce::File(joined.getFullPathName());
}

juce::String readStoredPath(const juce::File& folder, const juce::String& storedPath)
{
    if (!storedPath.containsChar('\\') ||
        (folder != juce::File() && PresetFiles::namesAnEntry(fileNamedBy(folder, storedPath))))
        return storedPath;

    return storedPath.replaceCharacter('\\', '/');
}

juce::File resolveInsideFolder(const juce::File& folder, const juce::String& path)
{
    if (folder == juce::File() || path.trim().isEmpty())
        return {};

    const auto resolved = fileNamedBy(folder, path);
    return resolved.isAChildOf(folder) ? resolved : juce::File();
}

juce::File resolveStoredPathInsideFolder(const juce::File& folder, const juce::String& storedPath)
{
    return resolveInsideFolder(folder, readStoredPath(folder, storedPath));
}

bool isFolderOrInside(const juce::File& folder, const juce::File& file)
{
    return folder != juce::File() && (file == folder || file.isAChildOf(folder));
}

juce::String relativePathBelow(const juce::File& folder, const juce::File& file)
{
    // This system separates with "/" alone: a backslash in the result is part of a name.
    return file.getRelativePathFrom(folder);
}

} // namespace velmor
