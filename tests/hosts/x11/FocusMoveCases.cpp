/*
 * Lists the focus-move cases an editor test runs. Each case opens either the file menu or the
 * preset menu, moves focus in a given way, and expects the menu to stay up or to close. perform()
 * does the user's part of a case, and writePresetToChoose puts a preset on disk for the preset
 * menu to offer.
 */
#include "FocusMoveCases.h"

namespace
{
constexpr auto focusWindow = HostFocus::Target::focusWindow;
constexpr auto topLevel = HostFocus::Target::topLevel;
constexpr auto otherApplication = HostFocus::Target::otherApplication;

// Names for the table's two flags, so each row reads as a sentence rather than bare true and
// false.
constexpr bool fileMenu = false, presetMenu = true;
constexpr bool staysUp = true, closes = false;
} // namespace

// The host's moves: to its focus window or to its window, at once (after one idle call), after
// 20 ms or after 40 ms.
const std::array<FocusMoveCase, 14> focusMoveCases{{
    {"file menu, host's focus window, at once", fileMenu, {focusWindow, 0}, staysUp},
    {"file menu, host's focus window, 20 ms", fileMenu, {focusWindow, 20}, staysUp},
    {"file menu, host's focus window, 40 ms", fileMenu, {focusWindow, 40}, staysUp},
    {"file menu, host's window, at once", fileMenu, {topLevel, 0}, staysUp},
    {"file menu, host's window, 20 ms", fileMenu, {topLevel, 20}, staysUp},
    {"file menu, host's window, 40 ms", fileMenu, {topLevel, 40}, staysUp},
    {"preset menu, host's focus window, at once", presetMenu, {focusWindow, 0}, staysUp},
    {"preset menu, host's focus window, 20 ms", presetMenu, {focusWindow, 20}, staysUp},
    {"preset menu, host's focus window, 40 ms", presetMenu, {focusWindow, 40}, staysUp},
    {"preset menu, host's window, at once", presetMenu, {topLevel, 0}, staysUp},
    {"preset menu, host's window, 20 ms", presetMenu, {topLevel, 20}, staysUp},
    {"preset menu, host's window, 40 ms", presetMenu, {topLevel, 40}, staysUp},
    {"file menu, another application", fileMenu, {otherApplication, 20}, closes},
    {"preset menu, another application", presetMenu, {otherApplication, 20}, closes},
}};

void FocusMoveCase::perform(EditorNaming& user) const
{
    // With presetMenu set, choosing the first preset is the whole action; otherwise the save-as
    // browser is opened.
    if (presetMenu)
    {
        user.chooseFirstPreset();
        return;
    }
    // Typing is attempted only if the browser actually opened.
    if (user.openSaveAsBrowser())
        user.typeIntoSaveAsBrowser(typed);
}

// The preset the preset menu's cases choose, written into presetFolder.
bool writePresetToChoose(const juce::File& presetFolder)
{
    const juce::String preset = R"(<?xml version="1.0" encoding="UTF-8"?>

<velmorPatch version="1.0">
  <DeviceName>Stompix ZR7714</DeviceName>
  <Properties deviceProductID="com.velmor.StompixZR7714" deviceVersion="1.0.1"
              presetVersion="1.0">
    <Value property="onBypass" type="boolean">true</Value>
    <Value property="phaserType" type="number">0</Value>
    <Value property="rate" type="number">0.50000</Value>
    <Value property="rateSync" type="number">9</Value>
    <Value property="depth" type="number">0.90000</Value>
    <Value property="feedback" type="number">0.50000</Value>
    <Value property="mix" type="number">0.50000</Value>
    <Value property="level" type="number">0.50000</Value>
    <Value property="stereo" type="boolean">false</Value>
    <Value property="sync" type="boolean">false</Value>
  </Properties>
</velmorPatch>
)";
    // Short-circuit: the file is written only if the folder could be made; false if either step
    // fails. An existing file of that name is replaced.
    return presetFolder.createDirectory().wasOk() &&
           presetFolder.getChildFile("chosen.vzrp").replaceWithText(preset);
}
