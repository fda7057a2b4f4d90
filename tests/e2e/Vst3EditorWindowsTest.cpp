#include "HostFrame.h"
#include "PluginInstance.h"
#include "PluginView.h"
#include "TwoEditorsClicks.h"
#include "Vst3Module.h"
#include "XvfbEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace
{
// The footswitch's parameter (the plug-in's parameter IDs are their indices).
constexpr Steinberg::Vst::ParamID onBypass = 0;
} // namespace

// The built VST3 module in our bare host, two instances with their editors in host windows of
// their own side by side, the host's run loop turning in its idle calls: with a dialog open in
// one editor, a real click in the other's window acts there and never in the dialog, on a bare X
// server and under a window manager.
TEST(Vst3EditorWindows, AClickInOneEditorNeverActsInTheOtherEditorsDialog)
{
    if (XvfbEnvironment::display() == nullptr)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_TRUE(vst3Module().isLoaded()) << vst3Module().getError();

    vst3host::HostFrame frame;
    std::array<std::unique_ptr<vst3host::PluginInstance>, 2> instances;
    std::array<std::unique_ptr<vst3host::PluginView>, 2> views;
    expectClicksStayInTheirEditor(
        "stompix-vst3-two-editors",
        {[&](int index, const HostWindow& hostWindow)
         {
             const auto at = static_cast<std::size_t>(index);
             views[at].reset();
             instances[at] = std::make_unique<vst3host::PluginInstance>(vst3Module());
             if (!instances[at]->isValid())
                 return false;
             views[at] =
                 std::make_unique<vst3host::PluginView>(instances[at]->getController(), frame);
             return views[at]->attach(hostWindow.handle());
         },
         [&] { frame.runOnce(); },
         [&](int index) { views[static_cast<std::size_t>(index)].reset(); },
         [&](int index)
         {
             return instances[static_cast<std::size_t>(index)]->getController().getParamNormalized(
                        onBypass) > 0.5;
         }});

    views = {};
    instances = {};
}
