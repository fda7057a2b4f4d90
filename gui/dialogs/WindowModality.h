#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The modal state of the editor's dialogs, held by the window the dialog is in (its top-level
// component: the editor, or the component a host wrapper puts it in) instead of by the process.
//
// The framework's own modal state spans every window of the module: a host with two instances
// of the plug-in has both editors in one process, and a dialog up in one of them would take the
// other editor's keys, and would come to the front on any click into the other editor's window
// and take that click. A dialog that holds its window's modal state blocks the rest of that
// window and nothing else: it covers the editor, so clicks land on it; the keyboard focus in
// its window stays inside it (keepFocusIn), and keys that reach the window while nothing in it
// has the focus go to it (ModalDialogKeys). Dialogs may hold it one over another, as a question
// over a browser; the one that took it last is on top. A dialog that holds it counts only while
// it is up in its window, not while it or a component it lies in is hidden.
namespace velmor
{

// Makes the dialog visible and hands it its window's modal state; once: a dialog already
// holding it keeps its place. It takes the keyboard focus when it is on screen, which the editor
// need not be when a dialog comes up: a host builds it before opening it into a window, an AAX
// host may close the view and keep the editor, and a menu's answer or a posted change may arrive
// in between.
void enterWindowModalState(juce::Component& dialog);
// Takes the modal state from the dialog, wherever it lies among those of its window.
void exitWindowModalState(juce::Component& dialog);
// Whether the dialog holds its window's modal state; with onlyOnTop, as the one that counts on
// top of its window.
bool holdsWindowModalState(const juce::Component& dialog, bool onlyOnTop = false);
// The dialog on top of those that hold the modal state of the component's window and count,
// or nullptr.
juce::Component* findWindowModalDialog(const juce::Component& inWindow);
// How many dialogs hold the modal state of the component's window, up or not.
int countWindowModalDialogs(const juce::Component& inWindow);
// Whether a dialog holds the modal state of the component's window and the component lies
// outside it.
bool isBlockedByWindowModalDialog(const juce::Component& component);

// Moves a keyboard focus that lies behind the modal dialog of the component's window into the
// dialog; if the dialog has no place for it, the window's focus goes. For a focus change inside
// the window: the framework hands a window's focus back to the component that had it before,
// which may be one that a dialog came up over meanwhile.
void keepFocusIn(juce::Component& inWindow);

// Keys that reach a window while its keyboard focus lies outside the dialog holding the window's
// modal state (nothing has the focus, as while the window's focus change is on its way) go to
// that dialog and up through its parents, as they would go from a component inside it.
class ModalDialogKeys final : private juce::KeyListener
{
public:
    ModalDialogKeys() = default;
    ~ModalDialogKeys() override;

    ModalDialogKeys(const ModalDialogKeys&) = delete;
    ModalDialogKeys& operator=(const ModalDialogKeys&) = delete;

    // Listens to the window the component is in now, and no longer to the one before.
    void listenToWindowOf(juce::Component& component);

private:
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;

    juce::Component::SafePointer<juce::Component> window;
};

} // namespace velmor
