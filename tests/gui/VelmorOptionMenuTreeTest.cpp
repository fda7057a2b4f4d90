/*
 * Checks how VelmorOptionMenuTree lists files of one extension under a root folder as a nested
 * popup menu, numbers them, and keeps a selected file. The fixture rebuilds a small folder tree in
 * a temporary home before each test and points the menu at it. Helpers from MenuTreeSupport read
 * back what the last build produced: entries, item ids, and the listing a choice is resolved
 * against. The tests cover ordering, id numbering, selection confined to the root, stepping with
 * wrap-around, and when a choice notifies label listeners. They also cover builds that meet
 * symbolic-link loops or names that are not UTF-8.
 */
#include "VelmorOptionMenuTree.h"
#include "MenuTreeSupport.h"
#include "TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace
{
// Keeps only each node's text, in order and without children, so one menu level can be compared
// with ElementsAre.
std::vector<juce::String> textsOf(const std::vector<MenuNode>& nodes)
{
    std::vector<juce::String> texts;
    for (const auto& node : nodes)
        texts.push_back(node.text);
    return texts;
}

// Menu state captured at the moment a listener fires, so a test can tell whether notification came
// before or after the label text changed.
struct ListenerCall
{
    juce::String selectedPath;
    juce::String text;
};

// Records what a label listener sees when it is called.
class RecordingListener final : public juce::Label::Listener
{
public:
    // The listener stays registered for its whole life and unregisters in the destructor, so the
    // watched menu must outlive it.
    explicit RecordingListener(VelmorOptionMenuTree& menuToWatch) : menu(menuToWatch)
    {
        menu.addListener(this);
    }
    ~RecordingListener() override { menu.removeListener(this); }

    void labelTextChanged(juce::Label*) override
    {
        // Reads the menu itself rather than the label passed in, recording the selection path and
        // text as they stand during notification.
        calls.push_back({menu.getSelectedFilePath(), menu.getText()});
    }

    std::vector<ListenerCall> calls;

private:
    VelmorOptionMenuTree& menu;
};

class OptionMenuTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears anything a failed earlier run left behind before the tree is written again.
        root.deleteRecursively();
        // notes.txt must be left out, UP.VZRP checks case-insensitive matching, x.y.vzrp checks
        // that only the last extension is dropped, and S and S/T give two levels of nesting.
        for (auto path :
             {"a.vzrp", "b.vzrp", "x.y.vzrp", "UP.VZRP", "notes.txt", "S/c.vzrp", "S/T/d.vzrp"})
            writeTextFile(root.getChildFile(path));
        // A folder with no files at all, which the tests expect to appear as an empty sub-menu.
        root.getChildFile("Empty").createDirectory();

        menu.setDirectoryPath(root.getFullPathName());
        menu.setFileExtension("*.vzrp");
    }

    void TearDown() override { root.deleteRecursively(); }

    // The item id under which the last build listed a path relative to root.
    int idOf(const juce::String& relativePath) const
    {
        // The leading :: reaches the free helper rather than recursing into this member.
        return ::idOf(menu, root.getChildFile(relativePath));
    }

    VelmorOptionMenuTree::Listing listingOfLastBuild() const { return ::listingOfLastBuild(menu); }

    // Declared before menu, so root is initialised first.
    const juce::File root = presetFolderInTemporaryHome();
    VelmorOptionMenuTree menu{"presetMenu_"};
};
} // namespace

TEST_F(OptionMenuTree, StartsAsACentredWhiteLabelOverTheMusicFolder)
{
    VelmorOptionMenuTree fresh("fresh_");
    EXPECT_EQ(fresh.getName(), "fresh_");
    EXPECT_TRUE(fresh.getText().isEmpty());
    EXPECT_EQ(fresh.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ(fresh.findColour(juce::Label::textColourId), juce::Colours::white);
    EXPECT_FALSE(fresh.isEditableOnSingleClick() || fresh.isEditableOnDoubleClick());
    // The count is one more than the files listed: an unbuilt menu reports 1, and the fixture's
    // six files report 7.
    EXPECT_EQ(fresh.getNumOfFiles(), 1);
    EXPECT_EQ(fresh.getSelectedFileIndex(), 0);

    // The default root is the Music folder's "Audio Music Apps", here inside the temporary HOME.
    const auto apps = juce::File::getSpecialLocation(juce::File::userMusicDirectory)
                          .getChildFile("Audio Music Apps");
    // Guards against writing into a real user's Music folder if the temporary HOME was not set up.
    ASSERT_TRUE(apps.isAChildOf(temporaryHome()));
    writeTextFile(apps.getChildFile("top.txt"));
    fresh.setAsRecursive(false);
    fresh.createMenuTree();
    EXPECT_EQ(fresh.getFilePath(0), apps.getChildFile("top.txt").getFullPathName());
    // TearDown removes only the fixture root, so this file is removed here.
    apps.getChildFile("top.txt").deleteFile();
}

TEST_F(OptionMenuTree, ListsSubFoldersBeforeFilesWithPostOrderIds)
{
    EXPECT_FALSE(menu.createMenuTree());
    const auto entries = describeMenu(menu.getRootMenu());

    // Sub-folders first (the empty one too), then the matching files; other types are left out,
    // upper-case extensions are not.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_THAT(std::vector<juce::String>({entries[0].text, entries[1].text}),
                UnorderedElementsAre("S", "Empty"));
    EXPECT_THAT(std::vector<juce::String>(
                    {entries[2].text, entries[3].text, entries[4].text, entries[5].text}),
                UnorderedElementsAre("a.vzrp", "b.vzrp", "x.y.vzrp", "UP.VZRP"));
    EXPECT_TRUE(findEntry(entries, "Empty")->children.empty());

    const auto& s = findEntry(entries, "S")->children;
    EXPECT_THAT(textsOf(s), ElementsAre("T", "c.vzrp"));
    EXPECT_THAT(textsOf(s[0].children), ElementsAre("d.vzrp"));

    // Ids: every sub-tree before its folder's own files, the root's files last, no gaps.
    auto ids = itemIdsBelow(entries);
    // Sorting first makes the check independent of where each id sits in the tree.
    std::sort(ids.begin(), ids.end());
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5, 6));
    // The deepest file gets id 1 and S's own file id 2, so the root's files take ids 3 to 6.
    EXPECT_EQ(idOf("S/T/d.vzrp"), 1);
    EXPECT_EQ(idOf("S/c.vzrp"), 2);
    EXPECT_GT(std::min({idOf("a.vzrp"), idOf("b.vzrp"), idOf("x.y.vzrp"), idOf("UP.VZRP")}), 2);
    EXPECT_EQ(menu.getNumOfFiles(), 7);

    // Names drop only the last extension; indices outside the lists give empty strings.
    EXPECT_EQ(menu.getFileName(idOf("x.y.vzrp") - 1), "x.y");
    EXPECT_EQ(menu.getFileName(idOf("UP.VZRP") - 1), "UP");
    // Index 6 is one past the last of the six listed files (0 to 5).
    EXPECT_TRUE(menu.getFilePath(6).isEmpty());
    EXPECT_TRUE(menu.getFileName(-1).isEmpty());
}

TEST_F(OptionMenuTree, WithoutRecursionListsTheRootFilesAlone)
{
    menu.setAsRecursive(false);
    menu.createMenuTree();
    EXPECT_THAT(textsOf(describeMenu(menu.getRootMenu())),
                UnorderedElementsAre("a.vzrp", "b.vzrp", "x.y.vzrp", "UP.VZRP"));
    // Four root files plus one.
    EXPECT_EQ(menu.getNumOfFiles(), 5);
}

TEST_F(OptionMenuTree, AMissingRootGivesAnEmptyMenuAndTheNameFromThePath)
{
    // No build can find this root, so the label name and the path have to come from the string
    // itself.
    menu.setDirectoryPath(root.getChildFile("nowhere").getFullPathName());
    menu.setSelectedFilePath("Sub/Lost.vzrp");
    EXPECT_TRUE(describeMenu(menu.getRootMenu()).empty());
    EXPECT_EQ(menu.getNumOfFiles(), 1);
    EXPECT_EQ(menu.getText(), "Lost");
    // The path is kept exactly as given, even though no such file is listed.
    EXPECT_EQ(menu.getSelectedFilePath(), "Sub/Lost.vzrp");
}

TEST_F(OptionMenuTree, SelectsOneFileByAnySpellingOfItsPathInsideTheRoot)
{
    // A forward-slash path, a backslash path, one that walks into T and back out, and an absolute
    // path all name the same file.
    for (const auto& path : juce::StringArray{"S/c.vzrp", "S\\c.vzrp", "./S/T/../c.vzrp",
                                              root.getChildFile("S/c.vzrp").getFullPathName()})
    {
        SCOPED_TRACE(path);
        menu.setSelectedFileIndex(0);
        menu.setSelectedFilePath(path);
        EXPECT_EQ(menu.getSelectedFileIndex(), idOf("S/c.vzrp"));
        EXPECT_EQ(menu.getSelectedFilePath(), "S/c.vzrp");
        EXPECT_EQ(menu.getText(), "c");
        const auto entries = describeMenu(menu.getRootMenu());
        EXPECT_TRUE(findEntry(findEntry(entries, "S")->children, "c.vzrp")->isTicked);
    }
}

TEST_F(OptionMenuTree, NeverSelectsAFileOutsideTheRoot)
{
    // Real files beside and above the root, reached by paths that a project file could hold.
    const auto sibling = root.getSiblingFile(root.getFileName() + "-old").getChildFile("a.vzrp");
    const auto above = root.getParentDirectory().getChildFile("above.vzrp");
    writeTextFile(sibling);
    writeTextFile(above);

    // A valid selection that each rejected path below must leave in place.
    menu.setSelectedFilePath("a.vzrp");
    const int selected = menu.getSelectedFileIndex();
    for (const auto& path : juce::StringArray{
             "../above.vzrp", "S/../../above.vzrp", above.getFullPathName(),
             "../" + root.getFileName() + "-old/a.vzrp", sibling.getFullPathName(), "~/a.vzrp"})
    {
        SCOPED_TRACE(path);
        // Selecting and rebuilding happen inside one expression so the build's result for that
        // path is what gets checked.
        EXPECT_FALSE(
            [&]
            {
                menu.setSelectedFilePath(path);
                return menu.createMenuTree();
            }());
        EXPECT_EQ(menu.getSelectedFileIndex(), selected);
        // All six files are still listed after each rejected path.
        EXPECT_THAT(itemIdsBelow(describeMenu(menu.getRootMenu())).size(), 6u);
    }
    // Both files lie outside the fixture root, so TearDown would not remove them.
    sibling.getParentDirectory().deleteRecursively();
    above.deleteFile();
}

TEST_F(OptionMenuTree, StepsThroughTheListWithWrapAround)
{
    menu.createMenuTree();
    // The number of listed files, 6 here.
    const int count = menu.getNumOfFiles() - 1;

    // Nothing selected: next gives the first file, previous the last.
    menu.nextResult();
    EXPECT_EQ(menu.getSelectedFileIndex(), 1);
    EXPECT_EQ(menu.getText(), "d");
    EXPECT_EQ(menu.getSelectedFilePath(), "S/T/d.vzrp");
    menu.setSelectedFileIndex(0);
    EXPECT_EQ(menu.getSelectedFileIndex(), 1) << "id 0 is ignored";

    std::vector<int> forward;
    for (int step = 0; step < count; ++step)
    {
        menu.nextResult();
        forward.push_back(menu.getSelectedFileIndex());
    }
    // From id 1, six steps visit 2, 3, 4, 5 and 6 and then wrap to 1; iota fills 2 to 7 and the
    // last slot is replaced by 1.
    std::vector<int> expected(static_cast<size_t>(count));
    std::iota(expected.begin(), expected.end(), 2);
    expected.back() = 1;
    EXPECT_EQ(forward, expected);

    // From id 1, previous wraps round to the last id, 6.
    menu.previousResult();
    EXPECT_EQ(menu.getSelectedFileIndex(), count);
    // getNumOfFiles() is 7, one past the last id, so this call changes nothing.
    menu.setSelectedFileIndex(menu.getNumOfFiles());
    EXPECT_EQ(menu.getSelectedFileIndex(), count) << "the id past the last is ignored";
}

TEST_F(OptionMenuTree, SteppingRecoversWhenFilesDisappearedBelowTheSelection)
{
    menu.createMenuTree();
    // Selects id 6, the last file in the current build.
    menu.setSelectedFileIndex(menu.getNumOfFiles() - 1);
    const int oldLast = menu.getSelectedFileIndex();

    for (auto path : {"a.vzrp", "b.vzrp", "x.y.vzrp", "UP.VZRP"})
        root.getChildFile(path).deleteFile();
    // The four root files are gone, leaving only d.vzrp and c.vzrp, while the selection still
    // holds the old id 6.
    menu.setSelectedFilePath("gone.vzrp"); // a rescan that keeps the old index
    ASSERT_EQ(menu.getSelectedFileIndex(), oldLast);
    ASSERT_EQ(menu.getNumOfFiles(), 3);

    // Stepping back from the stale id 6 lands on id 1.
    menu.previousResult();
    EXPECT_EQ(menu.getSelectedFileIndex(), 1);
    // The id 6 is refused now, so the selection stays at 1 and next moves to 2.
    menu.setSelectedFileIndex(oldLast);
    menu.nextResult();
    EXPECT_EQ(menu.getSelectedFileIndex(), 2) << "the stale index was not accepted again";

    // The rescan keeps id 2, the last file, so next wraps round to 1.
    menu.setSelectedFilePath("gone.vzrp");
    menu.nextResult();
    EXPECT_EQ(menu.getSelectedFileIndex(), 1);
}

TEST_F(OptionMenuTree, AChoiceNotifiesOnceWithTheNewPathAndThenShowsTheName)
{
    RecordingListener listener(menu);
    menu.setSelectedFilePath("a.vzrp");

    // A choice passes its item id together with the listing it was shown with.
    menu.menuResult(idOf("S/c.vzrp"), listingOfLastBuild());
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].selectedPath, "S/c.vzrp");
    // The listener already sees the new path but still the old text "a".
    EXPECT_EQ(listener.calls[0].text, "a") << "listeners run before the text changes";
    EXPECT_EQ(menu.getText(), "c");
    EXPECT_EQ(menu.getSelectedFileIndex(), idOf("S/c.vzrp"));

    // The same file again notifies only when the label's text differs from its name.
    menu.menuResult(idOf("S/c.vzrp"), listingOfLastBuild());
    EXPECT_EQ(listener.calls.size(), 1u);
    // Once the text differs from the file's name, for example with a trailing "*", the same choice
    // notifies again and restores the plain name.
    menu.setText("c*", juce::dontSendNotification);
    menu.menuResult(idOf("S/c.vzrp"), listingOfLastBuild());
    EXPECT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(menu.getText(), "c");

    // Dismissed, or an id the menu never had: nothing changes.
    for (int result : {0, -1, 99})
        menu.menuResult(result, listingOfLastBuild());
    EXPECT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(menu.getSelectedFilePath(), "S/c.vzrp");
}

TEST_F(OptionMenuTree, AChoiceNotifiesUnlessItRepeatsTheLastChoiceUnchanged)
{
    // How the selection got where it is before a file is chosen from the menu, and whether that
    // choice reaches the listeners (which load the file).
    const struct
    {
        const char* story;
        std::vector<const char*> steps; // "choose x", "select x" (by path), "mark"
        const char* chosen;
        bool notifies;
    } cases[] = {
        {"selected at the start, never chosen", {"select a.vzrp"}, "a.vzrp", true},
        {"the last choice again", {"choose a.vzrp"}, "a.vzrp", false},
        {"the last choice again, marked", {"choose a.vzrp", "mark"}, "a.vzrp", true},
        {"stepped on from the last choice", {"choose a.vzrp", "select b.vzrp"}, "b.vzrp", true},
        {"back to the last choice", {"choose a.vzrp", "select b.vzrp"}, "a.vzrp", true},
        {"stepped away and back",
         {"choose a.vzrp", "select b.vzrp", "select a.vzrp"},
         "a.vzrp",
         false},
    };
    // Each case builds its own menu, so choices from earlier cases cannot affect whether this one
    // notifies.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.story);
        VelmorOptionMenuTree fresh("presetMenu_");
        fresh.setDirectoryPath(root.getFullPathName());
        fresh.setFileExtension("*.vzrp");
        fresh.createMenuTree();
        // Looks up the id in this case's menu and resolves it against that menu's last build.
        const auto choose = [&](const juce::String& path)
        { fresh.menuResult(::idOf(fresh, root.getChildFile(path)), ::listingOfLastBuild(fresh)); };

        for (const juce::String step : c.steps)
        {
            // The text after the first space is the path; "mark" has no space and uses no path.
            const auto path = step.fromFirstOccurrenceOf(" ", false, false);
            if (step.startsWith("choose"))
                choose(path);
            else if (step.startsWith("select"))
                fresh.setSelectedFilePath(path);
            else
                fresh.setText(fresh.getText() + "*", juce::dontSendNotification);
        }

        // Attached only after the steps, so only the final choice is counted.
        RecordingListener listener(fresh);
        choose(c.chosen);
        EXPECT_EQ(listener.calls.size(), c.notifies ? 1u : 0u);
        EXPECT_EQ(fresh.getSelectedFilePath(), c.chosen);
        // The expected text is the chosen name up to its last dot, for example "a.vzrp" gives "a".
        EXPECT_EQ(fresh.getText(), juce::String(c.chosen).upToLastOccurrenceOf(".", false, false));
    }
}

TEST_F(OptionMenuTree, ChoosingAFileThatSharesTheShownNameLoadsIt)
{
    // A second c.vzrp, at the root, that shows the same label text "c" as S/c.vzrp.
    writeTextFile(root.getChildFile("c.vzrp"));
    RecordingListener listener(menu);
    menu.createMenuTree();
    menu.menuResult(idOf("S/c.vzrp"), listingOfLastBuild());

    // Elsewhere the selection moves to the root's c.vzrp, which shows the same name.
    menu.setSelectedFilePath("c.vzrp");
    ASSERT_EQ(menu.getText(), "c");

    // The text already reads "c", but the selection has moved away from the last choice, so the
    // choice must notify anyway.
    menu.menuResult(idOf("S/c.vzrp"), listingOfLastBuild());
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[1].selectedPath, "S/c.vzrp");
}

TEST_F(OptionMenuTree, AChoiceMapsToTheFileTheShownMenuListed)
{
    menu.createMenuTree();
    // The listing as the open menu showed it, with S/c.vzrp at id 2.
    const auto shown = listingOfLastBuild();
    const int idOfC = idOf("S/c.vzrp");

    // While the menu is open a rescan renumbers the files.
    root.getChildFile("S/T/d.vzrp").deleteFile();
    menu.setSelectedFilePath("a.vzrp");
    ASSERT_NE(idOf("S/c.vzrp"), idOfC);

    // The stale id is resolved through the shown listing, not the new numbering, so it still names
    // S/c.vzrp.
    menu.menuResult(idOfC, shown);
    EXPECT_EQ(menu.getSelectedFilePath(), "S/c.vzrp");
    EXPECT_EQ(menu.getText(), "c");
    EXPECT_EQ(menu.getSelectedFileIndex(), idOf("S/c.vzrp"));
}

TEST_F(OptionMenuTree, TheRelativePathStripsTheRootOnce)
{
    // A sub-folder chain that repeats the root's own path text.
    const auto nested = root.getChildFile(root.getFullPathName().substring(1));
    writeTextFile(nested.getChildFile("deep.vzrp"));
    const auto expected = root.getFullPathName().substring(1) + "/deep.vzrp";

    menu.setSelectedFilePath(expected);
    EXPECT_EQ(menu.getText(), "deep");
    EXPECT_EQ(menu.getSelectedFilePath(), expected);

    // Selecting id 1 first ensures that the next call really moves the selection.
    menu.setSelectedFileIndex(1);
    menu.setSelectedFileIndex(idOf(expected));
    EXPECT_EQ(menu.getSelectedFilePath(), expected);
    // Choosing another file first makes the second choice a change rather than a repeat.
    menu.menuResult(idOf("a.vzrp"), listingOfLastBuild());
    menu.menuResult(idOf(expected), listingOfLastBuild());
    EXPECT_EQ(menu.getSelectedFilePath(), expected);
}

TEST_F(OptionMenuTree, SymbolicLinksIntoTheTreeCannotMakeTheBuildEndless)
{
    // A link back to an ancestor, a link to the root itself, and a ladder of 24 rungs with two
    // links to the next rung each (2^24 roads to the last rung without protection).
    ASSERT_TRUE(root.getChildFile("S").createSymbolicLink(root.getChildFile("S/T/up"), true));
    // S/home points to the root.
    ASSERT_TRUE(root.createSymbolicLink(root.getChildFile("S/home"), true));
    const auto ladder = root.getSiblingFile("ladder");
    // Each rung holds left and right links to the next rung, so without protection the top file is
    // reachable by 2^24 different paths.
    for (int rung = 0; rung < 24; ++rung)
    {
        const auto here = ladder.getChildFile(juce::String(rung));
        const auto next = ladder.getChildFile(juce::String(rung + 1));
        here.createDirectory();
        next.createDirectory();
        ASSERT_TRUE(next.createSymbolicLink(here.getChildFile("left"), true));
        ASSERT_TRUE(next.createSymbolicLink(here.getChildFile("right"), true));
    }
    writeTextFile(ladder.getChildFile("24/top.vzrp"));
    // The link root/ladder to rung 0 brings the ladder into the tree.
    ASSERT_TRUE(ladder.getChildFile("0").createSymbolicLink(root.getChildFile("ladder"), true));

    menu.createMenuTree();
    const auto entries = describeMenu(menu.getRootMenu());
    const auto& t = findEntry(findEntry(entries, "S")->children, "T")->children;
    EXPECT_EQ(findEntry(t, "up"), nullptr);
    EXPECT_EQ(findEntry(findEntry(entries, "S")->children, "home"), nullptr);
    // The six fixture files plus top.vzrp, plus one.
    EXPECT_EQ(menu.getNumOfFiles(), 8) << "the ladder's file is listed once";
    ladder.deleteRecursively();
}

TEST_F(OptionMenuTree, NamesThatAreNotUtf8AreLeftOut)
{
    // The file system hands over any bytes as a name, and some malformed sequences make the
    // framework's text conversion copy more bytes than it counted. Listings leave such names out
    // (so the fixture's deleteRecursively cannot see them either): they are made and removed here.
    struct BadNames
    {
        // Each name contains bytes that are not valid UTF-8; the last one is a directory, the rest
        // are files.
        explicit BadNames(const std::string& folder)
            : paths{folder + "\xc0" + std::string(200, 'n') + ".vzrp", folder + "half\xe2\x82.vzrp",
                    folder + "\xff.vzrp", folder + "\xc0" + std::string(100, 'd')}
        {
            // Writes every path except the last, which is created as a directory below.
            for (size_t i = 0; i + 1 < paths.size(); ++i)
                std::ofstream(paths[i]) << "x";
            std::filesystem::create_directory(paths.back());
        }
        // Removed through std::filesystem, since the framework's listings never return these
        // names.
        ~BadNames()
        {
            for (const auto& path : paths)
                std::filesystem::remove(path);
        }
        const std::vector<std::string> paths;
    } badNames(root.getFullPathName().toStdString() + "/");

    // The framework could not name these files: they are not listed, the others are.
    menu.createMenuTree();
    // The same seven as in the fixture's plain tree, so none of the malformed names were counted.
    EXPECT_EQ(menu.getNumOfFiles(), 7);
    // Every listed path must be valid UTF-8; the 1 << 20 bound caps how far the check scans.
    for (int index = 0; index + 1 < menu.getNumOfFiles(); ++index)
        EXPECT_TRUE(
            juce::CharPointer_UTF8::isValidString(menu.getFilePath(index).toRawUTF8(), 1 << 20));
    EXPECT_THAT(textsOf(describeMenu(menu.getRootMenu())),
                UnorderedElementsAre("S", "Empty", "a.vzrp", "b.vzrp", "x.y.vzrp", "UP.VZRP"));
}

// Presets made over time, in an order of their own: the menu lists the sub-folders first, then
// the files, each in the order a file manager shows them (letters without regard to case, digit
// runs by value), and next and previous step through the files in the menu's order.
TEST_F(OptionMenuTree, ListsAndStepsInTheOrderAFileManagerShows)
{
    // Replaces the fixture's tree with one built for ordering checks.
    root.deleteRecursively();
    // Mixes letter case, digit runs of different lengths, a leading zero and accented first
    // letters.
    for (auto path : {"Preset 10.vzrp", "Zeta/z.vzrp", "preset 2.vzrp", "Bank/b.vzrp", "Alpha.vzrp",
                      "folder 9/x.vzrp", "Preset 1.vzrp", "Bank/A.vzrp", "beta.vzrp",
                      "Folder 10/y.vzrp", "Preset 03.vzrp",
                      "\xc3\xa9"
                      "cho.vzrp",
                      "alpha 2.vzrp", "\xc3\x89nigme.vzrp", "Preset 0.vzrp", "Zulu.vzrp"})
        writeTextFile(root.getChildFile(juce::CharPointer_UTF8(path)));

    menu.createMenuTree();
    EXPECT_THAT(textsOf(describeMenu(menu.getRootMenu())),
                ElementsAre("Bank", "folder 9", "Folder 10", "Zeta", "Alpha.vzrp", "alpha 2.vzrp",
                            "beta.vzrp", "Preset 0.vzrp", "Preset 1.vzrp", "preset 2.vzrp",
                            "Preset 03.vzrp", "Preset 10.vzrp", "Zulu.vzrp",
                            juce::String(juce::CharPointer_UTF8("\xc3\xa9"
                                                                "cho.vzrp")),
                            juce::String(juce::CharPointer_UTF8("\xc3\x89nigme.vzrp"))));
    EXPECT_THAT(textsOf(findEntry(describeMenu(menu.getRootMenu()), "Bank")->children),
                ElementsAre("A.vzrp", "b.vzrp"));

    const std::vector<juce::String> steps{"Bank/A.vzrp",
                                          "Bank/b.vzrp",
                                          "folder 9/x.vzrp",
                                          "Folder 10/y.vzrp",
                                          "Zeta/z.vzrp",
                                          "Alpha.vzrp",
                                          "alpha 2.vzrp",
                                          "beta.vzrp",
                                          "Preset 0.vzrp",
                                          "Preset 1.vzrp",
                                          "preset 2.vzrp",
                                          "Preset 03.vzrp",
                                          "Preset 10.vzrp",
                                          "Zulu.vzrp",
                                          juce::CharPointer_UTF8("\xc3\xa9"
                                                                 "cho.vzrp"),
                                          juce::CharPointer_UTF8("\xc3\x89nigme.vzrp")};
    std::vector<juce::String> forward, backward;
    menu.setSelectedFileIndex(0);
    for (size_t step = 0; step < steps.size(); ++step)
    {
        menu.nextResult();
        forward.push_back(menu.getSelectedFilePath());
    }
    // After the forward pass the last file is selected, so sixteen steps back give ids 15 down to
    // 1 and then wrap to 16.
    for (size_t step = 0; step < steps.size(); ++step)
    {
        menu.previousResult();
        backward.insert(backward.begin(), menu.getSelectedFilePath());
    }
    EXPECT_EQ(forward, steps);
    // Inserting at the front yields 16, 1, 2, … 15; rotating left by one lines this up with the
    // forward order.
    std::rotate(backward.begin(), backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, steps);
}
