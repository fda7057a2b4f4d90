#include "WindowModality.h"

#include <algorithm>
#include <vector>

namespace velmor
{
namespace
{
using Holder = juce::Component::SafePointer<juce::Component>;

// The dialogs holding their windows' modal state, in the order they took it (message thread
// only). A dialog deleted while it holds it leaves a null entry, which counts for nothing.
std::vector<Holder>& holders()
{
    static std::vector<Holder> dialogs;
    return dialogs;
}

bool isInside(const juce::Component& outer, const juce::Component* component)
{
    return component == &outer || outer.isParentOf(component);
}

// A dialog counts while it is up in its window: neither it nor a component it lies in is hidden
// (a question stays up inside a browser that was hidden under it). The window itself may be off
// screen, as an editor is before a host opens it and after a host closes its view.
bool isUpInWindow(const juce::Component& dialog)
{
    for (const auto* component = &dialog; component->getParentComponent() != nullptr;
         component = component->getParentComponent())
        if (!component->isVisible())
            return false;
    return true;
}
} // namespace

void enterWindowModalState(juce::Component& dialog)
{
    if (holdsWindowModalState(dialog))
        return;

    holders().emplace_back(&dialog);
    // Tab goes round the dialog's own controls, never out to those it covers.
    dialog.setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    dialog.setVisible(true);
    // Focus grabbed off screen goes nowhere, and the framework asserts on it.
    if (dialog.isShowing())
        dialog.grabKeyboardFocus();
    keepFocusIn(dialog);
}

void exitWindowModalState(juce::Component& dialog)
{
    auto& dialogs = holders();
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [&](const Holder& holder)
                                 { return holder == nullptr || holder == &dialog; }),
                  dialogs.end());
}

bool holdsWindowModalState(const juce::Component& dialog, bool onlyOnTop)
{
    if (onlyOnTop)
        return findWindowModalDialog(dialog) == &dialog;

    const auto& dialogs = holders();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [&](const Holder& holder) { return holder == &dialog; });
}

juce::Component* findWindowModalDialog(const juce::Component& inWindow)
{
    const auto* const window = inWindow.getTopLevelComponent();
    const auto& dialogs = holders();
    for (auto holder = dialogs.rbegin(); holder != dialogs.rend(); ++holder)
        if (auto* dialog = holder->getComponent();
            dialog != nullptr && dialog->getTopLevelComponent() == window && isUpInWindow(*dialog))
            return dialog;
    return nullptr;
}

int countWindowModalDialogs(const juce::Component& inWindow)
{
    const auto* const window = inWindow.getTopLevelComponent();
    const auto& dialogs = holders();
    return (int)std::count_if(dialogs.begin(), dialogs.end(),
                              [&](const Holder& holder) {
                                  return holder != nullptr &&
                                         holder->getTopLevelComponent() == window;
                              });
}

bool isBlockedByWindowModalDialog(const juce::Component& component)
{
    const auto* const dialog = findWindowModalDialog(component);
    return dialog != nullptr && !isInside(*dialog, &component);
}

void keepFocusIn(juce::Component& inWindow)
{
    auto* const dialog = findWindowModalDialog(inWindow);
    const auto focusIsBehind = [dialog]
    {
        const auto* const focused = juce::Component::getCurrentlyFocusedComponent();
        return focused != nullptr &&
               focused->getTopLevelComponent() == dialog->getTopLevelComponent() &&
               !isInside(*dialog, focused);
    };
    if (dialog == nullptr || !focusIsBehind())
        return;

    if (dialog->isShowing())
        dialog->grabKeyboardFocus();
    // A dialog with nothing to take the focus passes it on to the components it covers.
    if (focusIsBehind())
        juce::Component::getCurrentlyFocusedComponent()->giveAwayKeyboardFocus();
}

ModalDialogKeys::~ModalDialogKeys()
{
    if (auto* listened = window.getComponent())
        listened->removeKeyListener(this);
}

void ModalDialogKeys::listenToWindowOf(juce::Component& component)
{
    auto* const top = component.getTopLevelComponent();
    if (top == window.getComponent())
        return;
    if (auto* listened = window.getComponent())
        listened->removeKeyListener(this);
    window = top;
    top->addKeyListener(this);
}

bool ModalDialogKeys::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    auto* const listened = window.getComponent();
    auto* const dialog = listened != nullptr ? findWindowModalDialog(*listened) : nullptr;
    // A key from inside the dialog has been up through the dialog already.
    if (dialog == nullptr || isInside(*dialog, juce::Component::getCurrentlyFocusedComponent()))
        return false;

    for (juce::Component* target = dialog; target != nullptr && target != listened;)
    {
        const juce::WeakReference<juce::Component> alive(target);
        if (target->keyPressed(key))
            return true;
        target = alive != nullptr ? target->getParentComponent() : nullptr;
    }
    return false;
}

} // namespace velmor
