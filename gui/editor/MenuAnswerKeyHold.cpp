#include "MenuAnswerKeyHold.h"

namespace
{
// Called by the framework when an item is chosen, before the menu leaves its modal state.
class HoldOnChoice final : public juce::PopupMenu::CustomCallback
{
public:
    explicit HoldOnChoice(MenuAnswerKeyHold& hold) : keyHold(&hold) {}

    bool menuItemTriggered() override
    {
        if (keyHold != nullptr)
            keyHold->hold();
        return true;
    }

private:
    // The menu may outlive the editor that showed it.
    const juce::Component::SafePointer<MenuAnswerKeyHold> keyHold;
};
} // namespace

MenuAnswerKeyHold::MenuAnswerKeyHold() : juce::Component("menuAnswerKeyHold_")
{
    setInterceptsMouseClicks(false, false);
}

void MenuAnswerKeyHold::holdOnChoice(juce::PopupMenu& menu)
{
    const juce::ReferenceCountedObjectPtr<juce::PopupMenu::CustomCallback> onChoice(
        new HoldOnChoice(*this));
    for (juce::PopupMenu::MenuItemIterator items(menu, true); items.next();)
        items.getItem().customCallback = onChoice;
}

void MenuAnswerKeyHold::hold()
{
    held.clear();
    if (!isCurrentlyModal(false))
        enterModalState(false, nullptr, false);
}

void MenuAnswerKeyHold::release()
{
    exitModalState(0);
    setVisible(false);

    auto keys = std::move(held);
    held.clear();
    const SafePointer<MenuAnswerKeyHold> alive(this);
    for (const auto& key : keys)
    {
        // A key may close the editor (a host's shortcut), and this with it.
        auto* const peer = alive != nullptr ? getPeer() : nullptr;
        if (peer == nullptr)
            return;
        peer->handleKeyPress(key);
    }
}

bool MenuAnswerKeyHold::keyPressed(const juce::KeyPress& key)
{
    if (!isCurrentlyModal(false))
        return false;
    held.push_back(key);
    return true;
}
