/*
 * Typed tests put each phaser model (Phaser45, Phaser90, Phaser100) through the same checks of its
 * parameter frame: the nine-entry parameter table, how setParameter stores a raw value and its
 * transform in the PhaserState from getState, how Rate and RateSync map to the oscillator
 * frequency, the bypass fade states, negative counts, and processBlock under different inputs-used
 * settings. Most tests build a model with the prepare and defaults helpers, change a value with
 * setParameter followed by calcParameter, then read the result from getState or getOsc. One plain
 * test counts the action messages sent when StereoOn changes with one input.
 */
#include "PhaserTestSupport.h"
#include "TempoDivision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PhaserTest;

namespace
{
// Empty fixture: the type parameter alone selects which model each typed test builds.
template <typename Model> class ModelFrame : public ::testing::Test
{
};
using ModelTypes = ::testing::Types<Phaser45, Phaser90, Phaser100>;
TYPED_TEST_SUITE(ModelFrame, ModelTypes, );

// Quiet NaN, passed to setParameter and setBpm to check that NaN is treated as off or out of
// range.
const float notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

TYPED_TEST(ModelFrame, ParameterTable)
{
    // Each row pairs an index with its expected name and default; the last three rows are
    // out-of-range indices, which must give an empty name and a default of 0.
    const struct
    {
        int index;
        const char* name;
        float defaultValue;
    } rows[] = {{0, "Bypass", 1.0f},    {1, "Rate", 0.5f},     {2, "RateSync", 0.5f},
                {3, "DepthType", 0.5f}, {4, "Feedback", 0.5f}, {5, "Mix", 0.5f},
                {6, "Level", 0.5f},     {7, "StereoOn", 1.0f}, {8, "SyncOn", 0.0f},
                {9, "", 0.0f},          {-1, "", 0.0f},        {1 << 30, "", 0.0f}};
    TypeParam model;
    EXPECT_EQ(model.getParameterNum(), 9);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.index);
        EXPECT_STREQ(model.getParameterName(row.index), row.name);
        EXPECT_EQ(model.getDefaultParameter(row.index), row.defaultValue);
        // getParameter is checked only for valid indices, so this test makes no claim about what
        // it returns out of range.
        if (row.index >= 0 && row.index < 9)
        {
            EXPECT_EQ(model.getParameter(row.index), row.defaultValue);
        }
    }
}

TYPED_TEST(ModelFrame, StoresTheRawValueAndItsTransform)
{
    TypeParam model;
    // These values make each transform visible: Bypass 0 disengages, DepthType 0 gives depth 0.5,
    // Level 0.5 gives level 1.0, StereoOn 0 is off and SyncOn 0.3 is on because any value above 0
    // counts; Rate, RateSync, Feedback and Mix are stored as given.
    const float raw[] = {0.0f, 0.123f, 0.25f, 0.0f, 0.7f, 0.9f, 0.5f, 0.0f, 0.3f};
    for (int i = 0; i < 9; ++i)
        model.setParameter(i, raw[i]);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(model.getParameter(i), raw[i]) << i;
    // getAllParameters exposes the same stored array; index 4 is Feedback.
    EXPECT_EQ(model.getAllParameters()[4], 0.7f);

    const PhaserState& s = model.getState();
    EXPECT_FALSE(s.engaged);
    EXPECT_EQ(s.rate, 0.123f);
    EXPECT_EQ(s.rateSync, 0.25f);
    EXPECT_EQ(s.depth, 0.5f);
    EXPECT_EQ(s.feedback, 0.7f);
    EXPECT_EQ(s.mix, 0.9f);
    EXPECT_EQ(s.level, 1.0f);
    EXPECT_FALSE(s.stereoOn);
    EXPECT_TRUE(s.syncOn);

    // Strict comparisons with 0: NaN is off. Out-of-range indices store nothing.
    model.setParameter(8, notANumber);
    EXPECT_FALSE(model.getState().syncOn);
    // Indices 9 and -1 must be ignored by both setParameter and calcParameter.
    model.setParameter(9, 5.0f);
    model.setParameter(-1, 5.0f);
    model.calcParameter(9);
    model.calcParameter(-1);
    // Only indices 0 to 7 are rechecked, because index 8 was just set to NaN.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(model.getParameter(i), raw[i]) << i;
}

TYPED_TEST(ModelFrame, FreeRateMapping)
{
    const struct
    {
        float rate;
        float hz;
    } cases[] = {{0.0f, 0.01f}, {0.5f, 2.0f}, {1.0f, 20.0f}, {-1.0f, 0.01f}, {notANumber, 0.01f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rate);
        TypeParam model;
        auto values = defaults();
        values[1] = c.rate;
        prepare(model, 44100.0f, values);
        // The tolerance is relative: one part per million of the expected frequency.
        EXPECT_NEAR(model.getOsc().getFreq(), c.hz, c.hz * 1e-6f);
    }
}

TYPED_TEST(ModelFrame, TempoTableRowsAndTheirBounds)
{
    // Beats per LFO cycle for each of the 19 tempo rows, from 32 beats at row 0 to 0.083 at row
    // 18.
    const float beats[19] = {32.0f, 16.0f,   8.0f,    4.0f,   3.0f,  2.0f,   1.333f,
                             1.5f,  1.0f,    0.6665f, 0.75f,  0.5f,  0.333f, 0.375f,
                             0.25f, 0.1665f, 0.1875f, 0.125f, 0.083f};
    ASSERT_EQ(TempoDivision::count, 19);
    TypeParam model;
    auto values = defaults();
    // SyncOn is on, so RateSync rather than Rate sets the frequency.
    values[8] = 1.0f;
    // At 90 bpm a beat lasts 2/3 s, so row 0 (32 beats) cycles at 1/(0.6667 * 32) ≈ 0.047 Hz.
    prepare(model, 48000.0f, values, 90.0f);
    // Each call depends on calcParameter(2) recomputing the oscillator frequency at once, with no
    // block processed.
    const auto hzFor = [&](float rateSync)
    {
        model.setParameter(2, rateSync);
        model.calcParameter(2);
        return model.getOsc().getFreq();
    };
    const auto expectedHz = [](float beatsPerCycle)
    { return 1.0f / ((60.0f / 90.0f) * beatsPerCycle); };
    EXPECT_EQ(hzFor(0.0f), expectedHz(32.0f));
    // RateSync at or below 0, negative values included, selects row 0.
    EXPECT_EQ(hzFor(-3.0f), expectedHz(32.0f));
    for (int step = 1; step < 19; ++step)
    {
        SCOPED_TRACE(step);
        // Row step covers RateSync in ((step-1)/18, step/18]. For example, step 9 covers (0.444,
        // 0.5]: a value just above 0.444, the midpoint 0.472 and 0.5 all select 0.6665 beats.
        const float bound = static_cast<float>(step - 1) / 18.0f;
        EXPECT_EQ(hzFor(std::nextafter(bound, 2.0f)), expectedHz(beats[step]));
        EXPECT_EQ(hzFor((static_cast<float>(step) - 0.5f) / 18.0f), expectedHz(beats[step]));
        // Row 18's upper bound is 1.0, which is checked separately below.
        if (step < 18)
        {
            EXPECT_EQ(hzFor(static_cast<float>(step) / 18.0f), expectedHz(beats[step]));
        }
    }
    // 1.0 and NaN both select the last row.
    EXPECT_EQ(hzFor(1.0f), expectedHz(0.083f));
    EXPECT_EQ(hzFor(notANumber), expectedHz(0.083f));

    // RateSync 0.5 at 120 bpm: the 1/4 triplet row.
    model.setBpm(120.0f);
    // At 120 bpm a beat lasts 0.5 s, and 0.5 is the upper bound of row 9, so the frequency is
    // 1/(0.5 * 0.6665) ≈ 3.0 Hz.
    EXPECT_EQ(hzFor(0.5f), 1.0f / (0.5f * 0.6665f));
}

TYPED_TEST(ModelFrame, SyncedRateFollowsATempoChangeAtTheNextBlock)
{
    TypeParam model;
    auto values = defaults();
    values[8] = 1.0f;
    prepare(model, 48000.0f, values, 120.0f);
    float block[64] = {};
    model.process(block, 64);
    const float at120 = model.getOsc().getFreq();
    model.setBpm(60.0f);
    // setBpm alone leaves the frequency as it was; the new tempo is applied when the next block is
    // processed.
    EXPECT_EQ(model.getOsc().getFreq(), at120);
    model.process(block, 64);
    // Halving the tempo doubles the beat length, so the frequency halves.
    EXPECT_EQ(model.getOsc().getFreq(), at120 / 2.0f);

    // Tempos that give no rate fall back to the slowest one.
    for (float tempo : {0.0f, -120.0f, notANumber})
    {
        model.setBpm(tempo);
        model.process(block, 64);
        // 0.01 Hz is the same floor the free rate uses for bad input.
        EXPECT_EQ(model.getOsc().getFreq(), 0.01f) << tempo;
    }
}

TYPED_TEST(ModelFrame, BypassFadesOutToDryAndStandsStill)
{
    // At 32 kHz the fade is 1024 samples; the comparison uses the gain before the step, so the
    // state changes on sample 1025.
    TypeParam model, reference;
    prepare(model, 32000.0f, defaults());
    // State 2 is fully wet with Bypass at its default 1; Bypass 0 then starts state 3, the fade
    // out.
    EXPECT_EQ(model.getState().bypassState, 2);
    model.setParameter(0, 0.0f);
    model.calcParameter(0);
    EXPECT_EQ(model.getState().bypassState, 3);

    auto input = noise(1024, 7);
    auto output = input;
    model.process(output.data(), 1024);
    // After 1024 samples the gains have reached dry 1 and wet 0, yet the state is still 3, because
    // the check looks at the gain before each step.
    EXPECT_EQ(model.getState().bypassState, 3);
    EXPECT_EQ(model.getState().fadeDryGain, 1.0f);
    EXPECT_EQ(model.getState().fadeWetGain, 0.0f);
    // Sample 1000 falls inside the fade, so it still carries some wet signal.
    EXPECT_NE(output[1000], input[1000]);

    auto second = noise(1024, 8);
    auto secondOut = second;
    model.process(secondOut.data(), 1024);
    // The first sample of the next block moves to state 0, and the whole block passes through
    // unchanged.
    EXPECT_EQ(model.getState().bypassState, 0);
    EXPECT_TRUE(sameBits(secondOut, second));

    const double position = model.getOsc().getPosition();
    auto third = noise(512, 9);
    auto thirdOut = third;
    model.process(thirdOut.data(), 512);
    EXPECT_TRUE(sameBits(thirdOut, third));
    // In state 0 the oscillator position does not advance, so the LFO stands still while bypassed.
    EXPECT_EQ(model.getOsc().getPosition(), position);
}

TYPED_TEST(ModelFrame, BypassFadeStatesAndReversal)
{
    TypeParam model;
    auto values = defaults();
    values[0] = 0.0f;
    prepare(model, 32000.0f, values);
    EXPECT_EQ(model.getState().bypassState, 0);
    EXPECT_EQ(model.getState().fadeDryGain, 1.0f);

    model.setParameter(0, 1.0f);
    model.calcParameter(0);
    EXPECT_EQ(model.getState().bypassState, 1);
    float block[256] = {};
    model.process(block, 256);
    // At 32 kHz the fade moves the wet gain by 1/1024 per sample, so 256 samples give 0.25 wet and
    // 0.75 dry.
    EXPECT_EQ(model.getState().fadeWetGain, 0.25f);
    EXPECT_EQ(model.getState().fadeDryGain, 0.75f);

    // Reversing mid-fade starts from where the fade in stopped.
    model.setParameter(0, 0.0f);
    model.calcParameter(0);
    EXPECT_EQ(model.getState().bypassState, 3);
    EXPECT_EQ(model.getState().fadeWetGain, 0.25f);
    model.process(block, 128);
    // The fade out counts down from 0.25 at the same rate, so 128 samples take the wet gain to
    // 0.125.
    EXPECT_EQ(model.getState().fadeWetGain, 0.125f);
    EXPECT_EQ(model.getState().fadeDryGain, 0.875f);

    model.setParameter(0, 1.0f);
    model.calcParameter(0);
    // The remaining 0.875 * 1024 = 896 samples are fewer than the 2048 processed here, so the fade
    // ends in state 2.
    for (int i = 0; i < 8; ++i)
        model.process(block, 256);
    EXPECT_EQ(model.getState().bypassState, 2);
    EXPECT_EQ(model.getState().fadeWetGain, 1.0f);
    EXPECT_EQ(model.getState().fadeDryGain, 0.0f);

    // forceCalcParams sets the end states directly.
    model.setParameter(0, 0.0f);
    model.forceCalcParams();
    EXPECT_EQ(model.getState().bypassState, 0);
}

TYPED_TEST(ModelFrame, DepthAndLevelTransforms)
{
    TypeParam model;
    // These transforms take effect inside setParameter itself, with no prepare or calcParameter.
    model.setParameter(6, 0.5f);
    EXPECT_EQ(model.getState().level, 1.0f);
    model.setParameter(3, 0.0f);
    EXPECT_EQ(model.getState().depth, 0.5f);
    model.setParameter(3, 1.0f);
    EXPECT_EQ(model.getState().depth, 1.0f);
    model.setParameter(0, 0.0f);
    EXPECT_FALSE(model.getState().engaged);
}

TYPED_TEST(ModelFrame, TheSweepStaysInsideTheStableRangeFrom44100HzUp)
{
    // Where the coefficient never needs clamping, the output is the plain chain's.
    for (float rate : {44100.0f, 48000.0f, 96000.0f, 192000.0f, 384000.0f})
        for (int step = 0; step <= 20; ++step)
        {
            TypeParam model;
            auto values = defaults();
            values[3] = static_cast<float>(step) / 20.0f;
            prepare(model, rate, values);
            const PhaserState& s = model.getState();
            // coefMin - coefRange and coefMin + coefRange are the sweep's two extremes; both must
            // stay inside (-0.999, 0.999) for each DepthType step from 0 to 1 in 0.05 steps, at
            // every rate listed.
            EXPECT_GT(s.coefMin - s.coefRange, -0.999f) << rate << " " << step;
            EXPECT_LT(s.coefRange + s.coefMin, 0.999f) << rate << " " << step;
        }
}

TYPED_TEST(ModelFrame, NegativeCountsDoNothing)
{
    TypeParam model, twin;
    prepare(model, 48000.0f, defaults());
    prepare(twin, 48000.0f, defaults());
    float left[4] = {0.1f, 0.2f, 0.3f, 0.4f}, right[4] = {0.4f, 0.3f, 0.2f, 0.1f};
    model.process(left, -4);
    model.process(left, right, -4);
    model.processBlock(left, right, -4);
    // A negative expected frame size is ignored, so the value stays at 16384.
    model.setExpectedSampleFrame(-1);
    EXPECT_EQ(model.getExpectedSampleFrame(), 16384);
    EXPECT_EQ(left[0], 0.1f);
    EXPECT_EQ(right[0], 0.4f);

    auto a = noise(300, 3), b = a;
    model.process(a.data(), 300);
    twin.process(b.data(), 300);
    // The twin never received the negative calls, so matching output shows those calls changed no
    // state.
    EXPECT_TRUE(sameBits(a, b));
}

TYPED_TEST(ModelFrame, ProcessBlockByInputsUsed)
{
    const auto input = noise(512, 11);
    for (bool stereoOn : {true, false})
    {
        SCOPED_TRACE(stereoOn);
        auto values = defaults();
        values[7] = stereoOn ? 1.0f : 0.0f;
        TypeParam blockModel, plain;
        prepare(blockModel, 44100.0f, values);
        prepare(plain, 44100.0f, values);

        auto in = input;
        std::vector<float> out(512, 0.0f);
        // With the default inputs used, processBlock reads the first buffer and writes the second.
        // With StereoOn, the first buffer keeps the left output and the second receives the right;
        // without it, both hold the mono output.
        blockModel.processBlock(in.data(), out.data(), 512);

        auto left = input, right = input;
        if (stereoOn)
        {
            plain.process(left.data(), right.data(), 512);
            EXPECT_TRUE(sameBits(in, left));
            EXPECT_TRUE(sameBits(out, right));
            // The right output differs from the input, so the stereo path really produced a
            // separate channel.
            EXPECT_FALSE(sameBits(out, in));
        }
        else
        {
            plain.process(left.data(), 512);
            EXPECT_TRUE(sameBits(in, left));
            EXPECT_TRUE(sameBits(out, left));
        }
    }

    // Two inputs: stereo on the two buffers. Any other count: nothing.
    TypeParam stereo, other;
    prepare(stereo, 44100.0f, defaults());
    prepare(other, 44100.0f, defaults());
    // With two inputs, both buffers are processed in place as a stereo pair; with three,
    // processBlock must leave both untouched.
    stereo.setInputsUsed(2);
    other.setInputsUsed(3);
    auto l = input, r = noise(512, 12);
    const auto rightIn = r;
    stereo.processBlock(l.data(), r.data(), 512);
    EXPECT_FALSE(sameBits(r, rightIn));
    auto untouchedL = input, untouchedR = rightIn;
    other.processBlock(untouchedL.data(), untouchedR.data(), 512);
    EXPECT_TRUE(sameBits(untouchedL, input));
    EXPECT_TRUE(sameBits(untouchedR, rightIn));
}

namespace
{
// Collects every action message, so the count can be taken after the dispatch loop has run.
class CountingListener final : public juce::ActionListener
{
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};
} // namespace

TEST(ModelFrame, AnnouncesAChangeOfTheStereoStateWithOneInput)
{
    // The messages are delivered on the message loop, which can run only once per process:
    // the calls are made first and the count is taken after one run. The announcement is
    // shared by the three models.
    CountingListener listener;
    Phaser90 model;
    model.addActionListener(&listener);
    model.setParameter(7, 1.0f);
    model.forceCalcParams();     // no change from construction: nothing
    model.setParameter(7, 0.0f); // first message
    model.setParameter(7, 0.0f); // unchanged: nothing
    // With two inputs nothing is sent, and the announced state becomes the opposite of the
    // active one, so the next change with one input is announced even though it is a return.
    model.setInputsUsed(2);
    model.setParameter(7, 1.0f);
    model.setInputsUsed(1);
    model.setParameter(7, 0.0f); // second message

    // This callback is queued after the messages, so the loop delivers them before it stops and
    // runDispatchLoop returns.
    juce::MessageManager::callAsync([]
                                    { juce::MessageManager::getInstance()->stopDispatchLoop(); });
    juce::MessageManager::getInstance()->runDispatchLoop();
    model.removeActionListener(&listener);

    ASSERT_EQ(listener.messages.size(), 2);
    EXPECT_EQ(listener.messages[0], "ModuleViewController arrangeModelInputsOutputs");
    EXPECT_EQ(listener.messages[1], "ModuleViewController arrangeModelInputsOutputs");
}
