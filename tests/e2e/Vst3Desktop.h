#pragma once

#include "HostFrame.h"
#include "HostWindow.h"
#include "ScopedTemporaryHome.h"
#include "XvfbDisplay.h"

#include <optional>
#include <string>

// What the bare host's editor tests run on: a temporary home (the editor reads the preset
// folder), a private X server that DISPLAY names while this lives, a host window for a view,
// and the host's frame with its run loop. Made before the plug-in instance, so that the
// framework inside the module connects to this server.
class Vst3Desktop final
{
public:
    Vst3Desktop();
    ~Vst3Desktop();

    Vst3Desktop(const Vst3Desktop&) = delete;
    Vst3Desktop& operator=(const Vst3Desktop&) = delete;

    bool isReady() const { return server.isRunning() && window.isOpen(); }

    HostWindow& getWindow() { return window; }
    vst3host::HostFrame& getFrame() { return frame; }

private:
    static constexpr int editorWidth = 325;
    static constexpr int editorHeight = 454;

    struct SavedDisplay
    {
        SavedDisplay();
        ~SavedDisplay();
        std::optional<std::string> name;
    };

    const testsupport::ScopedTemporaryHome home{"stompix-vst3-desktop"};
    const SavedDisplay savedDisplay;
    const XvfbDisplay server;
    HostWindow window{editorWidth, editorHeight};
    vst3host::HostFrame frame;
};
