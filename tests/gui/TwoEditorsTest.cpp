#include "DialogTestSupport.h"
#include "GuiTestSupport.h"
#include "ParameterId.h"
#include "StompixZR7714AudioProcessor.h"
#include "StompixZR7714AudioProcessorEditor.h"
#include "TemporaryHome.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace
{
// One instance of the plug-in with its editor in a window of its own, as a host shows it.
struct Instance
{
    Instance()
    {
        editor.reset(
            dynamic_cast<StompixZR7714AudioProcessorEditor*>(processor.createEditorIfNeeded()));
        editor->stopTimer();
        editor->addToDesktop(0);
        editor->setVisible(true);
    }

    ~Instance()
    {
        processor.editorBeingDeleted(editor.get());
        editor.reset();
        dispatchPendingMessages();
    }

    juce::Component& child(const juce::String& name) const { return *childNamed(*editor, name); }

    StompixZR7714AudioProcessor processor;
    std::unique_ptr<StompixZR7714AudioProcessorEditor> editor;
};

// Blocked by any modal state, the framework's or a dialog's of its window.
bool isBlocked(const juce::Component& component)
{
    return component.isCurrentlyBlockedByAnotherModalComponent() ||
           velmor::isBlockedByWindowModalDialog(component);
}

bool effectIsOn(Instance& instance)
{
    return instance.processor.getParameter(kOnBypass) > 0.5f;
}
} // namespace

// Two instances in one process, as a host with the plug-in on two tracks has them: each dialog
// of one editor, up, blocks that editor and nothing of the other, whose footswitch takes a press
// and whose own dialog comes up and goes beside it.
TEST(TwoEditors, ADialogBlocksItsOwnEditorAndNoOther)
{
    presetFolderInTemporaryHome().deleteRecursively();
    StompixZR7714AudioProcessorEditor::getManualFile().deleteFile();

    struct Dialog
    {
        const char* name;
        std::function<void(Instance&)> bringUp;
    };
    const Dialog dialogs[] = {
        {"savePresetBrowser_", [](Instance& in) { in.editor->fileMenuResult(2); }},
        {"alert_", [](Instance& in) { in.editor->fileMenuResult(3); }}, // no manual: a message
        {"aboutContainer_",
         [](Instance& in)
         {
             dynamic_cast<juce::Button&>(in.child("aboutShowButton_")).triggerClick();
             dispatchPendingMessages();
         }},
    };

    std::array<Instance, 2> instances;
    for (const int a : {0, 1})
    {
        auto& inA = instances[static_cast<std::size_t>(a)];
        auto& inB = instances[static_cast<std::size_t>(1 - a)];
        auto& footswitchA = inA.child("bypassButton_");
        auto& footswitchB = inB.child("bypassButton_");
        const auto footswitchSpot = footswitchB.getBounds().getCentre();

        for (const auto& dialog : dialogs)
        {
            SCOPED_TRACE(std::string(dialog.name) + (a == 0 ? " in the first" : " in the second"));
            dialog.bringUp(inA);
            auto& up = inA.child(dialog.name);
            ASSERT_TRUE(isUpAndModal(up));
            EXPECT_TRUE(isBlocked(footswitchA));

            // The other editor is free: its footswitch takes a press, its own browser comes up
            // and goes, and the first editor's dialog stays up all along.
            EXPECT_FALSE(isBlocked(footswitchB));
            const bool wasOn = effectIsOn(inB);
            EXPECT_TRUE(guitest::pressAt(*inB.editor, footswitchSpot));
            dispatchPendingMessages();
            EXPECT_NE(effectIsOn(inB), wasOn) << "the other editor's footswitch";

            inB.editor->fileMenuResult(2);
            auto& browserB = inB.child("savePresetBrowser_");
            EXPECT_TRUE(isUpAndModal(browserB));
            EXPECT_TRUE(isUpAndModal(up));
            EXPECT_TRUE(isBlocked(footswitchB));
            buttonNamed(browserB, "CANCEL").triggerClick();
            dispatchPendingMessages();
            EXPECT_FALSE(browserB.isVisible());
            EXPECT_TRUE(isUpAndModal(up));
            EXPECT_FALSE(isBlocked(footswitchB));

            // Its own button takes the dialog down (the about panel goes at a click on it).
            if (auto* close = childNamed(
                    up, dialog.name == std::string("savePresetBrowser_") ? "CANCEL" : "OK"))
                dynamic_cast<juce::Button&>(*close).triggerClick();
            else
                guitest::pressAt(*inA.editor, {60, 410});
            dispatchPendingMessages();
            EXPECT_FALSE(up.isVisible());
            EXPECT_FALSE(isBlocked(footswitchA));
        }
    }
}
