#include "PluginView.h"

namespace vst3host
{

PluginView::PluginView(Steinberg::Vst::IEditController& controller, HostFrame& frame)
    : view(controller.createView(Steinberg::Vst::ViewType::kEditor)), hostFrame(frame)
{
}

PluginView::~PluginView()
{
    remove();
    release();
}

bool PluginView::attach(void* window)
{
    if (view == nullptr || attached ||
        view->isPlatformTypeSupported(Steinberg::kPlatformTypeX11EmbedWindowID) !=
            Steinberg::kResultTrue)
        return false;

    view->setFrame(&hostFrame);
    attached =
        view->attached(window, Steinberg::kPlatformTypeX11EmbedWindowID) == Steinberg::kResultOk;

    if (!attached)
        view->setFrame(nullptr);

    return attached;
}

bool PluginView::remove()
{
    if (view == nullptr || !attached)
        return false;

    attached = false;
    const bool removed = view->removed() == Steinberg::kResultOk;
    view->setFrame(nullptr);
    return removed;
}

void PluginView::release()
{
    if (view != nullptr)
        view->release();

    view = nullptr;
}

} // namespace vst3host
