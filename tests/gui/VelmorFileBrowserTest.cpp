/*
 * Tests VelmorFileBrowser, the open and save dialog. Each test builds dialogs in an editor-sized
 * host over a temporary preset folder holding a .vzrp file, a text file and a Sub folder. Tests
 * drive the dialogs by calling timerCallback and the key and button handlers directly, not by
 * waiting for timers. The checks cover which modes build which children, what the filter lists,
 * when OK is enabled, how the window-modal state is taken and handed back, and how the path box
 * draws long paths. NewFolderPrompt adds the save dialog's new-folder prompt: refused names, where
 * folders are made, and failure reports.
 */
#include "VelmorFileBrowser.h"
#include "DialogTestSupport.h"
#include "GuiTestSupport.h"
#include "MenuTreeSupport.h"
#include "TemporaryHome.h"
#include "VelmorNewFolderComponent.h"
#include "WatchedPipe.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class FileBrowserDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from the same three entries: a preset, a file with another extension
        // and a folder.
        root.deleteRecursively();
        writeTextFile(root.getChildFile("a.vzrp"));
        writeTextFile(root.getChildFile("notes.txt"));
        root.getChildFile("Sub").createDirectory();
    }

    void TearDown() override
    {
        // The dialogs are destroyed before their folder is removed.
        dialogs.clear();
        root.deleteRecursively();
    }

    VelmorFileBrowser& makeDialog(int mode, const juce::String& pattern = "*.vzrp")
    {
        // Each dialog is owned by the fixture, so the returned reference stays valid for the whole
        // test. It is added as a hidden child and appears only when show is called.
        dialogs.push_back(std::make_unique<VelmorFileBrowser>("browser_", "Save", root, pattern,
                                                              mode, 1, 5, 3, 8));
        auto& dialog = *dialogs.back();
        host.addChildComponent(dialog);
        dialog.setBounds(0, 0, 325, 454);
        return dialog;
    }

    const juce::File root = presetFolderInTemporaryHome();
    EditorSizedHost host;
    std::vector<std::unique_ptr<VelmorFileBrowser>> dialogs;
};

// Counts what OK does instead of doing it.
struct OkCountingBrowser final : VelmorFileBrowser
{
    using VelmorFileBrowser::VelmorFileBrowser;
    // Overrides OK, so a test can count what reaches OK without the base class acting on it.
    void okButtonClicked() override { ++oks; }
    int oks = 0;
};

// The component keeps its opacity in eight bits.
bool isActive(const juce::Button& button)
{
    // The exact comparison works because 1.0 survives eight-bit storage.
    return button.isEnabled() && button.getAlpha() == 1.0f;
}

bool isDimmed(const juce::Button& button)
{
    // 0.5 stored in a byte reads back as 128/255, about 0.502, hence the tolerance.
    return !button.isEnabled() && std::abs(button.getAlpha() - 0.5f) < 0.01f;
}
} // namespace

TEST_F(FileBrowserDialog, OnlySaveModeHasANewFolderButtonAndPrompt)
{
    // Modes 1 to 5 are the valid range; only mode 5 is save mode and has the new-folder button and
    // prompt.
    for (int mode = 1; mode <= 5; ++mode)
    {
        SCOPED_TRACE(mode);
        auto& dialog = makeDialog(mode);
        EXPECT_EQ(dialog.getWidth(), 325);
        EXPECT_EQ(fileBrowserIn(dialog).isSaveMode(), mode == 5);
        EXPECT_NE(childNamed(dialog, "OK"), nullptr);
        EXPECT_NE(childNamed(dialog, "CANCEL"), nullptr);
        EXPECT_EQ(childNamed(dialog, "New Folder") != nullptr, mode == 5);
        EXPECT_EQ(childNamed(dialog, "newFolderComponent_") != nullptr, mode == 5);
    }
}

TEST_F(FileBrowserDialog, AnInvalidModeGivesAnEmptyDialogThatNeverComesUp)
{
    // Values on both sides of 1 to 5. Each handler is then called on the childless dialog, so it
    // runs with nothing built.
    for (int mode : {0, 6, -1})
    {
        SCOPED_TRACE(mode);
        VelmorFileBrowser dialog("browser_", "Save", root, "*", mode, 1, 5, 3, 8);
        host.addChildComponent(dialog);
        EXPECT_EQ(dialog.getNumChildComponents(), 0);
        dialog.show();
        EXPECT_FALSE(dialog.isVisible() || velmor::holdsWindowModalState(dialog));
        dialog.okButtonClicked();
        dialog.createNewFolder();
        dialog.timerCallback();
        dialog.hide();
    }
}

TEST_F(FileBrowserDialog, ABlankPatternListsEveryFile)
{
    // A pattern of only whitespace; the second dialog, with the default pattern, shows the filter
    // still applies.
    auto& blank = makeDialog(1, " \t ");
    EXPECT_TRUE(fileBrowserIn(blank).isFileSuitable(root.getChildFile("notes.txt")));
    auto& presets = makeDialog(1);
    EXPECT_FALSE(fileBrowserIn(presets).isFileSuitable(root.getChildFile("notes.txt")));
    EXPECT_TRUE(fileBrowserIn(presets).isFileSuitable(root.getChildFile("a.vzrp")));
}

TEST_F(FileBrowserDialog, ListsOnlyRegularFilesAndFolders)
{
    // Three special entries with the preset extension: a pipe, a link to the character device
    // /dev/zero, and a link to the regular preset. Only the link to a regular file is expected in
    // the list.
    const testsupport::WatchedPipe pipe(root.getChildFile("Pipe.vzrp"));
    ASSERT_TRUE(pipe.exists());
    ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(root.getChildFile("Zero.vzrp"), true));
    ASSERT_TRUE(
        root.getChildFile("a.vzrp").createSymbolicLink(root.getChildFile("Link.vzrp"), true));

    for (const int mode : {1, 5})
    {
        SCOPED_TRACE(mode);
        const auto& browser = fileBrowserIn(makeDialog(mode));
        for (const auto& [name, listed] : std::vector<std::pair<const char*, bool>>{
                 {"a.vzrp", true}, {"Link.vzrp", true}, {"Pipe.vzrp", false}, {"Zero.vzrp", false}})
            EXPECT_EQ(browser.isFileSuitable(root.getChildFile(name)), listed) << name;
    }
    EXPECT_EQ(pipe.readersLetGo(), 0);
}

TEST_F(FileBrowserDialog, ShowsModallyWithAnEmptyNameAndPollsOkWhileUp)
{
    auto& dialog = makeDialog(5);
    auto& browser = fileBrowserIn(dialog);
    auto& ok = buttonNamed(dialog, "OK");

    // A name is left in the field before showing, to check that show clears it.
    browser.setFileName("left over");
    dialog.show();
    EXPECT_TRUE(isUpAndModal(dialog));
    EXPECT_TRUE(dialog.isTimerRunning());
    // With an empty name field the selected file is the root folder itself.
    EXPECT_EQ(browser.getSelectedFile(0), root) << "the name field starts empty";
    EXPECT_TRUE(isDimmed(ok));

    browser.setFileName("Lead");
    // OK changes only when the poll runs, so timerCallback follows each new name.
    dialog.timerCallback();
    EXPECT_TRUE(isActive(ok));
    browser.setFileName("Sub");
    dialog.timerCallback();
    EXPECT_TRUE(isDimmed(ok)) << "a folder is no file name";

    // A second show keeps the one modal state; one hide ends it and the poll.
    dialog.show();
    dialog.hide();
    EXPECT_FALSE(dialog.isVisible() || velmor::holdsWindowModalState(dialog));
    EXPECT_FALSE(dialog.isTimerRunning());
    // A hide with no modal state held must leave it unset.
    dialog.hide();
    EXPECT_FALSE(velmor::holdsWindowModalState(dialog));
}

TEST_F(FileBrowserDialog, OpensInItsRootOnceTheRootExists)
{
    // Built before its folder exists, as the editor builds the save-as browser.
    const auto later = root.getChildFile("Later");
    // The folder is created after construction but before show, which must still open inside it.
    VelmorFileBrowser dialog("browser_", "Save", later, "*.vzrp", 5, 1, 5, 3, 8);
    host.addChildComponent(dialog);
    later.createDirectory();
    dialog.show();
    EXPECT_EQ(fileBrowserIn(dialog).getRoot(), later);

    // A sub-folder the user went into is kept from one showing to the next.
    later.getChildFile("Deeper").createDirectory();
    // setRoot stands for the user going into a subfolder.
    fileBrowserIn(dialog).setRoot(later.getChildFile("Deeper"));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(fileBrowserIn(dialog).getRoot(), later.getChildFile("Deeper"));
    dialog.hide();
}

TEST_F(FileBrowserDialog, OpenModeEnablesOkForAnExistingFileOnly)
{
    auto& dialog = makeDialog(1);
    auto& browser = fileBrowserIn(dialog);
    dialog.show();
    for (const auto& [name, enabled] : std::vector<std::pair<juce::String, bool>>{
             {"a.vzrp", true}, {"b.vzrp", false}, {"Sub", false}})
    {
        SCOPED_TRACE(name);
        browser.setFileName(name);
        dialog.timerCallback();
        EXPECT_EQ(isActive(buttonNamed(dialog, "OK")), enabled);
    }
    dialog.hide();
}

TEST_F(FileBrowserDialog, HandsTheModalStateBackToAModalParent)
{
    // A dialog inside a modal parent dialog takes the modal state only when asked to.
    juce::Component parent;
    // The parent covers the host, as a parent dialog covers the editor.
    host.addAndMakeVisible(parent);
    parent.setBounds(host.getLocalBounds());
    for (bool changeParent : {true, false})
    {
        SCOPED_TRACE(changeParent);
        VelmorFileBrowser dialog("browser_", "Save", root, "*", 5, 1, 5, 3, 8);
        parent.addChildComponent(dialog);
        dialog.needChangeParentModal(changeParent);
        // The parent holds the modal state before the dialog shows. With changeParent true the
        // dialog takes it over; either way the parent holds it again after hide.
        velmor::enterWindowModalState(parent);

        dialog.show();
        EXPECT_NE(velmor::holdsWindowModalState(parent), changeParent);
        dialog.hide();
        EXPECT_TRUE(velmor::holdsWindowModalState(parent));
        velmor::exitWindowModalState(parent);
    }
}

TEST_F(FileBrowserDialog, ADoubleClickedFileActsAsOkOnlyWhileOkIsEnabled)
{
    // Mode 1 is open mode, where OK needs an existing file.
    OkCountingBrowser dialog("browser_", "Open", root, "*.vzrp", 1, 2, 1, 3, 8);
    host.addChildComponent(dialog);
    auto& browser = fileBrowserIn(dialog);
    dialog.show();

    // b.vzrp does not exist, so after the poll OK stays disabled and the double-click must count
    // nothing.
    browser.setFileName("b.vzrp");
    dialog.timerCallback();
    browser.fileDoubleClicked(root.getChildFile("b.vzrp"));
    // Delivers any posted reaction to the double-click before the count is read.
    dispatchPendingMessages();
    EXPECT_EQ(dialog.oks, 0);

    browser.setFileName("a.vzrp");
    dialog.timerCallback();
    browser.fileDoubleClicked(root.getChildFile("a.vzrp"));
    dispatchPendingMessages();
    EXPECT_EQ(dialog.oks, 1);
    dialog.hide();
}

// The path box shows the folder the browser shows: a path that fits whole, a longer one with its
// end (the shown folder's whole name after its parent's separator) inside the box, so that two
// folders never look the same.
TEST_F(FileBrowserDialog, ThePathBoxShowsTheEndOfALongPath)
{
    // A nested folder whose name has a space, for the long-path case.
    const auto deeper = root.getChildFile("Sub/Deeper Folder");
    ASSERT_TRUE(deeper.createDirectory());
    auto& dialog = makeDialog(5);
    dialog.show();
    auto& browser = fileBrowserIn(dialog);
    auto* pathBox = childOfType<juce::ComboBox>(browser);
    ASSERT_NE(pathBox, nullptr);
    auto* pathText = childOfType<juce::Label>(*pathBox);
    ASSERT_NE(pathText, nullptr);

    // /tmp is short enough to fit; the deeper paths are measured, and the branch below picks which
    // check applies.
    for (const auto& shown : {juce::File("/tmp"), root, root.getChildFile("Sub"), deeper})
    {
        SCOPED_TRACE(shown.getFullPathName());
        browser.setRoot(shown);
        const auto drawn = guitest::drawnGlyphs(*pathBox);
        ASSERT_FALSE(drawn.empty());
        const auto font = drawn.front().font;
        std::vector<int> glyphs;
        for (const auto& g : drawn)
        {
            glyphs.push_back(g.glyph);
            // Every glyph starts at or right of the label's left edge, within half a pixel.
            EXPECT_GE(g.origin.x, (float)pathText->getX() - 0.5f);
        }

        const auto path = shown.getFullPathName();
        // The label's bounds minus its border: the width its text can use.
        const auto room = pathText->getBorderSize().subtractedFrom(pathText->getLocalBounds());
        // A path that fits must be drawn whole, glyph for glyph, minus whitespace.
        if (font.getStringWidthFloat(path) <= (float)room.getWidth())
        {
            EXPECT_EQ(glyphs, guitest::visibleGlyphsOf(font, path));
            continue;
        }
        // A path that does not fit must end with a slash and the folder's full name, compared
        // backwards from the last glyph.
        const auto end = guitest::visibleGlyphsOf(font, "/" + shown.getFileName());
        ASSERT_GE(glyphs.size(), end.size());
        EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), glyphs.rbegin()))
            << "the path box ends with something else than \"/" << shown.getFileName() << "\"";
        // The last glyph's origin plus the width of the last character must stay within the
        // label's right edge.
        const auto lastWidth = font.getStringWidthFloat(shown.getFileName().getLastCharacters(1));
        EXPECT_LE(drawn.back().origin.x + lastWidth, (float)pathText->getRight() + 0.5f);
    }
    dialog.hide();
}

namespace
{
class NewFolderPrompt : public FileBrowserDialog
{
protected:
    // Each prompt test starts with a shown save dialog and its prompt, text field and alert found
    // by name; an ASSERT failure in SetUp ends the test.
    void SetUp() override
    {
        FileBrowserDialog::SetUp();
        dialog = &makeDialog(5);
        dialog->show();
        prompt =
            dynamic_cast<VelmorNewFolderComponent*>(childNamed(*dialog, "newFolderComponent_"));
        ASSERT_NE(prompt, nullptr);
        editor = dynamic_cast<juce::TextEditor*>(childNamed(*prompt, "textEditor_"));
        alert = childNamed(*prompt, "alertComponent_");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(alert, nullptr);
    }

    void openPromptAndType(const juce::String& name)
    {
        // Opens the prompt the way the user does, then sets the name and polls, so OK reflects it.
        buttonNamed(*dialog, "New Folder").triggerClick();
        dispatchPendingMessages();
        editor->setText(name);
        prompt->timerCallback();
    }

    // Calls the handler directly, not through a posted click, so its effect is visible at once.
    void pressOk() { prompt->buttonClicked(&buttonNamed(*prompt, "OK")); }

    juce::String alertText() const
    {
        return dynamic_cast<juce::Label*>(childNamed(*alert, "titleText_"))->getText();
    }

    VelmorFileBrowser* dialog = nullptr;
    VelmorNewFolderComponent* prompt = nullptr;
    juce::TextEditor* editor = nullptr;
    juce::Component* alert = nullptr;
};
} // namespace

TEST_F(NewFolderPrompt, OpensOverTheBrowserWithAnEmptyFieldAndADisabledOk)
{
    // Text left in the field before opening, to check that opening clears it.
    editor->setText("stale");
    buttonNamed(*dialog, "New Folder").triggerClick();
    dispatchPendingMessages();

    EXPECT_TRUE(isUpAndModal(*prompt));
    // The prompt takes the modal state over from the dialog beneath it.
    EXPECT_FALSE(velmor::holdsWindowModalState(*dialog));
    EXPECT_EQ(prompt->getBounds(), juce::Rectangle<int>(0, 0, 325, 454));
    EXPECT_TRUE(editor->isEmpty());
    EXPECT_TRUE(isDimmed(buttonNamed(*prompt, "OK")));
    editor->setText("x");
    prompt->timerCallback();
    EXPECT_TRUE(isActive(buttonNamed(*prompt, "OK")));

    // Return with a disabled OK does nothing; Escape closes as CANCEL does.
    editor->clear();
    prompt->timerCallback();
    // OK was disabled by the poll of the empty field, so Return must leave the prompt up.
    prompt->textEditorReturnKeyPressed(*editor);
    dispatchPendingMessages();
    EXPECT_TRUE(isUpAndModal(*prompt));
    prompt->textEditorEscapeKeyPressed(*editor);
    dispatchPendingMessages();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_FALSE(prompt->isTimerRunning());
    EXPECT_TRUE(isUpAndModal(*dialog));
}

// Return typed right after the name, before the 200 ms poll has seen it, acts on that name: in the
// save-as browser (a click on OK) and in the prompt (the folder is made). With no name it still
// does nothing.
TEST_F(NewFolderPrompt, ReturnRightAfterTheNameActsOnIt)
{
    const auto pressReturn = [](juce::TextEditor& field)
    {
        field.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        for (int pass = 0; pass < 3; ++pass) // the field's message, then OK's posted click
            dispatchPendingMessages();
    };

    buttonNamed(*dialog, "New Folder").triggerClick();
    dispatchPendingMessages();
    pressReturn(*editor);
    // An empty name does nothing, even before any poll.
    EXPECT_TRUE(isUpAndModal(*prompt)) << "an empty name";
    editor->insertTextAtCaret("Fresh");
    pressReturn(*editor);
    EXPECT_TRUE(root.getChildFile("Fresh").isDirectory());
    EXPECT_FALSE(prompt->isVisible());

    // A separate save dialog whose OK is counted, to check the name field's Return.
    OkCountingBrowser browser("browser_", "Save", root, "*.vzrp", 5, 1, 5, 3, 8);
    host.addChildComponent(browser);
    browser.setBounds(0, 0, 325, 454);
    browser.show();
    auto* nameField = childOfType<juce::TextEditor>(fileBrowserIn(browser));
    ASSERT_NE(nameField, nullptr);
    pressReturn(*nameField);
    EXPECT_EQ(browser.oks, 0) << "an empty name";
    nameField->insertTextAtCaret("Verse");
    pressReturn(*nameField);
    EXPECT_EQ(browser.oks, 1);
    browser.hide();
}

TEST_F(NewFolderPrompt, RefusesNamesThatExistOrAreEmptyAfterCleaning)
{
    writeTextFile(root.getChildFile("Taken"));
    // Names of existing entries, including a plain file and . and .., give the exists message.
    // Names that are empty after trimming or cleaning give no message and create nothing.
    for (const auto& [name, message] : std::vector<std::pair<juce::String, juce::String>>{
             {"Sub", "The folder name already exist! Try different name."},
             {"Taken", "The folder name already exist! Try different name."},
             {"a.vzrp", "The folder name already exist! Try different name."},
             {".", "The folder name already exist! Try different name."},
             {"..", "The folder name already exist! Try different name."},
             {"?*|", ""},
             {"", ""},
             {"   ", ""},
             {" : ", ""}})
    {
        SCOPED_TRACE(name);
        openPromptAndType(name);
        // Counts every entry below root, recursively, so creation anywhere would show.
        const auto before = root.findChildFiles(juce::File::findFilesAndDirectories, true).size();
        pressOk();

        EXPECT_EQ(root.findChildFiles(juce::File::findFilesAndDirectories, true).size(), before);
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(editor->getText(), name) << "the name is kept";
        // A blank name leaves OK dimmed.
        if (name.trim().isEmpty())
        {
            EXPECT_TRUE(isDimmed(buttonNamed(*prompt, "OK")));
        }
        EXPECT_EQ(alert->isVisible(), message.isNotEmpty());
        if (message.isNotEmpty())
        {
            EXPECT_EQ(alertText(), message);
            EXPECT_TRUE(velmor::holdsWindowModalState(*alert));
            // Dismissing the message must hand the modal state back to the prompt.
            buttonNamed(*alert, "OK").triggerClick();
            dispatchPendingMessages();
            EXPECT_TRUE(isUpAndModal(*prompt)) << "the prompt is modal again after the message";
        }
        prompt->hide();
    }
}

TEST_F(NewFolderPrompt, CreatesTheFolderInTheShownFolderAndCloses)
{
    // Kept to check that a tilde name is not created relative to the working directory.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    fileBrowserIn(*dialog).setRoot(root.getChildFile("Sub"));
    // The slash is dropped ("a/b" makes "ab"), surrounding spaces are trimmed, and the tilde is
    // kept literally inside the shown folder.
    for (const auto& [typed, created] :
         std::vector<std::pair<juce::String, juce::String>>{{"Fresh", "Sub/Fresh"},
                                                            {"a/b", "Sub/ab"},
                                                            {"~nobody-here", "Sub/~nobody-here"},
                                                            {"  Spaced Out  ", "Sub/Spaced Out"}})
    {
        SCOPED_TRACE(typed);
        openPromptAndType(typed);
        pressOk();
        EXPECT_TRUE(root.getChildFile(created).isDirectory());
        EXPECT_FALSE(prompt->isVisible());
        EXPECT_FALSE(prompt->isTimerRunning());
        EXPECT_TRUE(isUpAndModal(*dialog));
        // Making a folder leaves the browser showing the same folder.
        EXPECT_EQ(fileBrowserIn(*dialog).getRoot(), root.getChildFile("Sub"));
    }
    EXPECT_FALSE(workingFolder.getChildFile("~nobody-here").exists());
}

TEST_F(NewFolderPrompt, ReportsAFolderThatCannotBeCreated)
{
    // A folder where creating a subfolder fails, so the failure message must appear.
    fileBrowserIn(*dialog).setRoot(juce::File("/proc/self"));
    openPromptAndType("Nope");
    pressOk();
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alertText(), "Couldn't create the folder! Try different name.");
    EXPECT_TRUE(prompt->isVisible());
}

TEST_F(NewFolderPrompt, NewFolderDoesNothingWhenTheShownFolderIsGone)
{
    const auto gone = root.getChildFile("Gone");
    gone.createDirectory();
    fileBrowserIn(*dialog).setRoot(gone);
    gone.deleteRecursively();
    // The shown folder was removed after being set, so New Folder opens no prompt and the dialog
    // stays modal.
    dialog->createNewFolder();
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(isUpAndModal(*dialog));
}
