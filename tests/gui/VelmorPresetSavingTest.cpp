/*
 * Tests the editor's preset saving: the overwrite question, the save-as browser, their failure
 * boxes, and what ends up on disk, in the processor's slot path and in the preset menu. The
 * fixture writes Init.vzrp and Sub/Lead.vzrp at depth 0.25 and then moves the processor to 0.75,
 * so a file reading 0.75 proves a save reached it and 0.25 proves none did. The dialogs sit as
 * hidden children of an editor-sized host. Tests call their handlers or click named buttons, then
 * dispatch pending messages so that closes and modal hand-backs run. Failures are forced with a
 * process file-size limit, a child process over a small file system of its own, folders in the way
 * and a dangling link.
 */
#include "VelmorPresetSaving.h"
#include "DialogTestSupport.h"
#include "FileSystemLimits.h"
#include "GuardedXml.h"
#include "MenuTreeSupport.h"
#include "PresetTestSupport.h"
#include "StompixZR7714AudioProcessor.h"
#include "TemporaryHome.h"
#include "VelmorAlertComponent.h"
#include "VelmorOverwriteComponent.h"
#include "VelmorPresetBrowser.h"
#include "VelmorPresetMenu.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Every file and folder below folder, by path.
juce::StringArray entriesBelow(const juce::File& folder)
{
    // Paths are compared as sorted text, so a listing taken before and one taken after match
    // whatever order the search returns them in.
    juce::StringArray paths;
    for (const auto& entry : folder.findChildFiles(juce::File::findFilesAndDirectories, true))
        paths.add(entry.getFullPathName());
    // false sorts case-sensitively, so names that differ only in case keep one fixed order.
    paths.sort(false);
    return paths;
}

juce::MemoryBlock contentsOf(const juce::File& file)
{
    juce::MemoryBlock contents;
    // Raw bytes are loaded, so a comparison catches any change to the file, not only a change of
    // text.
    file.loadFileAsData(contents);
    return contents;
}

// Counts only audioProcessorChanged calls, which stand for the host being told to refresh its
// display after a save; parameter changes are ignored.
class HostDisplayCounter final : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override { ++updates; }
    int updates = 0;
};

// The editor's side of saving: the processor, the preset menu over the preset folder, the
// save-as browser and the editor's overwrite question, over an editor-sized window.
class PresetSaving : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Anything a previous run left behind is cleared, so listings and file counts start from
        // the two presets written below.
        folder.deleteRecursively();
        // Both presets are written at 0.25 so that a later save at 0.75 can be told apart from
        // them.
        processor.setParameter(4, 0.25f); // depth
        ASSERT_TRUE(folder.getChildFile("Sub").createDirectory());
        ASSERT_TRUE(processor.writePreset(true).writeTo(folder.getChildFile("Init.vzrp")));
        ASSERT_TRUE(processor.writePreset(true).writeTo(folder.getChildFile("Sub/Lead.vzrp")));
        // From here on the processor differs from every preset on disk.
        processor.setParameter(4, 0.75f);
        // The listener is added after every setting change above, so `updates` starts at 0 in each
        // test.
        processor.addListener(&hostDisplay);

        menu.setDirectoryPath(folder.getFullPathName());
        menu.setFileExtension("*.vzrp");
        menu.setSelectedFilePath("Init.vzrp");
        // Marks the selected preset as edited, so the menu shows "Init*" until a save selects a
        // preset and clears the mark.
        menu.setPresetHasChanged();

        // Both dialogs start hidden, at the 325 by 454 size the snapshot test checks.
        for (juce::Component* dialog : std::initializer_list<juce::Component*>{&browser, &question})
        {
            host.addChildComponent(dialog);
            dialog->setBounds(0, 0, 325, 454);
        }
        browser.needChangeParentModal(false);
        question.needChangeParentModal(false);
    }

    void TearDown() override
    {
        // The counter is destroyed before the processor, so it has to leave the processor's
        // listener list first.
        processor.removeListener(&hostDisplay);
        folder.deleteRecursively();
        // Some tests make a "-old" folder beside the preset folder; it goes too.
        folder.getSiblingFile(folder.getFileName() + "-old").deleteRecursively();
    }

    // Returns a reference to the path the processor records for its preset, relative to the folder
    // (for example "Sub/Lead.vzrp").
    juce::String& slotPath() { return activePresetPath(processor); }
    static float depthIn(const juce::File& file) { return depthInPreset(file); }

    void typeName(const juce::String& name)
    {
        // The browser's timer callback runs straight after the name changes, so the OK and New
        // Folder states checked next already reflect the name.
        fileBrowserIn(browser).setFileName(name);
        browser.timerCallback();
    }

    static juce::String titleOf(const juce::Component& box)
    {
        // The box's title label holds the message text; the cast assumes that child is a Label.
        return dynamic_cast<juce::Label*>(childNamed(box, "titleText_"))->getText();
    }

    // Declared before the browser, which takes it in its constructor; the members are built in the
    // order they are declared.
    const juce::File folder = presetFolderInTemporaryHome();
    StompixZR7714AudioProcessor processor;
    HostDisplayCounter hostDisplay;
    VelmorPresetMenu menu{"presetMenu_"};
    EditorSizedHost host;
    // The invalid-mode test builds a browser that differs from this one only by a 9 in place of
    // the first 5.
    VelmorPresetBrowser browser{"savePresetBrowser_", "Save", folder, "*.vzrp", 5, 1, 5, 3, 8,
                                &processor,           &menu};
    VelmorOverwriteComponent question{"overwritePresetComponent_", &processor, &menu};
    // Both references are bound while the fixture is built, so the browser above has to be built
    // first.
    juce::Component& browserQuestion = *childNamed(browser, "overwriteComponent_");
    juce::Component& browserFailureBox = *childNamed(browser, "alertComponent_");
};
} // namespace

TEST_F(PresetSaving, TheQuestionNamesThePresetRelativeToTheFolder)
{
    // The path is shown relative to the folder, with a forward slash and in quotes, after a blank
    // line.
    EXPECT_EQ(velmor::overwriteQuestion(folder.getChildFile("Sub/Lead.vzrp"), folder),
              "Are you sure you want to overwrite this preset?\n\n\"Sub/Lead.vzrp\"");
}

TEST_F(PresetSaving, OverwriteOkWritesRecordsAndClosesOnlyTheQuestion)
{
    question.targetFile = folder.getChildFile("Sub/Lead.vzrp");
    question.show(2, 1);
    // OK writes the processor's settings (0.75) over a preset saved at 0.25.
    question.okButtonClicked();
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Sub/Lead.vzrp")), 0.75f);
    EXPECT_EQ(slotPath(), "Sub/Lead.vzrp");
    EXPECT_EQ(hostDisplay.updates, 1);
    // A save selects the written preset and clears the edit mark, so the text changes from "Init*"
    // to "Lead".
    EXPECT_EQ(menu.getText(), "Lead") << "selected and unmarked";
    EXPECT_FALSE(question.isVisible());
}

TEST_F(PresetSaving, OverwriteCancelOrNothingToWriteWithOnlyCloses)
{
    question.targetFile = folder.getChildFile("Init.vzrp");
    question.show(2, 1);
    question.cancelButtonClicked();

    // Built without a processor, so its OK has nothing to write and only closes the box.
    VelmorOverwriteComponent orphan("orphan_", nullptr, &menu);
    host.addChildComponent(orphan);
    orphan.targetFile = folder.getChildFile("Init.vzrp");
    orphan.show(2, 1);
    orphan.okButtonClicked();

    EXPECT_FALSE(question.isVisible() || orphan.isVisible());
    // Init still holds the 0.25 it was written with: neither box wrote to it.
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Init.vzrp")), 0.25f);
    EXPECT_EQ(slotPath(), "Init.vzrp");
    EXPECT_EQ(hostDisplay.updates, 0);
}

TEST_F(PresetSaving, AFailedOverwriteKeepsTheQuestionTheFileAndTheSlot)
{
    // No byte of the new contents fits: the process may write no file longer than 0 bytes.
    const auto target = folder.getChildFile("Old.vzrp");
    ASSERT_TRUE(target.replaceWithText("old"));
    question.targetFile = target;
    question.show(2, 1);
    {
        // The limit only applies inside this block; it is lifted at the closing brace, so the
        // reads below are not affected.
        const FileSizeLimit nothingFits(0);
        question.okButtonClicked();
    }

    // The failure box belongs to the question and comes up over it.
    auto& failureBox = *childNamed(question, "alertComponent_");
    EXPECT_TRUE(isUpAndModal(failureBox));
    EXPECT_TRUE(titleOf(failureBox).startsWith("Couldn't save the preset!"));
    EXPECT_TRUE(question.isVisible());
    EXPECT_EQ(target.loadFileAsString(), "old");
    EXPECT_EQ(slotPath(), "Init.vzrp");
    EXPECT_EQ(hostDisplay.updates, 0);

    buttonNamed(failureBox, "OK").triggerClick();
    dispatchPendingMessages();
    // Closing the failure box hands the modal state back to the question, which stays up for
    // another try or a cancel.
    EXPECT_TRUE(isUpAndModal(question)) << "back to the question";
}

TEST_F(PresetSaving, ASaveGoesThroughOnlyWhenEveryByteReachedTheFile)
{
    // The length of what a save writes, from a save of these settings beside the others.
    const auto probe = folder.getChildFile("Probe.vzrp");
    // A save through the menu gives the exact byte length that each save below needs.
    ASSERT_TRUE(menu.writePreset(&processor, probe.getFullPathName()).wasOk());
    const auto size = static_cast<rlim_t>(probe.getSize());
    // Larger than 300, so the 300-byte limit in the loop cuts the write part way through.
    ASSERT_GT(size, 300u);
    ASSERT_TRUE(probe.deleteFile());
    // Puts the menu back into the state SetUp left it in, which the loop's "Init*" check relies
    // on.
    menu.setSelectedFilePath("Init.vzrp");
    menu.setPresetHasChanged();

    const auto init = folder.getChildFile("Init.vzrp");
    const auto oldText = init.loadFileAsString();
    // Taken after the probe has been deleted, so it lists only what SetUp made.
    const auto before = entriesBelow(folder);

    // Over an existing preset through the editor's question, and a new one through the save-as
    // browser, each while the process may write files of `limit` bytes at most.
    const auto overwriteInit = [&](rlim_t limit)
    {
        question.targetFile = init;
        question.show(2, 1);
        // The limit covers the OK click alone; showing the question happens without it.
        const FileSizeLimit limited(limit);
        question.okButtonClicked();
    };
    const auto saveFresh = [&](rlim_t limit)
    {
        browser.show();
        typeName("Fresh");
        const FileSizeLimit limited(limit);
        // Called directly rather than through OK, since the name is known to be new.
        browser.savePreset();
    };
    const auto expectSaveFailedMessage = [](juce::Component& box)
    {
        EXPECT_TRUE(isUpAndModal(box));
        EXPECT_TRUE(titleOf(box).startsWith("Couldn't save the preset!"));
        buttonNamed(box, "OK").triggerClick();
        dispatchPendingMessages();
    };

    // A limit of 0 fails the first write; the others let it write part of the file.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{300}, size - 1})
    {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        overwriteInit(limit);
        expectSaveFailedMessage(*childNamed(question, "alertComponent_"));
        // After a failure the question stays up, so it is cancelled before the browser is tried.
        question.cancelButtonClicked();
        saveFresh(limit);
        expectSaveFailedMessage(browserFailureBox);
        // The browser also stays up after a failed save.
        browser.hide();

        EXPECT_EQ(init.loadFileAsString(), oldText);
        // Joined into one string, so that a mismatch prints both listings whole.
        EXPECT_EQ(entriesBelow(folder).joinIntoString("\n"), before.joinIntoString("\n"))
            << "no temporary or partial file left behind";
        EXPECT_EQ(slotPath(), "Init.vzrp");
        // The edit mark stays, because no save went through.
        EXPECT_EQ(menu.getText(), "Init*");
    }
    // A failed save never tells the host to refresh.
    EXPECT_EQ(hostDisplay.updates, 0);

    // Room for every byte: both go through.
    overwriteInit(size);
    EXPECT_FALSE(question.isVisible());
    EXPECT_FLOAT_EQ(depthIn(init), 0.75f);
    // Fresh.vzrp did not exist before this save: every failed try above left nothing behind.
    saveFresh(size);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Fresh.vzrp")), 0.75f);
}

TEST_F(PresetSaving, AFullOrReadOnlyFileSystemFailsTheSaveAndKeepsThePreset)
{
    const auto init = folder.getChildFile("Init.vzrp");
    const auto oldContents = contentsOf(init);
    // The child's result code; keptAsItWas is 0, and the failure message below explains codes 1 to
    // 4.
    enum Outcome
    {
        keptAsItWas,
        notArranged,
        saved,
        presetChanged,
        fileLeftBehind
    };

    for (const bool readOnly : {false, true})
    {
        SCOPED_TRACE(readOnly ? "read-only" : "full");

        // In a child process, over a small file system of its own that holds the old preset.
        const int outcome = privatefolder::run(
            folder, 64 * 1024,
            [&]
            {
                // The child first puts the old preset back and then fills the file system or makes
                // it read-only; if either step fails, the run reports notArranged instead of
                // judging a save.
                if (!init.replaceWithData(oldContents.getData(), oldContents.getSize()) ||
                    !(readOnly ? privatefolder::makeReadOnly(folder)
                               : privatefolder::fillUp(folder.getChildFile("Filler"))))
                    return notArranged;

                // Listed after arranging, so the Filler file counts as already there.
                const auto before = entriesBelow(folder);
                // One save over the existing preset and one under a new name; either one
                // succeeding fails the test.
                for (const auto* path : {"Init.vzrp", "Fresh.vzrp"})
                    if (menu.writePreset(&processor, path).wasOk())
                        return saved;
                // Compared byte for byte, so a partial write over the old preset shows up here.
                if (contentsOf(init) != oldContents)
                    return presetChanged;
                return entriesBelow(folder) == before ? keptAsItWas : fileLeftBehind;
            });

        // privatefolder::run reports `unavailable` when the system gives the child no mount
        // namespace.
        if (outcome == privatefolder::unavailable)
            GTEST_SKIP() << "this system gives the test no mount namespace of its own";
        EXPECT_EQ(outcome, keptAsItWas)
            << "1: not arranged, 2: a save went through, 3: the old preset changed, 4: a file was "
               "left behind, 78: the child crashed, 79: it did not end";
    }
    // Everything the child did happened on its own file system, so the real folder still holds the
    // bytes read at the start.
    EXPECT_TRUE(contentsOf(init) == oldContents) << "the folder outside the child is untouched";
}

TEST_F(PresetSaving, SaveAsAddsTheExtensionOnceAndClosesTheBrowser)
{
    // A preset whose name begins with a space, as the list shows it and a pick from it names it.
    ASSERT_TRUE(folder.getChildFile(" Lead.vzrp").replaceWithText("<old/>"));

    // Each pair maps a typed name to the file it must produce: ".vzrp" is added unless the name
    // already ends with it in that exact case ("Loud.VZRP" gets a second extension), and the
    // spaces around "  Pad Two  " are dropped.
    for (const auto& [typed, saved] :
         std::vector<std::pair<juce::String, juce::String>>{{"Pad", "Pad.vzrp"},
                                                            {"Keys.vzrp", "Keys.vzrp"},
                                                            {"Loud.VZRP", "Loud.VZRP.vzrp"},
                                                            {"  Pad Two  ", "Pad Two.vzrp"},
                                                            {" Lead.vzrp", " Lead.vzrp"}})
    {
        SCOPED_TRACE(typed);
        // Checked before saving; of these names only " Lead.vzrp" already exists, so the question
        // comes up once.
        const bool existed = folder.getChildFile(saved).existsAsFile();
        browser.show();
        typeName(typed);
        ASSERT_TRUE(buttonNamed(browser, "OK").isEnabled());
        browser.okButtonClicked();

        // An existing preset is asked about first.
        ASSERT_EQ(isUpAndModal(browserQuestion), existed);
        // Only an existing name goes through the question's OK before the file is written.
        if (existed)
        {
            buttonNamed(browserQuestion, "OK").triggerClick();
            dispatchPendingMessages();
        }

        EXPECT_FLOAT_EQ(depthIn(folder.getChildFile(saved)), 0.75f);
        EXPECT_EQ(slotPath(), saved);
        EXPECT_EQ(menu.getSelectedFilePath(), saved);
        // A finished save closes the browser and leaves it holding no window-modal state.
        EXPECT_FALSE(browser.isVisible() || velmor::holdsWindowModalState(browser));
        EXPECT_FALSE(browser.isTimerRunning());
    }
    // Five browser OKs and the one question OK: 5 + 1 = 6.
    EXPECT_EQ(hostDisplay.updates, 6) << "one for each OK, the question's included";
    // "Keys.vzrp" already ends with the extension, so no doubled name was made.
    EXPECT_FALSE(folder.getChildFile("Keys.vzrp.vzrp").exists());
}

TEST_F(PresetSaving, SaveAsTakesALeadingTildeAsPartOfTheName)
{
    // The tilde stays part of the file name under the folder; it does not stand for a home folder.
    const auto taken = fileBelow(folder, "~Taken.vzrp");
    ASSERT_TRUE(processor.writePreset(true).writeTo(taken));

    browser.show();
    typeName("~Tilde2");
    // A leading tilde is accepted as an ordinary character of the name.
    EXPECT_TRUE(buttonNamed(browser, "OK").isEnabled());
    EXPECT_TRUE(buttonNamed(browser, "New Folder").isEnabled());
    browser.okButtonClicked();
    EXPECT_FLOAT_EQ(depthIn(fileBelow(folder, "~Tilde2.vzrp")), 0.75f);
    EXPECT_EQ(slotPath(), "~Tilde2.vzrp");
    EXPECT_EQ(menu.getText(), "~Tilde2");
    EXPECT_FALSE(browser.isVisible());

    // An existing one is asked about first.
    browser.show();
    typeName("~Taken");
    browser.okButtonClicked();
    EXPECT_TRUE(isUpAndModal(browserQuestion));
    // The browser asks with the same text as the editor's own overwrite question.
    EXPECT_EQ(titleOf(browserQuestion), velmor::overwriteQuestion(taken, folder));
    buttonNamed(browserQuestion, "CANCEL").triggerClick();
    dispatchPendingMessages();
    // The browser is still up after the cancel, so it is hidden here.
    browser.hide();
}

TEST_F(PresetSaving, SaveAsIntoASubFolderRecordsTheRelativePath)
{
    browser.show();
    // The browser now shows the sub-folder, so the name typed next is saved there.
    fileBrowserIn(browser).setRoot(folder.getChildFile("Sub"));
    typeName("Bass");
    browser.okButtonClicked();
    EXPECT_TRUE(folder.getChildFile("Sub/Bass.vzrp").existsAsFile());
    // The slot records the path relative to the preset folder, not a full path.
    EXPECT_EQ(slotPath(), "Sub/Bass.vzrp");
}

TEST_F(PresetSaving, SaveAsOverAnExistingPresetAsksFirst)
{
    browser.show();
    fileBrowserIn(browser).setRoot(folder.getChildFile("Sub"));
    typeName("Lead");
    browser.okButtonClicked();

    // The browser stays up under the question, which holds the modal state.
    EXPECT_TRUE(isUpAndModal(browserQuestion));
    EXPECT_TRUE(browser.isVisible());
    EXPECT_FALSE(velmor::holdsWindowModalState(browser));
    EXPECT_EQ(titleOf(browserQuestion),
              velmor::overwriteQuestion(folder.getChildFile("Sub/Lead.vzrp"), folder));
    // Nothing is written while the question is waiting.
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Sub/Lead.vzrp")), 0.25f);

    // Cancel: nothing written, the browser is modal again.
    buttonNamed(browserQuestion, "CANCEL").triggerClick();
    dispatchPendingMessages();
    EXPECT_TRUE(isUpAndModal(browser));
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Sub/Lead.vzrp")), 0.25f);
    // The slot still names Init, since nothing was saved.
    EXPECT_EQ(slotPath(), "Init.vzrp");

    // OK: written, recorded, host told, question and browser closed.
    browser.okButtonClicked();
    // Counted here, so that only the question's OK is measured.
    const int updatesBefore = hostDisplay.updates;
    buttonNamed(browserQuestion, "OK").triggerClick();
    dispatchPendingMessages();
    EXPECT_FLOAT_EQ(depthIn(folder.getChildFile("Sub/Lead.vzrp")), 0.75f);
    EXPECT_EQ(slotPath(), "Sub/Lead.vzrp");
    EXPECT_EQ(hostDisplay.updates, updatesBefore + 1);
    EXPECT_FALSE(browserQuestion.isVisible() || browser.isVisible());
    EXPECT_FALSE(velmor::holdsWindowModalState(browser) || browser.isTimerRunning());
}

TEST_F(PresetSaving, SaveAsOverALinkToAMissingFileAsksAndThenSaysWhyItCannot)
{
    const auto link = folder.getChildFile("Gone.vzrp");
    // The sibling "-old" folder is never created, so the link points into a folder that does not
    // exist.
    const auto missing =
        folder.getSiblingFile(folder.getFileName() + "-old").getChildFile("Gone.vzrp");
    // Makes `link` a symbolic link to `missing`, without replacing anything already there.
    ASSERT_TRUE(missing.createSymbolicLink(link, false));

    browser.show();
    typeName("Gone");
    browser.okButtonClicked();
    // The link counts as an existing preset even though nothing is at its target.
    ASSERT_TRUE(isUpAndModal(browserQuestion)) << "the name is taken, by the link";
    const int updatesBefore = hostDisplay.updates;
    buttonNamed(browserQuestion, "OK").triggerClick();
    dispatchPendingMessages();

    auto& failureBox = *childNamed(browserQuestion, "alertComponent_");
    EXPECT_TRUE(isUpAndModal(failureBox));
    EXPECT_EQ(titleOf(failureBox),
              "Couldn't save the preset! The preset is a link to a file that is missing.");
    EXPECT_EQ(link.getLinkedTarget(), missing);
    // The save neither created the link's target nor its folder, and the link is still a link.
    EXPECT_FALSE(link.existsAsFile() || missing.getParentDirectory().exists());
    EXPECT_EQ(slotPath(), "Init.vzrp");
    EXPECT_EQ(hostDisplay.updates, updatesBefore);

    buttonNamed(failureBox, "OK").triggerClick();
    dispatchPendingMessages();
    // The question stays up after its failure box closes, so it is cancelled and the browser is
    // hidden.
    buttonNamed(browserQuestion, "CANCEL").triggerClick();
    dispatchPendingMessages();
    browser.hide();
}

TEST_F(PresetSaving, SaveAsRefusesEverythingButAFileNameInsideTheFolder)
{
    // Its path begins with the folder's path as text, but it lies outside the folder.
    const auto sibling = folder.getSiblingFile(folder.getFileName() + "-old");
    sibling.createDirectory();
    browser.show();
    auto& fileBrowser = fileBrowserIn(browser);

    struct Case
    {
        juce::File shown;
        juce::String typed;
        bool okEnabled, newFolderEnabled;
    };
    // OK stays disabled in every case; New Folder is enabled only while the browser shows the
    // preset folder or a folder inside it.
    for (const auto& [shown, typed, okEnabled, newFolderEnabled] :
         std::vector<Case>{{folder, "", false, true},                         // the bare folder
                           {folder.getChildFile("Sub"), "", false, true},     // a bare sub-folder
                           {folder.getParentDirectory(), "Up", false, false}, // above the folder
                           {sibling, "Old", false, false}, // a sibling sharing the name
                           {folder, "../Up", false, false},
                           {folder, "/tmp/Abs", false, false},
                           {folder, "   ", false, true}, // a name of spaces only
                           {folder, " \t ", false, true},
                           {folder, ".vzrp", false, true}, // the extension alone
                           {folder, "   .vzrp", false, true},
                           {folder.getChildFile("Sub"), "  ", false, true}})
    {
        SCOPED_TRACE(shown.getFullPathName() + " + " + typed);
        fileBrowser.setRoot(shown);
        typeName(typed);
        EXPECT_EQ(buttonNamed(browser, "OK").isEnabled(), okEnabled);
        EXPECT_EQ(buttonNamed(browser, "New Folder").isEnabled(), newFolderEnabled);

        // Called even though OK is disabled: a direct save has to refuse the same names, leaving
        // the browser up with no question and no failure box.
        browser.savePreset();
        EXPECT_TRUE(isUpAndModal(browser));
        EXPECT_FALSE(browserQuestion.isVisible() || browserFailureBox.isVisible());
    }
    EXPECT_TRUE(sibling.findChildFiles(juce::File::findFiles, false).isEmpty());
    // Only Init.vzrp and Sub/Lead.vzrp, both from SetUp.
    EXPECT_EQ(folder.findChildFiles(juce::File::findFiles, true).size(), 2) << "Init and Lead";
    EXPECT_FALSE(folder.getSiblingFile("Up.vzrp").exists());
    // The absolute name did not escape the folder either.
    EXPECT_FALSE(juce::File("/tmp/Abs.vzrp").exists());
    EXPECT_EQ(slotPath(), "Init.vzrp");
    browser.hide();
}

TEST_F(PresetSaving, AFailedSaveAsKeepsTheBrowserUpAndSaysWhy)
{
    // A folder under the preset's own name makes writing a file there fail.
    folder.getChildFile("Taken.vzrp").createDirectory();         // a folder where the file would go
    // 251 + 5 = 256 bytes, one more than the 255 bytes that common Linux file systems allow in a
    // name.
    const auto tooLong = juce::String::repeatedString("n", 251); // 256 bytes with the extension
    const auto before = entriesBelow(folder);
    for (const auto& name : juce::StringArray{"Taken", tooLong})
    {
        SCOPED_TRACE(name.substring(0, 10));
        browser.show();
        typeName(name);
        browser.savePreset();

        EXPECT_TRUE(isUpAndModal(browserFailureBox));
        EXPECT_TRUE(titleOf(browserFailureBox).startsWith("Couldn't save the preset!"));
        // After a failure the browser stays up under the message, so the name can be changed and
        // tried again.
        EXPECT_TRUE(browser.isVisible());
        buttonNamed(browserFailureBox, "OK").triggerClick();
        dispatchPendingMessages();
        // Closing the message makes the browser modal again.
        EXPECT_TRUE(isUpAndModal(browser));
        browser.hide();
    }
    // Also checks that no shortened name was written in place of the one that was too long.
    EXPECT_EQ(entriesBelow(folder).joinIntoString("\n"), before.joinIntoString("\n"))
        << "nothing made, under that name or a shorter one";
    EXPECT_EQ(slotPath(), "Init.vzrp");
    EXPECT_EQ(menu.getText(), "Init*");
}

// Typing reaches the name field whenever the browser is up: when it comes up, and after a
// message, question or prompt over it closes (the new-folder prompt does the same for its own
// field after its message). The name it comes back to is selected: the key typed replaces it.
TEST_F(PresetSaving, KeysReachTheNameFieldWheneverTheBrowserIsUp)
{
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        GTEST_SKIP() << "needs a display; the test command runs this suite under Xvfb as well";

    // A save under "Taken" fails, which brings up the failure message used below.
    folder.getChildFile("Taken.vzrp").createDirectory(); // a save there fails
    auto* nameField = childOfType<juce::TextEditor>(fileBrowserIn(browser));
    ASSERT_NE(nameField, nullptr);
    // Key presses go through the native window, so they reach whichever component has focus, as
    // real typing does.
    auto* window = host.getPeer();
    ASSERT_NE(window, nullptr);

    const auto closeWith = [](juce::Component& dialog, const char* buttonName)
    {
        EXPECT_TRUE(isUpAndModal(dialog)) << dialog.getName();
        buttonNamed(dialog, buttonName).triggerClick();
        dispatchPendingMessages();
    };
    // Run in order on one open browser; each one ends with the browser up again and nothing else
    // open.
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"none: it has just come up", [] {}},
        {"the failed save's message",
         [&]
         {
             typeName("Taken");
             browser.savePreset();
             closeWith(browserFailureBox, "OK");
         }},
        {"the overwrite question",
         [&]
         {
             // Init.vzrp exists, so saving brings up the overwrite question.
             typeName("Init");
             browser.savePreset();
             closeWith(browserQuestion, "CANCEL");
         }},
        {"the new-folder prompt",
         [&]
         {
             typeName("For the new folder");
             buttonNamed(browser, "New Folder").triggerClick();
             dispatchPendingMessages();
             closeWith(*childNamed(browser, "newFolderComponent_"), "CANCEL");
         }},
    };

    browser.show();
    for (const auto& [interruption, interrupt] : interruptions)
    {
        SCOPED_TRACE(interruption);
        interrupt();
        ASSERT_TRUE(isUpAndModal(browser));
        EXPECT_TRUE(nameField->hasKeyboardFocus(false));
        // The name is selected when focus comes back, so the text becomes just "q" instead of
        // having "q" added to it.
        window->handleKeyPress(juce::KeyPress('q', {}, 'q'));
        EXPECT_EQ(nameField->getText(), "q");
    }
    browser.hide();
}

TEST_F(PresetSaving, AnInvalidModeBrowserNeverComesUp)
{
    // Only the first of the numbers differs from the fixture's browser.
    VelmorPresetBrowser broken("broken_", "Save", folder, "*.vzrp", 9, 1, 5, 3, 8, &processor,
                               &menu);
    host.addChildComponent(broken);
    broken.show();
    broken.timerCallback();
    broken.okButtonClicked();
    broken.savePreset();
    // None of the calls above brought it up or left it holding the modal state.
    EXPECT_FALSE(broken.isVisible() || velmor::holdsWindowModalState(broken));
}

TEST_F(PresetSaving, SnapshotsOfTheSaveAsBrowserAndTheMessageBox)
{
    // A file two levels down gives the snapshot nested folders in its list.
    writeTextFile(folder.getChildFile("Sub/Deep/x.vzrp"));
    browser.show();
    typeName("My Preset");
    dispatchPendingMessages();
    juce::Thread::sleep(200); // the framework browser lists the folder on its own thread
    dispatchPendingMessages();
    const auto browserPng = writeSnapshot(host, "save-as-browser.png");
    browser.hide();

    VelmorAlertComponent box("alert_", 1, 1, 3);
    host.addChildComponent(box);
    box.setBounds(0, 0, 325, 454);
    box.setTitle("\"Sub/Lead.vzrp\"\nwas made using a newer version of Stompix ZR7714.");
    box.show(2, 1);
    const auto boxPng = writeSnapshot(host, "message-box.png");
    box.hide();

    // Each snapshot has to come out at the 325 by 454 size the dialogs were given.
    for (const auto& png : {browserPng, boxPng})
    {
        const auto image = juce::ImageFileFormat::loadFrom(png);
        EXPECT_EQ(image.getWidth(), 325);
        EXPECT_EQ(image.getHeight(), 454);
    }
}
