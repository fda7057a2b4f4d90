#include "PluginInstance.h"
#include "PluginView.h"
#include "Vst3Desktop.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// What a host does to a plug-in whose editor it shows, one step at a time.
enum class Step
{
    endComponent,  // processing stopped, disconnected, terminated, released
    endController, // disconnected, without its handler, terminated, released
    runLoop,       // the host's run loop for a while: the editor's timer ticks meanwhile
    removeView,
    releaseView
};

struct ReleaseOrder
{
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const ReleaseOrder& order, std::ostream* out)
{
    *out << order.name;
}

// Several ticks of the editor's 50 ms timer.
constexpr auto whileTheEditorTicks = 300ms;

class Vst3EditorRelease : public ::testing::TestWithParam<ReleaseOrder>
{
};
} // namespace

// The host's release order is the host's: with the editor open in a host window, the
// component and the controller may end, in either order, before the view goes, while the
// host's run loop goes on. The editor must not run on a freed processor meanwhile (the
// sanitizer build reports it), and removing and releasing the view afterwards must leave the
// host window empty and the run loop without the plug-in's handlers.
TEST_P(Vst3EditorRelease, TheEditorNeverOutlivesItsProcessor)
{
    Vst3Desktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "no X server or host window";
    ASSERT_TRUE(vst3Module().isLoaded()) << vst3Module().getError();

    vst3host::PluginInstance plugin(vst3Module());
    ASSERT_TRUE(plugin.isValid()) << plugin.getError();
    ASSERT_TRUE(plugin.startProcessing(48000.0, 512));
    vst3host::ParameterChanges in, out;
    ASSERT_TRUE(plugin.process(in, out));

    auto& frame = desktop.getFrame();
    vst3host::PluginView view(plugin.getController(), frame);
    ASSERT_TRUE(view.isValid());
    ASSERT_TRUE(view.attach(desktop.getWindow().handle()));
    EXPECT_TRUE(frame.runUntil([&] { return desktop.getWindow().showsChildOfSize(325, 454); }, 10s))
        << "the editor did not show in the host window";
    frame.run(whileTheEditorTicks);

    bool removedCleanly = false;

    for (const Step step : GetParam().steps)
    {
        switch (step)
        {
        case Step::endComponent:
            plugin.endComponent();
            break;
        case Step::endController:
            plugin.endController();
            break;
        case Step::runLoop:
            frame.run(whileTheEditorTicks);
            break;
        case Step::removeView:
            removedCleanly = view.remove();
            break;
        case Step::releaseView:
            view.release();
            break;
        }
    }

    frame.run(whileTheEditorTicks);
    EXPECT_TRUE(removedCleanly);
    EXPECT_TRUE(desktop.getWindow().children().empty()) << "the editor stayed in the host window";
    EXPECT_FALSE(frame.hasHandlers()) << "the plug-in left handlers in the host's run loop";
}

INSTANTIATE_TEST_SUITE_P(
    HostOrders, Vst3EditorRelease,
    ::testing::Values(ReleaseOrder{"ViewFirst",
                                   {Step::removeView, Step::releaseView, Step::runLoop,
                                    Step::endController, Step::endComponent}},
                      ReleaseOrder{"ViewRemovedPlugInEndedViewReleased",
                                   {Step::removeView, Step::runLoop, Step::endController,
                                    Step::endComponent, Step::runLoop, Step::releaseView}},
                      ReleaseOrder{"ComponentThenControllerWhileTheViewIsAttached",
                                   {Step::endComponent, Step::runLoop, Step::endController,
                                    Step::runLoop, Step::removeView, Step::releaseView}},
                      ReleaseOrder{"ControllerThenComponentWhileTheViewIsAttached",
                                   {Step::endController, Step::runLoop, Step::endComponent,
                                    Step::runLoop, Step::removeView, Step::releaseView}},
                      ReleaseOrder{"ComponentWhileAttachedControllerAfterTheView",
                                   {Step::endComponent, Step::runLoop, Step::removeView,
                                    Step::releaseView, Step::runLoop, Step::endController}},
                      ReleaseOrder{"ControllerWhileAttachedComponentAfterTheView",
                                   {Step::endController, Step::runLoop, Step::removeView,
                                    Step::releaseView, Step::runLoop, Step::endComponent}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
