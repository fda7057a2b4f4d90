/*
 * Makes the controller's editor view and embeds it in an X11 window. The destructor undoes only
 * what happened: removed if attached, then the frame cleared and the view released.
 */
#include "PluginView.h"

namespace vst3host
{

PluginView::PluginView(Steinberg::Vst::IEditController& controller, HostPlugFrame& frame,
                       void* x11Window)
    : view(controller.createView(Steinberg::Vst::ViewType::kEditor))
{
    // An unsupported view is kept but never attached; the destructor still releases it.
    if (view == nullptr || view->isPlatformTypeSupported(
                               Steinberg::kPlatformTypeX11EmbedWindowID) != Steinberg::kResultTrue)
        return;

    view->setFrame(&frame);
    attached = view->attached(x11Window, Steinberg::kPlatformTypeX11EmbedWindowID) ==
               Steinberg::kResultTrue;
}

PluginView::~PluginView()
{
    if (view == nullptr)
        return;
    if (attached)
        view->removed();
    view->setFrame(nullptr);
    view->release();
}

} // namespace vst3host
