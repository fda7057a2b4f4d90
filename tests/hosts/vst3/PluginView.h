#pragma once

#include "HostFrame.h"

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

namespace vst3host
{

// A controller's editor as a Linux host shows it: the view that createView makes, with the
// host's frame (and run loop), attached into a host's X11 window. The host removes and releases
// the view when it likes, each at most once; what is left is done when this goes.
class PluginView final
{
public:
    PluginView(Steinberg::Vst::IEditController& controller, HostFrame& frame);
    ~PluginView();

    PluginView(const PluginView&) = delete;
    PluginView& operator=(const PluginView&) = delete;

    bool isValid() const { return view != nullptr; }

    // Into the window with this X11 id (the pointer a host hands over); false when refused.
    bool attach(void* window);
    // removed(), then no frame: false when the view did not answer kResultOk.
    bool remove();
    void release();

    bool isAttached() const { return attached; }

private:
    Steinberg::IPlugView* view = nullptr;
    HostFrame& hostFrame;
    bool attached = false;
};

} // namespace vst3host
