/*
 * Lists a folder's sub-folders and matching regular files in name order, and keeps the set of
 * resolved paths of the folders one walk has entered, so that a link back to any of them is not
 * followed again.
 */
#include "VelmorFolderWalk.h"

#include "PresetFiles.h"
#include "VelmorNameOrder.h"

#include <filesystem>
#include <system_error>

namespace
{
// The folder's path with every link resolved, so that two roads to one folder compare equal.
std::string identityOf(const juce::File& folder)
{
    const auto path = folder.getFullPathName().toStdString();
    std::error_code error;
    // When canonical fails (the path is gone or cannot be read), the unresolved path stands as the
    // identity, so such a folder is still recorded once.
    const auto canonical = std::filesystem::canonical(path, error);
    return error ? path : canonical.string();
}
} // namespace

bool VelmorFolderWalk::descendInto(const juce::File& folder)
{
    const bool firstTime = entered.insert(identityOf(folder)).second;
    return firstTime || !folder.isSymbolicLink();
}

juce::Array<juce::File> VelmorFolderWalk::subFoldersOf(const juce::File& folder)
{
    auto folders = folder.findChildFiles(juce::File::findDirectories, false, "*");
    velmor::sortInNameOrder(folders);
    return folders;
}

juce::Array<juce::File> VelmorFolderWalk::filesIn(const juce::File& folder,
                                                  const juce::String& pattern)
{
    const juce::WildcardFileFilter filter(pattern, {}, {});
    // Every child is listed, and the pattern is applied afterwards through the wildcard filter
    // together with the regular-file test.
    auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    files.removeIf([&filter](const juce::File& file)
                   { return !filter.isFileSuitable(file) || !PresetFiles::isRegularFile(file); });
    velmor::sortInNameOrder(files);
    return files;
}
