#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Holds the keys typed between the choice of a menu item and the handling of that choice, and
// types them again once it has been handled.
//
// The framework answers a menu asynchronously: a chosen item ends the menu's modal state at
// once, but the answer (which brings up the save-as browser, say) comes from the message loop
// later. Keys read in between, in the same batch of X events as the click (a fast typist, a busy
// host), would reach the control that opened the menu and be lost to the dialog about to come
// up. From the choice on this holds a modal state of its own, entered while the menu still has
// its own, so that such keys come here; release, called once the answer is handled, hands them
// to the window again in order, to wherever keys go now.
//
// A menu that closes without a choice (Escape, a click elsewhere, the user gone to another
// application) finds no modal state beneath its own: the framework then has nothing to bring to
// the front, and the input focus stays where the user took it.
class MenuAnswerKeyHold final : public juce::Component
{
public:
    MenuAnswerKeyHold();

    // Makes each item of the menu, sub-menus included, start the hold as it is chosen. Before the
    // menu is shown.
    void holdOnChoice(juce::PopupMenu& menu);
    // As an item is chosen.
    void hold();
    // Once the menu's answer has been handled (nothing to do when no item was chosen).
    void release();

    bool keyPressed(const juce::KeyPress& key) override;
    // A click in that moment goes nowhere, quietly.
    void inputAttemptWhenModal() override {}

private:
    std::vector<juce::KeyPress> held;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MenuAnswerKeyHold)
};
