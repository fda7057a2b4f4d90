#include "PluginInstance.h"
#include "StompixZR7714AudioProcessor.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr int programBefore = 3;

struct HostileValue
{
    const char* name;
    double value;
    std::optional<int> program; // the program it selects; none: it changes nothing
};

void PrintTo(const HostileValue& hostile, std::ostream* out)
{
    *out << hostile.name;
}

int currentProgramIn(const std::vector<char>& state)
{
    StompixZR7714AudioProcessor reader;
    reader.setStateInformation(state.data(), (int)state.size());
    return reader.getCurrentProgram();
}

bool isNormalised(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

class Vst3ProgramParameter : public ::testing::TestWithParam<HostileValue>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vst3Module().isLoaded()) << vst3Module().getError();
        ASSERT_TRUE(plugin.isValid()) << plugin.getError();
        const auto found = plugin.findParameter(Steinberg::Vst::ParameterInfo::kIsProgramChange);
        ASSERT_TRUE(found.has_value());
        programChange = found->id;
        stepCount = found->stepCount;
        ASSERT_TRUE(plugin.startProcessing(48000.0, 512));
        selectProgram(programBefore);
    }

    void selectProgram(int program)
    {
        plugin.getController().setParamNormalized(programChange,
                                                  (double)program / (double)stepCount);
    }

    // A block with the host's changes; what the plug-in reports goes back to the controller,
    // and each of its values must be a normalised one.
    void processBlock(vst3host::ParameterChanges& in)
    {
        vst3host::ParameterChanges out;
        ASSERT_TRUE(plugin.process(in, out));

        for (const auto& [id, value] : out.lastValues())
        {
            EXPECT_TRUE(isNormalised(value)) << "parameter " << id << " reported as " << value;
            plugin.getController().setParamNormalized(id, value);
        }
    }

    void expectEveryValueNormalised()
    {
        auto& controller = plugin.getController();

        for (Steinberg::int32 i = 0; i < controller.getParameterCount(); ++i)
        {
            Steinberg::Vst::ParameterInfo info{};
            ASSERT_EQ(controller.getParameterInfo(i, info), Steinberg::kResultOk);
            const double value = controller.getParamNormalized(info.id);
            EXPECT_TRUE(isNormalised(value)) << "parameter " << info.id << " is " << value;
        }
    }

    vst3host::PluginInstance plugin{vst3Module()};
    Steinberg::Vst::ParamID programChange = 0;
    Steinberg::int32 stepCount = 0;
};
} // namespace

// A host's value for the program-change parameter, through process() and then through the
// controller. Through process() it changes no program (the controller is where a VST3 host
// changes programs). Through the controller, a value that is not a number changes nothing, and
// any other is taken within 0..1 before it names a program. Neither the controller nor what the
// plug-in reports from process() ever holds a value outside 0..1 (the sanitizer build also checks
// the conversion to a program number).
TEST_P(Vst3ProgramParameter, TakesOnlyValuesWithinZeroAndOne)
{
    const HostileValue& hostile = GetParam();
    vst3host::ParameterChanges fromHost;
    fromHost.add(programChange, hostile.value);
    processBlock(fromHost);

    vst3host::ParameterChanges none;
    processBlock(none);
    expectEveryValueNormalised();
    EXPECT_EQ(currentProgramIn(plugin.getState()), programBefore);

    auto& controller = plugin.getController();
    controller.setParamNormalized(programChange, hostile.value);
    EXPECT_EQ(controller.getParamNormalized(programChange),
              hostile.program ? std::clamp(hostile.value, 0.0, 1.0)
                              : (double)programBefore / (double)stepCount);

    processBlock(none);
    processBlock(none);
    expectEveryValueNormalised();
    EXPECT_EQ(currentProgramIn(plugin.getState()), hostile.program.value_or(programBefore));
}

INSTANTIATE_TEST_SUITE_P(
    HostileValues, Vst3ProgramParameter,
    ::testing::Values(HostileValue{"NaN", std::numeric_limits<double>::quiet_NaN(), {}},
                      HostileValue{"PlusInfinity", std::numeric_limits<double>::infinity(), {}},
                      HostileValue{"MinusInfinity", -std::numeric_limits<double>::infinity(), {}},
                      HostileValue{"Huge", 1.0e30, 11}, HostileValue{"HugeNegative", -1.0e30, 0},
                      HostileValue{"AboveOne", 1.5, 11}, HostileValue{"BelowZero", -0.25, 0},
                      HostileValue{"Half", 0.5, 6}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
