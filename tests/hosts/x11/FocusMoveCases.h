#pragma once

#include "EditorNaming.h"

#include <juce_core/juce_core.h>

#include <array>

// The cases of every format's focus-move test, under openbox: a menu opened by a click (the file
// menu, then "Save Preset As..." and a name typed into the browser; or the preset menu, then its
// first preset), and the host moving the X focus while the menu is up. A move inside the host's
// own window (to the toolkit's focus window or to the window itself) leaves the menu up and the
// user's choice goes through; the focus going to another application closes the menu, the
// choice never comes, and the other application keeps the focus.
struct FocusMoveCase
{
    const char* what;
    bool presetMenu;
    EditorNaming::HostFocusMove move;
    bool menuStaysUp;

    EditorNaming::Gestures gestures() const { return {true, 0, move}; }
    // The name the file-menu cases type into the save-as browser, and what it makes.
    static constexpr const char* typed = "focuskept";
    static constexpr const char* made = "focuskept.vzrp";
    // FILE, "Save Preset As...", the name; or the preset menu's first preset.
    void perform(EditorNaming& user) const;
};

extern const std::array<FocusMoveCase, 14> focusMoveCases;

// The one preset in the folder that the preset-menu cases choose, and the depth it holds
// (normalised; a fresh instance has 0.5).
constexpr float chosenPresetDepth = 0.9f;
// Writes it into the preset folder, which it makes; false when it could not.
bool writePresetToChoose(const juce::File& presetFolder);
