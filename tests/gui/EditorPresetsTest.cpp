/*
 * Google Test cases on the EditorTest fixture that drive the plugin editor's preset handling
 * against preset files written into the fixture's preset folder. Each test writes its presets,
 * opens the editor and calls tick() to run the editor's timer. It then inspects the preset label,
 * the processor's parameters, the channel's preset path in slot() and the host counters, the alert
 * and the overwrite question. The timer re-selects the channel's preset on the first three ticks
 * after a load, so most tests tick four times before changing anything. The tests cover that
 * re-selection, marking with "*", stepping with the increment and decrement buttons, menu choices,
 * failed loads, saving, and file names that hold a backslash.
 */
#include "EditorTestSupport.h"

#include "DialogTestSupport.h"
#include "EmbeddedImage.h"
#include "GuardedXml.h"
#include "MenuTreeSupport.h"
#include "PluginIdentity.h"
#include "PresetTestSupport.h"
#include "TempoDivision.h"
#include "UnprivilegedUser.h"
#include "VelmorAlertComponent.h"
#include "VelmorModDelaySyncKnob.h"
#include "VelmorOverwriteComponent.h"
#include "VelmorPresetBrowser.h"
#include "VelmorPresetMenu.h"
#include "VelmorWebPages.h"
#include "WatchedPipe.h"

#include <StompixDialogBoxBinImg.h>

#include <functional>
#include <iostream>
#include <vector>

#include <sys/stat.h>

// The timer re-selects the loaded preset on ticks 1 to 3 only. Setting the label to "stale" before
// every tick makes an overwrite visible: ticks 1 to 3 bring back "Init", and tick 4 leaves
// "stale".
TEST_F(EditorTest, APresetIsReselectedOnTheFirstThreeTicksAfterALoad)
{
    writePreset("Init.vzrp", 0.5f);
    openEditor();

    for (int tickNumber = 1; tickNumber <= 4; ++tickNumber)
    {
        presetLabel().setText("stale", juce::dontSendNotification);
        tick();
        EXPECT_EQ(presetLabel().getText(), tickNumber <= 3 ? "Init" : "stale") << tickNumber;
    }

    // A host program change is a load, not a change: re-selected again, not marked.
    processor.setCurrentProgram(3);
    // The label is reset so that a single tick shows whether the program change opened a new
    // re-selection window.
    presetLabel().setText("stale", juce::dontSendNotification);
    tick();
    EXPECT_EQ(presetLabel().getText(), "Init");
}

TEST_F(EditorTest, AChangeMarksThePresetOnceAndTheComparisonMarksADifferentOne)
{
    writePreset("Init.vzrp", 0.5f);
    writePreset("Dark.vzrp", 0.2f);
    openEditor();
    // Four ticks run past the re-selection window, so the label has settled on "Init" before any
    // change.
    tick(4);
    ASSERT_EQ(presetLabel().getText(), "Init");

    // After the window, a parameter change appends the "*" mark.
    processor.setParameter(kDepth, 0.3f);
    tick();
    EXPECT_EQ(presetLabel().getText(), "Init*");
    // A second change keeps the label at "Init*" rather than adding another mark.
    processor.setParameter(kDepth, 0.4f);
    tick();
    EXPECT_EQ(presetLabel().getText(), "Init*") << "marked once";

    // The channel's preset differs from what plays: each re-selection marks it again.
    slot().presetPath[0] = "Dark.vzrp";
    // The program change re-selects the channel's preset, now Dark.vzrp. Depth still plays 0.4
    // while Dark.vzrp stores 0.2, so the comparison marks it "Dark*".
    processor.setCurrentProgram(0);
    tick();
    EXPECT_EQ(presetLabel().getText(), "Dark*");
}

TEST_F(EditorTest, StepsAndMenuChoicesLoadThePresetAndNameANewerOne)
{
    writePreset("Newer.vzrp", 0.8f);
    // The Properties element's presetVersion is rewritten to "1.1" and saved, which makes the file
    // count as made by a newer version.
    auto newer = GuardedXml::parse(presetFolder.getChildFile("Newer.vzrp"));
    newer->getChildByName("Properties")->setAttribute("presetVersion", "1.1");
    ASSERT_TRUE(newer->writeTo(presetFolder.getChildFile("Newer.vzrp")));
    openEditor();
    tick(4);
    lowerFlags();

    // Newer.vzrp is the only file written, so one step up lands on it and loads its depth of 0.8.
    click("presetIncButton_");
    EXPECT_EQ(slot().presetPath[0], "Newer.vzrp");
    EXPECT_EQ(processor.getParameter(kDepth), 0.8f);
    // One load counts once on each counter: one display update, one presetLoaded and one
    // parametersChanged.
    EXPECT_EQ(host.displayUpdates, 1);
    EXPECT_EQ(processor.presetLoaded.load(), 1);
    EXPECT_EQ(processor.parametersChanged.load(), 1);

    // The newer-version notice is modal and offers only OK (CANCEL is hidden). It paints the
    // asterisk icon and ends with the download page.
    auto& alert = child("alert_");
    EXPECT_TRUE(isUpAndModal(alert));
    EXPECT_FALSE(childNamed(alert, "CANCEL")->isVisible());
    EXPECT_TRUE(
        paintsIcon(alert, decodeEmbeddedImage(StompixDialogBoxBinImg::icononly_asterix_png,
                                              StompixDialogBoxBinImg::icononly_asterix_pngSize)));
    EXPECT_EQ(messageOf(alert),
              juce::String("\"Newer.vzrp\"\nwas made using a newer version of Stompix ZR7714.\n"
                           "To use this preset correctly, please install the newest version "
                           "from: ") +
                  VelmorWebPages::downloadPage);
    buttonNamed(alert, "OK").triggerClick();
    // Pending messages are dispatched so that the work queued by the OK click runs before
    // visibility is checked.
    dispatchPendingMessages();
    EXPECT_FALSE(alert.isVisible());

    // The same through the menu, for a preset of this version: loaded without a word.
    writePreset("Plain.vzrp", 0.35f);
    // The preset label is the preset menu itself; the reference dynamic_cast throws std::bad_cast
    // if it is not.
    auto& menu = dynamic_cast<VelmorPresetMenu&>(presetLabel());
    menu.createMenuTree();
    // A listing is built by hand with one entry, and id 1 picks that entry, the same path a menu
    // click takes.
    VelmorOptionMenuTree::Listing listing;
    listing.filePaths.add(presetFolder.getChildFile("Plain.vzrp").getFullPathName());
    listing.fileNames.add("Plain");
    menu.menuResult(1, listing);
    EXPECT_EQ(slot().presetPath[0], "Plain.vzrp");
    EXPECT_EQ(processor.getParameter(kDepth), 0.35f);
    // Plain.vzrp has this version's presetVersion, so no notice is raised.
    EXPECT_FALSE(alert.isVisible());
}

TEST_F(EditorTest, APresetWhoseNameStartsWithATildeLoadsFromTheMenu)
{
    writePreset("Init.vzrp", 0.5f);
    writePreset("~Tilde.vzrp", 0.2f);
    openEditor();
    tick(4);

    auto& menu = dynamic_cast<VelmorPresetMenu&>(presetLabel());
    menu.createMenuTree();
    // idOf finds the id that the last build gave this file, and listingOfLastBuild supplies that
    // build's listing, so the call passes what a click on the entry would pass.
    menu.menuResult(idOf(menu, fileBelow(presetFolder, "~Tilde.vzrp")), listingOfLastBuild(menu));
    EXPECT_EQ(slot().presetPath[0], "~Tilde.vzrp");
    EXPECT_EQ(processor.getParameter(kDepth), 0.2f);
    // After the re-selection ticks the label shows the name without its extension, keeping the
    // leading tilde.
    tick(3);
    EXPECT_EQ(presetLabel().getText(), "~Tilde");
}

TEST_F(EditorTest, SteppingThroughAnEmptyFolderKeepsTheSelection)
{
    // No preset is written here, so stepping has nothing to land on.
    openEditor();
    tick();
    // Depth is moved so that any load would show up as a changed value.
    processor.setParameter(kDepth, 0.3f);

    // Stepping down through the empty folder leaves the channel's path on Init.vzrp and depth on
    // 0.3, and raises no alert.
    click("presetDecButton_");
    EXPECT_EQ(slot().presetPath[0], "Init.vzrp");
    EXPECT_EQ(processor.getParameter(kDepth), 0.3f) << "nothing to read";
    EXPECT_FALSE(child("alert_").isVisible());
}

TEST_F(EditorTest, APipeOrADeviceInThePresetFolderNeitherBlocksNorEndsTheEditor)
{
    writePreset("Init.vzrp", 0.5f);
    writePreset("Dark.vzrp", 0.2f);
    // The pipe is a FIFO; under POSIX, opening one for reading blocks until a writer appears.
    const testsupport::WatchedPipe pipe(presetFolder.getChildFile("Pipe.vzrp"));
    ASSERT_TRUE(pipe.exists());
    // The symbolic link points at /dev/zero, a device that reads without end. The true argument
    // replaces any existing entry.
    ASSERT_TRUE(
        juce::File("/dev/zero").createSymbolicLink(presetFolder.getChildFile("Zero.vzrp"), true));

    // A host's state names the pipe: the timer selects it by path and compares it.
    slot().presetPath[0] = "Pipe.vzrp";
    openEditor();
    tick(3);
    // readersLetGo() must stay 0: the failure message reads a non-zero count as the pipe having
    // been opened to be read.
    EXPECT_EQ(pipe.readersLetGo(), 0) << "the pipe was opened to be read";
    EXPECT_EQ(presetLabel().getText(), "Pipe*") << "not a preset of the tree";

    // Stepping goes round the two presets.
    for (const auto* button : {"presetIncButton_", "presetIncButton_", "presetIncButton_",
                               "presetDecButton_", "presetDecButton_"})
    {
        // After every click the channel's preset must be one of the two real presets, never the
        // pipe or the link.
        click(button);
        EXPECT_TRUE(slot().presetPath[0] == "Init.vzrp" || slot().presetPath[0] == "Dark.vzrp")
            << slot().presetPath[0];
    }

    // Chosen from a menu shown before the entries became what they are now, then compared on the
    // ticks after the choice: nothing loads, so the channel keeps the preset it played.
    auto& menu = dynamic_cast<VelmorPresetMenu&>(presetLabel());
    processor.setParameter(kDepth, 0.3f);
    // The path played before the failed choices is kept, so each failed choice can be checked
    // against it.
    const auto played = slot().presetPath[0];
    for (const juce::String name : {"Pipe", "Zero"})
    {
        SCOPED_TRACE(name);
        VelmorOptionMenuTree::Listing listing;
        listing.filePaths.add(presetFolder.getChildFile(name + ".vzrp").getFullPathName());
        listing.fileNames.add(name);
        // The listing is built by hand, as a menu shown earlier would still hold the entry.
        menu.menuResult(1, listing);
        tick(3);
        EXPECT_EQ(slot().presetPath[0], played);
        EXPECT_EQ(presetLabel().getText(), name + "*");
        EXPECT_EQ(processor.getParameter(kDepth), 0.3f) << "nothing read";
        EXPECT_EQ(pipe.readersLetGo(), 0) << "the pipe was opened to be read";
        // The pipe and the device both end in the same "could not be read." message.
        EXPECT_EQ(messageOf(child("alert_")),
                  "Couldn't load the preset! \"" + name + ".vzrp\" could not be read.");
        // The alert is dismissed so that the next name raises, and is checked against, its own
        // message.
        buttonNamed(child("alert_"), "OK").triggerClick();
        dispatchPendingMessages();
    }
}

// The tempo knob moves in steps of its interval while the file stores the note value that
// plays: a preset saved through the file menu at any of the knob's 19 positions still matches
// when the program changes away and back and the editor compares it again.
TEST_F(EditorTest, APresetSavedAtEachTempoKnobPositionStaysUnmarked)
{
    writePreset("SyncTest.vzrp", 0.5f);
    slot().presetPath[0] = "SyncTest.vzrp";
    processor.setParameter(kSync, 1.0f); // the tempo knob in place of the rate knob
    openEditor();
    tick(4);

    auto& knob = slider("rateSyncKnob_");
    auto& question = child("overwritePresetComponent_");

    // The loop walks each knob position: for position p the knob value is p times the knob's
    // interval, for example 3 times the interval at p = 3.
    for (int position = 0; position < TempoDivision::count; ++position)
    {
        SCOPED_TRACE(position);
        // A synchronous notification pushes the knob value into kRateSync at once, which the next
        // assertion confirms.
        knob.setValue(position * VelmorModDelaySyncKnob::interval, juce::sendNotificationSync);
        ASSERT_EQ(processor.getParameter(kRateSync),
                  (float)(position * VelmorModDelaySyncKnob::interval));
        tick();

        // File menu item 1 is Save Preset; it raises the overwrite question, and OK writes the
        // current settings over SyncTest.vzrp.
        editor->fileMenuResult(1);
        ASSERT_TRUE(isUpAndModal(question));
        buttonNamed(question, "OK").triggerClick();
        dispatchPendingMessages();
        ASSERT_FALSE(question.isVisible());

        // Switching to program 1 and back loads program 0 again, so the timer re-selects
        // SyncTest.vzrp and compares it with the values that play.
        processor.setCurrentProgram(1);
        tick();
        processor.setCurrentProgram(0);
        tick();
        // An unmarked label means the stored note value read back to the same knob value.
        EXPECT_EQ(presetLabel().getText(), "SyncTest");
    }
}

// Files in the preset folder that do not load, chosen from the menu or stepped onto with next:
// nothing changes (the values, the channel's preset path that the host's project keeps, what
// "Save Preset" writes over), the menu shows the file's name marked, a message says why, and the
// next step goes on from that file.
TEST_F(EditorTest, APresetThatDoesNotLoadNeverLooksLoaded)
{
    // presetText builds the text of a valid preset from a fresh processor that holds the given
    // depth.
    const auto presetText = [](float depth)
    {
        StompixZR7714AudioProcessor writer;
        writer.setParameter(kDepth, depth);
        return writer.writePreset(true).toString();
    };
    const auto valid = presetText(0.9f);
    const auto utf8 = [](const juce::String& text)
    { return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()); };
    // Each character is written as one 16-bit unit, low byte first, with no byte-order mark; for
    // example '<' becomes the bytes 0x3C 0x00.
    const auto utf16WithoutMark = [](const juce::String& text)
    {
        juce::MemoryBlock bytes;
        for (auto c = text.getCharPointer(); !c.isEmpty();)
        {
            const auto unit = (juce::uint16)c.getAndAdvance();
            const char pair[] = {(char)(unit & 0xff), (char)(unit >> 8)};
            bytes.append(pair, 2);
        }
        return bytes;
    };
    const juce::String notAPreset = "is not a preset of Stompix ZR7714.";

    // what names the case, contents is the bytes of Bad.vzrp, why is the expected end of the
    // message, and unreadable removes every permission from the file.
    struct Row
    {
        const char* what;
        juce::MemoryBlock contents;
        juce::String why;
        bool unreadable = false;
    };
    const Row rows[] = {
        {"not XML", utf8("A phaser preset, honestly.\n"), notAPreset},
        {"truncated", utf8(valid.substring(0, valid.length() / 2)), notAPreset},
        {"empty", {}, notAPreset},
        {"UTF-16 without a byte-order mark", utf16WithoutMark(valid), notAPreset},
        {"another product's root element", utf8(valid.replace("velmorPatch", "otherPatch")),
         notAPreset},
        {"another product's identifier",
         utf8(valid.replace(PluginIdentity::productIdentifier, "com.other.Phaser")), notAPreset},
        {"one this user may not read", utf8(valid), "could not be read.", true},
    };

    const auto bad = presetFolder.getChildFile("Bad.vzrp");
    for (const auto& row : rows)
    {
        // Every row is tried twice: once chosen from the menu and once stepped onto with the next
        // button.
        for (const bool stepped : {false, true})
        {
            const auto how = juce::String(row.what) + (stepped ? ", stepped onto" : ", chosen");
            SCOPED_TRACE(how);
            // The folder is wiped so that each case starts with only Good.vzrp and Bad.vzrp.
            presetFolder.deleteRecursively();
            writePreset("Good.vzrp", 0.2f);
            // (The framework's replaceWithData removes a file that is to hold nothing.)
            ASSERT_TRUE(row.contents.isEmpty()
                            ? bad.create().wasOk()
                            : bad.replaceWithData(row.contents.getData(), row.contents.getSize()));
            // The size check confirms the bytes landed on disk, including zero bytes for the empty
            // row.
            ASSERT_EQ(bad.getSize(), (juce::int64)row.contents.getSize());
            if (row.unreadable)
            {
                // Mode 0 denies reading to an unprivileged user; root ignores it, hence the child
                // process used below.
                ASSERT_EQ(::chmod(bad.getFullPathName().toRawUTF8(), 0), 0);
            }
            // Depth 0.3 differs from any preset on disk, so the editor opens with the label marked
            // "Init*".
            processor.setParameter(kDepth, 0.3f);
            // Off screen: a child process may drive it when this user reads every file.
            openEditor(false);
            tick(4);
            ASSERT_EQ(presetLabel().getText(), "Init*");

            // Everything is checked where it happens, in a child process for the row of a file
            // this user may not read when the tests run as root; the problems are told there.
            const auto problems = [&]() -> juce::String
            {
                // Failed checks are gathered as text instead of Google Test failures, so they can
                // be reported from a child process as well.
                juce::StringArray found;
                const auto expect = [&found](bool holds, const juce::String& what)
                {
                    if (!holds)
                        found.add(what);
                };
                auto& menu = dynamic_cast<VelmorPresetMenu&>(presetLabel());
                auto& alert = dynamic_cast<VelmorAlertComponent&>(child("alert_"));
                const auto choose = [&](const juce::File& file)
                {
                    menu.createMenuTree();
                    menu.menuResult(idOf(menu, file), listingOfLastBuild(menu));
                };

                // Good first, just before (no tick in between: a quick second step).
                choose(presetFolder.getChildFile("Good.vzrp"));
                expect(processor.getParameter(kDepth) == 0.2f, "Good.vzrp did not load");
                // A menu choice waits out Good.vzrp's re-selection; stepping skips the ticks so
                // that the next step follows at once.
                if (!stepped)
                    tick(4);
                // Every parameter is snapshotted to prove the failed load changes none of them.
                std::vector<float> before;
                for (int k = 0; k < kNumParameters; ++k)
                    before.push_back(processor.getParameter(k));
                // The host counters are cleared so that only what the failed load tells the host
                // is counted.
                host.notifications.clear();
                host.displayUpdates = 0;

                if (stepped)
                    editor->buttonClicked(&button("presetIncButton_"));
                else
                    choose(bad);
                // Three ticks cover the re-selection window in which the failed file is compared.
                tick(3);

                for (int k = 0; k < kNumParameters; ++k)
                    expect(processor.getParameter(k) == before[(size_t)k],
                           "parameter " + juce::String(k) + " changed");
                expect(host.notifications.empty() && host.displayUpdates == 0, "the host was told");
                expect(slot().presetPath[0] == "Good.vzrp",
                       "the channel's preset is " + slot().presetPath[0]);
                juce::MemoryBlock state;
                processor.getStateInformation(state);
                // The host's saved state must not name the file that failed.
                expect(!state.toString().contains("Bad.vzrp"), "the host's state names it");
                expect(presetLabel().getText() == "Bad*",
                       "the label shows " + presetLabel().getText());
                expect(isUpAndModal(alert), "no message");
                expect(messageOf(alert) == "Couldn't load the preset! \"Bad.vzrp\" " + row.why,
                       "the message is " + messageOf(alert));
                expect(paintsIcon(alert, decodeEmbeddedImage(
                                             StompixDialogBoxBinImg::icononly_frown_png,
                                             StompixDialogBoxBinImg::icononly_frown_pngSize)),
                       "not the frown");
                // The alert is dismissed before Save Preset is opened.
                alert.okButtonClicked();

                // "Save Preset" asks about the preset that the settings came from.
                editor->fileMenuResult(1);
                auto& question =
                    dynamic_cast<VelmorOverwriteComponent&>(child("overwritePresetComponent_"));
                expect(isUpAndModal(question) && messageOf(question).endsWith("\n\n\"Good.vzrp\""),
                       "Save Preset asks: " + messageOf(question));
                // Cancel leaves Good.vzrp unwritten.
                question.cancelButtonClicked();

                // The next step goes on from the file that did not load.
                editor->buttonClicked(&button("presetIncButton_"));
                // The next step from Bad.vzrp must land on Good.vzrp, load depth 0.2 and show it
                // unmarked.
                tick(3);
                expect(processor.getParameter(kDepth) == 0.2f && presetLabel().getText() == "Good",
                       "the next step shows " + presetLabel().getText());
                expect(!alert.isVisible(), "the next step did not load");
                // An empty string means every check held.
                return found.joinIntoString("; ");
            };

            if (row.unreadable)
            {
                // The lambda's result, 0 with no problems and 1 otherwise, is the outcome compared
                // with 0.
                const int outcome = unprivileged::run(presetFolder,
                                                      [&]
                                                      {
                                                          const auto found = problems();
                                                          if (found.isNotEmpty())
                                                              std::cerr << how << ": " << found
                                                                        << "\n";
                                                          return found.isEmpty() ? 0 : 1;
                                                      });
                EXPECT_EQ(outcome, 0) << "the problems are told above";
            }
            else
            {
                // In process, the joined problem text must be empty, so a failure lists every
                // problem at once.
                EXPECT_EQ(problems(), "");
            }

            // The editor, program, path and file mode are put back before the next case.
            editor.reset();
            processor.setCurrentProgram(0);
            slot().presetPath[0] = "Init.vzrp";
            ::chmod(bad.getFullPathName().toRawUTF8(), 0644);
        }
    }
}

// A backslash is a character of a file name here: a preset "A\B.vzrp" beside a folder "A" that
// holds "B.vzrp" is loaded, saved over and named as itself on every road. Only a stored path
// (host state, a preset path written on a system that separates with backslashes) reads its
// backslashes as separators, and only where no entry of its literal name exists.
TEST_F(EditorTest, NamesAreTakenLiterallyAndStoredPathsFallBackToBackslashSeparators)
{
    // fileBelow names a child of the folder whose name holds the backslash, while getChildFile
    // with "A/B.vzrp" below reaches into the folder "A".
    const auto literal = fileBelow(presetFolder, "A\\B.vzrp");
    const auto nested = presetFolder.getChildFile("A/B.vzrp");
    // stateNaming builds host state from a separate processor that names the given preset path and
    // depth.
    const auto stateNaming = [](const juce::String& presetPath, float depth)
    {
        StompixZR7714AudioProcessor other;
        other.getCurrentProgramSlot().presetPath[0] = presetPath;
        other.setParameter(kDepth, depth);
        juce::MemoryBlock chunk;
        other.getStateInformation(chunk);
        return chunk;
    };
    const auto restore = [this](const juce::MemoryBlock& chunk)
    { processor.setStateInformation(chunk.getData(), (int)chunk.getSize()); };
    const auto question = [this]() -> VelmorOverwriteComponent&
    { return dynamic_cast<VelmorOverwriteComponent&>(child("overwritePresetComponent_")); };
    // saveAs opens the save browser through file menu item 2, types the name and presses OK.
    const auto saveAs = [this](const juce::String& name) -> juce::Component&
    {
        editor->fileMenuResult(2);
        auto& browser = dynamic_cast<VelmorPresetBrowser&>(child("savePresetBrowser_"));
        EXPECT_TRUE(isUpAndModal(browser));
        fileBrowserIn(browser).setFileName(name);
        browser.timerCallback(); // the poll that enables OK
        buttonNamed(browser, "OK").triggerClick();
        dispatchPendingMessages();
        return browser;
    };

    struct Row
    {
        const char* what;
        std::function<void()> road;
    };
    const Row rows[] = {
        {"a menu choice",
         [&]
         {
             openEditor();
             tick(4);
             auto& menu = dynamic_cast<VelmorPresetMenu&>(presetLabel());
             menu.createMenuTree();
             menu.menuResult(idOf(menu, literal), listingOfLastBuild(menu));
             tick(3);
             EXPECT_EQ(processor.getParameter(kDepth), 0.2f);
             EXPECT_EQ(slot().presetPath[0], "A\\B.vzrp");
             EXPECT_EQ(presetLabel().getText(), "A\\B");
         }},
        {"Save Preset",
         [&]
         {
             slot().presetPath[0] = "A\\B.vzrp";
             openEditor();
             tick(4);
             editor->fileMenuResult(1);
             ASSERT_TRUE(isUpAndModal(question()));
             // The question targets the literal "A\B.vzrp", not the file inside folder "A".
             EXPECT_EQ(question().targetFile, literal);
             EXPECT_EQ(messageOf(question()),
                       "Are you sure you want to overwrite this preset?\n\n\"A\\B.vzrp\"");
             question().okButtonClicked();
             // Depth 0.45 comes from the restored state, so reading it back from the file proves
             // that the file was written.
             EXPECT_FLOAT_EQ(depthInPreset(literal), 0.45f);
         }},
        {"save-as onto the existing file",
         [&]
         {
             openEditor();
             auto& browser = saveAs("A\\B.vzrp");
             auto& asked = dynamic_cast<VelmorOverwriteComponent&>(
                 *childNamed(browser, "overwriteComponent_"));
             ASSERT_TRUE(isUpAndModal(asked));
             EXPECT_EQ(asked.targetFile, literal);
             EXPECT_TRUE(messageOf(asked).endsWith("\n\n\"A\\B.vzrp\""));
             asked.okButtonClicked();
             EXPECT_FALSE(browser.isVisible());
             EXPECT_FLOAT_EQ(depthInPreset(literal), 0.45f);
             EXPECT_EQ(slot().presetPath[0], "A\\B.vzrp");
         }},
        {"save-as under a new name that holds a backslash",
         [&]
         {
             openEditor();
             // A typed name that holds a backslash becomes one literal file; no folder "C" is
             // made.
             auto& browser = saveAs("C\\D");
             EXPECT_FALSE(browser.isVisible());
             EXPECT_FLOAT_EQ(depthInPreset(fileBelow(presetFolder, "C\\D.vzrp")), 0.45f);
             EXPECT_FALSE(presetFolder.getChildFile("C").exists());
             EXPECT_EQ(slot().presetPath[0], "C\\D.vzrp");
         }},
        {"a restored state naming A\\B.vzrp",
         [&]
         {
             // The literal file exists, so the stored path resolves to it without falling back to
             // separators.
             restore(stateNaming("A\\B.vzrp", 0.2f));
             openEditor();
             tick(3);
             EXPECT_EQ(presetLabel().getText(), "A\\B");
             EXPECT_EQ(processor.getProgramName(0), "A\\B");
             editor->fileMenuResult(1);
             ASSERT_TRUE(isUpAndModal(question()));
             EXPECT_EQ(question().targetFile, literal);
         }},
        {"a stored path Sub\\Name.vzrp with only Sub/Name.vzrp on disk",
         [&]
         {
             // Only the nested file exists, so the stored backslash is read as a separator, and
             // the label and program name show the last part, "Name".
             writePreset("Sub/Name.vzrp", 0.2f);
             restore(stateNaming("Sub\\Name.vzrp", 0.2f));
             openEditor();
             tick(3);
             EXPECT_EQ(presetLabel().getText(), "Name");
             EXPECT_EQ(processor.getProgramName(0), "Name");
             editor->fileMenuResult(1);
             ASSERT_TRUE(isUpAndModal(question()));
             EXPECT_EQ(question().targetFile, presetFolder.getChildFile("Sub/Name.vzrp"));
             // The question names the file by the path that was found on disk, with a forward
             // slash.
             EXPECT_TRUE(messageOf(question()).endsWith("\n\n\"Sub/Name.vzrp\""));
         }},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        presetFolder.deleteRecursively();
        // Each row starts with both files on disk and with state at depth 0.45, so a 0.45 in a
        // file marks a write from that row.
        writePreset("A\\B.vzrp", 0.2f);
        writePreset("A/B.vzrp", 0.7f);
        restore(stateNaming("Init.vzrp", 0.45f));

        row.road();

        // The folder "A" and its preset are never what a road reads or writes.
        EXPECT_FLOAT_EQ(depthInPreset(nested), 0.7f);
        // Folder "A" must still hold only its one preset, so no road created an entry there.
        EXPECT_EQ(
            nested.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories),
            1);
        // The editor is destroyed and messages are pumped, so the next row opens a fresh editor.
        editor.reset();
        dispatchPendingMessages();
    }
}
