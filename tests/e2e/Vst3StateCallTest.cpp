#include "PluginInstance.h"
#include "PluginView.h"
#include "StompixZR7714AudioProcessor.h"
#include "Vst3Desktop.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr int restoredProgram = 5;

// A state in which the program in use holds values other than the defaults (as the state
// keeps them: the switches and steps as steps).
std::vector<char> editedState()
{
    StompixZR7714AudioProcessor processor;
    processor.setCurrentProgram(restoredProgram);

    for (int k = 0; k < kNumParameters; ++k)
        processor.setParameter(k, 0.1f + 0.08f * (float)k);

    juce::MemoryBlock block;
    processor.getStateInformation(block);
    const auto* bytes = static_cast<const char*>(block.getData());
    return {bytes, bytes + block.getSize()};
}

struct StateCallCase
{
    const char* name;
    // With the editor open, the host's thread is the plug-in's message thread (it runs the run
    // loop); without, the framework runs a message thread of its own.
    bool editorOpen;
};

void PrintTo(const StateCallCase& stateCase, std::ostream* out)
{
    *out << stateCase.name;
}

bool hasValuesChangedRestart(const std::vector<Steinberg::int32>& restarts)
{
    return std::any_of(restarts.begin(), restarts.end(),
                       [](Steinberg::int32 flags)
                       { return (flags & Steinberg::Vst::kParamValuesChanged) != 0; });
}

class Vst3StateCall : public ::testing::TestWithParam<StateCallCase>
{
};
} // namespace

// Some hosts hold a lock around the state calls they make into the plug-in (setState,
// setComponentState) that their component handler takes again: a call back into the handler
// from inside would wait for good (Ardour 7.3 loading a preset of its own). The bare host's
// setState fails on such a call. The controller's values must be the restored ones when the
// call returns, and the host must still hear that they changed, from the plug-in's message
// thread afterwards.
TEST_P(Vst3StateCall, NoCallBackIntoTheHostFromInsideAStateCall)
{
    std::unique_ptr<Vst3Desktop> desktop;

    if (GetParam().editorOpen)
    {
        desktop = std::make_unique<Vst3Desktop>();
        ASSERT_TRUE(desktop->isReady()) << "no X server or host window";
    }

    ASSERT_TRUE(vst3Module().isLoaded()) << vst3Module().getError();
    vst3host::PluginInstance plugin(vst3Module());
    ASSERT_TRUE(plugin.isValid()) << plugin.getError();
    ASSERT_TRUE(plugin.startProcessing(48000.0, 512));

    std::unique_ptr<vst3host::PluginView> view;

    if (desktop != nullptr)
    {
        view = std::make_unique<vst3host::PluginView>(plugin.getController(), desktop->getFrame());
        ASSERT_TRUE(view->attach(desktop->getWindow().handle()));
        desktop->getFrame().run(200ms);
    }

    const auto& handler = plugin.getHandler();
    const auto restartsBefore = handler.getRestarts().size();
    const auto state = editedState();

    EXPECT_TRUE(plugin.setState(state));
    EXPECT_TRUE(plugin.setControllerState(state));

    for (const auto& call : handler.getCallsFromStateCalls())
        ADD_FAILURE() << call;

    auto& controller = plugin.getController();
    StompixZR7714AudioProcessor reader;
    reader.setStateInformation(state.data(), (int)state.size());

    for (int k = 0; k < kNumParameters; ++k)
        EXPECT_EQ((float)controller.getParamNormalized((Steinberg::Vst::ParamID)k),
                  reader.getParameter(k))
            << "parameter " << k;

    const auto programChange =
        plugin.findParameter(Steinberg::Vst::ParameterInfo::kIsProgramChange);
    ASSERT_TRUE(programChange.has_value());
    EXPECT_EQ(controller.normalizedParamToPlain(programChange->id,
                                                controller.getParamNormalized(programChange->id)),
              (double)restoredProgram);

    const auto restarted = [&]
    {
        const auto restarts = handler.getRestarts();
        return hasValuesChangedRestart({restarts.begin() + (long)restartsBefore, restarts.end()});
    };

    if (desktop != nullptr)
    {
        EXPECT_TRUE(desktop->getFrame().runUntil(restarted, 10s))
            << "the host never heard that the values changed";
    }
    else
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;

        while (!restarted() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);

        EXPECT_TRUE(restarted()) << "the host never heard that the values changed";
    }
}

INSTANTIATE_TEST_SUITE_P(HostThreads, Vst3StateCall,
                         ::testing::Values(StateCallCase{"EditorClosed", false},
                                           StateCallCase{"EditorOpen", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
