#pragma once

#include "HostWindow.h"

#include <functional>

// What a test host does for the typing cases with a plug-in module's editor in a host window of
// its own: a fresh instance's editor opened into the window (false when it did not open), the
// host's idle calls, and the editor closed again; and the instance's depth parameter as the host
// reads it (normalised).
struct NamingHost
{
    std::function<bool(const HostWindow&)> openEditor;
    std::function<void()> idle;
    std::function<void()> closeEditor;
    std::function<float()> depth;
};

// Every one of the typing cases (NamingCases.h), each in a temporary home of its own (the prefix
// names its folder) and a new host window, under openbox where the case has it: the name typed
// into the editor's dialog makes the preset or the folder, and the editor leaves the window when
// closed.
void expectTypedNamesMakeTheirFiles(const char* homePrefix, const NamingHost& host);

// Every one of the focus-move cases (FocusMoveCases.h) under one openbox, each in a temporary
// home of its own with the preset to choose, and a new host window: the user's choice from the
// menu makes the preset or loads the chosen one where the menu stays up, and nothing where it
// closes.
void expectMenusOutlastHostFocusMoves(const char* homePrefix, const NamingHost& host);
