#pragma once

#include "HostWindow.h"

#include <functional>

// What a test host does for the cases with two instances of one plug-in module side by side,
// each instance's editor in a host window of its own: instance 0 or 1 made and its editor opened
// into the window (false when it did not open), the host's idle calls, the editor closed again,
// and whether the instance's effect is on, as the host sees the footswitch's parameter.
struct TwoEditorsHost
{
    std::function<bool(int instance, const HostWindow&)> openEditor;
    std::function<void()> idle;
    std::function<void(int instance)> closeEditor;
    std::function<bool(int instance)> effectIsOn;
};

// Every case of the two-editor table (TwoEditorsClicks.cpp), each in a temporary home of its own
// (the prefix names its folder) with a preset folder of two presets, in new host windows, on the
// bare display and under openbox: with a dialog open in one editor (A), a real click in the
// other editor's window (B) acts in B and leaves A's dialog, and the presets, as they were.
void expectClicksStayInTheirEditor(const char* homePrefix, const TwoEditorsHost& host);
