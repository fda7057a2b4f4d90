#pragma once

#include "EditorNaming.h"

#include <juce_core/juce_core.h>

class HostedPlugin;

enum class EditorNamingKind
{
    preset, // a preset saved in the save-as browser
    folder  // a folder made in the save-as browser's new-folder prompt
};

// Opens the plug-in's editor in a window of its own on the X display (DISPLAY), and there names
// a preset or a folder as a user does, with real mouse and key events: FILE, "Save Preset
// As...", then the name typed into the browser's "file:" field (in two goes, with a second click
// into the field between them) or, after a click into that field and New Folder, into the
// prompt's field, and Return; the gestures may leave the clicks into the fields out, or hold
// each click down. Prints where the preset or the folder was made and, on the error stream, what
// the editor did not show; with a host's focus move, whether the window the host moved the focus
// to has it still at the end ("host focus\theld" or "host focus\ttaken"). 0 when it was made,
// otherwise 1.
int runEditorNaming(HostedPlugin& plugin, EditorNamingKind kind, const juce::String& name,
                    EditorNaming::Gestures gestures);

// Opens the plug-in's editor the same way and chooses the first preset of its preset menu with
// real mouse events. Prints each parameter that changed ("depth\t0.500 -> 0.900"), and the host's
// focus as above. 0 when a parameter changed, otherwise 1.
int runEditorPresetChoice(HostedPlugin& plugin, EditorNaming::Gestures gestures);
