#pragma once

#include "HostPlugFrame.h"

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

namespace vst3host
{

// A plug-in's editor as a Linux host shows it: the view its controller makes, given the host's
// frame and attached to one of the host's X11 windows (its id as the parent). Removed from the
// window and released on destruction.
class PluginView
{
public:
    PluginView(Steinberg::Vst::IEditController& controller, HostPlugFrame& frame, void* x11Window);
    ~PluginView();

    PluginView(const PluginView&) = delete;
    PluginView& operator=(const PluginView&) = delete;

    bool isAttached() const { return attached; }

private:
    Steinberg::IPlugView* view = nullptr;
    bool attached = false;
};

} // namespace vst3host
