/*
 * Typed tests check both triangle wavetable LFO classes: their 1024-entry tables A and B, the
 * per-sample increment derived from frequency and sample rate, the linear glide of the increment
 * toward a new target, interpolation across the table's end, and a read position that stays in [0,
 * 1024) for any input. startAt sets the order most tests rely on: sample rate, reset, frequency,
 * calc to set the target increment, then forceCalcParams to jump the increment to it. The last
 * test runs a plain restatement of the arithmetic beside each class and requires identical bits on
 * every sample.
 */
#include "WavetablePhaserTriOsc.h"
#include "WavetablePhaserTriOsc90.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
template <typename Osc> class Oscillator : public ::testing::Test
{
};
using OscillatorTypes = ::testing::Types<WavetablePhaserTriOsc, WavetablePhaserTriOsc90>;
TYPED_TEST_SUITE(Oscillator, OscillatorTypes, );

template <typename Osc> void startAt(Osc& osc, float sampleRate, float hz)
{
    osc.setSampleRate(sampleRate);
    osc.reset();
    osc.setFrequency(hz);
    osc.calc();
    osc.forceCalcParams();
}
} // namespace

TYPED_TEST(Oscillator, TablesRunFromMinusOneToOneAndBIsAHalfCycleLater)
{
    TypeParam osc;
    EXPECT_EQ(osc.getTableA(0), -1.0f);
    EXPECT_EQ(osc.getTableA(512), 1.0f);
    EXPECT_EQ(osc.getTableB(0), 1.0f);
    EXPECT_EQ(osc.getTableB(512), -1.0f);
    // Table B equals table A shifted by 512 entries, half of the 1024-entry cycle.
    for (int i = 0; i < 1024; ++i)
    {
        EXPECT_EQ(osc.getTableB(i), osc.getTableA((i + 512) % 1024)) << i;
        EXPECT_GE(osc.getTableA(i), -1.0f);
        EXPECT_LE(osc.getTableA(i), 1.0f);
    }
}

TEST(Oscillator, TheBendDiffersBetweenTheTwoClasses)
{
    // A quarter cycle up, the log bend has already passed the straight line's midpoint; the
    // stronger bend of the first class further so.
    const WavetablePhaserTriOsc strong;
    const WavetablePhaserTriOsc90 gentle;
    const float tri = 0.5f;
    // Both classes bend a linear triangle value tri through log(tri*k + 1)/log(k + 1), rescaled to
    // -1..1. At index 256, tri is 0.5, and k = 4.445 bends further than k = 1.2313356, so it gives
    // the larger value.
    EXPECT_EQ(strong.getTableA(256), (logf(tri * 4.445f + 1.0f) / logf(5.445f)) * 2.0f - 1.0f);
    EXPECT_EQ(gentle.getTableA(256),
              (logf(tri * 1.2313356f + 1.0f) / logf(2.2313356f)) * 2.0f - 1.0f);
    EXPECT_GT(strong.getTableA(256), gentle.getTableA(256));
    EXPECT_GT(gentle.getTableA(256), 0.0f);
}

TYPED_TEST(Oscillator, IncrementIsFrequencyTimes1024OverTheRate)
{
    TypeParam osc;
    osc.setSampleRate(44100.0f);
    osc.setFrequency(2.0f);
    osc.calc();
    // At 44.1 kHz, 2 Hz is 2048/44100 ≈ 0.0464 table positions per sample.
    EXPECT_EQ(osc.getTargetIncrement(), 2.0f * 1024.0f / 44100.0f);
    // calc sets only the target; the increment stays 0 until forceCalcParams or a glide moves it.
    EXPECT_EQ(osc.getIncrement(), 0.0f);
    osc.forceCalcParams();
    EXPECT_EQ(osc.getIncrement(), osc.getTargetIncrement());

    double position = osc.getPosition();
    for (int i = 0; i < 10; ++i)
    {
        osc.getOscSignal();
        // Each read advances the position by exactly the increment, with the addition done in
        // double.
        EXPECT_EQ(osc.getPosition(), static_cast<double>(osc.getIncrement()) + position);
        position = osc.getPosition();
    }
}

TYPED_TEST(Oscillator, ANewTargetIsReachedAfterTheRampLength)
{
    TypeParam osc;
    startAt(osc, 48000.0f, 1.0f);
    osc.setFrequency(3.0f);
    osc.calc();
    const float target = osc.getTargetIncrement();
    // Here the glide reaches its target on the 2048th sample: after 2047 the increment is still
    // short, and after 2048 it arrives within float rounding.
    for (int i = 0; i < 2047; ++i)
        osc.getOscSignal();
    EXPECT_LT(osc.getIncrement(), target * 0.9999f);
    osc.getOscSignal();
    EXPECT_NEAR(osc.getIncrement(), target, target * 1e-4f); // 2048 float additions
    const float settled = osc.getIncrement();
    for (int i = 0; i < 100; ++i)
        osc.getOscSignal();
    // Once the ramp has ended, the increment stops changing.
    EXPECT_EQ(osc.getIncrement(), settled);
}

TYPED_TEST(Oscillator, InterpolatesAcrossTheTableEnd)
{
    // Advance to 1023.5 with an increment of exactly 0.5 positions per sample.
    TypeParam osc;
    // A 1024 Hz rate and a 0.5 Hz LFO give an increment of 0.5, so 2047 reads put the position at
    // 1023.5.
    startAt(osc, 1024.0f, 0.5f);
    for (int i = 0; i < 2047; ++i)
        osc.getOscSignal();
    ASSERT_EQ(osc.getPosition(), 1023.5f);
    float a = 0.0f, b = 0.0f;
    osc.getOscSignal(a, b);
    // Between index 1023 and the wrap to 0, the fraction 0.5 weights both ends equally; the
    // position then wraps to exactly 0.
    EXPECT_EQ(a, 0.5f * osc.getTableA(0) + 0.5f * osc.getTableA(1023));
    EXPECT_EQ(b, 0.5f * osc.getTableB(0) + 0.5f * osc.getTableB(1023));
    EXPECT_EQ(osc.getPosition(), 0.0f);
}

TYPED_TEST(Oscillator, AmplitudeAndPhaseAreStoredOnly)
{
    TypeParam plain, changed;
    startAt(plain, 44100.0f, 5.0f);
    startAt(changed, 44100.0f, 5.0f);
    changed.setAmplitude(0.0f);
    changed.setPhase(0.25f);
    EXPECT_EQ(changed.getAmplitude(), 0.0f);
    EXPECT_EQ(changed.getPhase(), 0.25f);
    // The signals stay identical for 1000 samples, so neither amplitude nor phase feeds into
    // getOscSignal.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(plain.getOscSignal(), changed.getOscSignal()) << i;
}

TYPED_TEST(Oscillator, ThePositionNeverLeavesTheTable)
{
    // A frequency of many periods per sample, negative or unordered increments: every read
    // stays inside the table and the output stays within the table's range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float sampleRate;
        float hz;
    } cases[] = {{44100.0f, 44100.0f}, {44100.0f, 3.0e6f}, {8000.0f, 1.0e30f}, {44100.0f, inf},
                 {44100.0f, nan},      {-44100.0f, 2.0f},  {nan, 2.0f},        {0.0f, 2.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, LFO " << c.hz);
        TypeParam osc;
        startAt(osc, c.sampleRate, c.hz);
        // A new 1 Hz target then starts a glide from that extreme increment, so the ramp is
        // exercised too.
        osc.setFrequency(1.0f);
        osc.calc();
        for (int i = 0; i < 5000; ++i)
        {
            float a = 0.0f, b = 0.0f;
            osc.getOscSignal(a, b);
            ASSERT_GE(osc.getPosition(), 0.0f);
            ASSERT_LT(osc.getPosition(), 1024.0f);
            ASSERT_TRUE(a >= -1.0f && a <= 1.0f) << a;
            ASSERT_TRUE(b >= -1.0f && b <= 1.0f) << b;
        }
    }
}

namespace
{
// The oscillator written out plainly: a 32-bit increment gliding to its target, a 64-bit read
// position, the fraction taken in 64 bits and the interpolation in 32.
template <typename Osc> struct PlainOscillator
{
    // Only the tables of the oscillator under test are read; that object must outlive this one.
    const Osc& tables;
    float targetIncrement = 0.0f;
    float lastTargetIncrement = 0.0f;
    float increment = 0.0f;
    float rampStep = 0.0f;
    float rampLengthInv = 0.0f;
    int rampLength = 0;
    int rampCounter = 0;
    double position = 0.0;

    void next(float& a, float& b)
    {
        // A changed target restarts the ramp: the step is the remaining distance times
        // rampLengthInv, and the counter goes back to 0.
        if (targetIncrement != lastTargetIncrement)
        {
            rampStep = (targetIncrement - increment) * rampLengthInv;
            rampCounter = 0;
            lastTargetIncrement = targetIncrement;
        }
        // The increment moves before the read, so the very first sample after a new target already
        // uses one step.
        if (rampCounter < rampLength)
        {
            rampCounter += 1;
            increment = rampStep + increment;
        }
        const int i = static_cast<int>(std::floor(position));
        // The fraction is taken in double and then narrowed to float; the interpolation itself is
        // done in float.
        const float frac = static_cast<float>(position - static_cast<double>(i));
        // Index 1023 interpolates toward index 0.
        const int next = i < 1023 ? i + 1 : 0;
        a = frac * tables.getTableA(next) + (1.0f - frac) * tables.getTableA(i);
        b = frac * tables.getTableB(next) + (1.0f - frac) * tables.getTableB(i);
        position = static_cast<double>(increment) + position;
        if (position >= 1024.0)
            position -= 1024.0;
    }
};
} // namespace

TYPED_TEST(Oscillator, FollowsItsArithmeticBitForBitThroughSlowSweepsAndGlides)
{
    // Slow sweeps at high rates, where a coarser position parts from this arithmetic, and fast
    // ones that pass the table's end many times; each run glides to a second rate halfway.
    const struct
    {
        float sampleRate, hz, laterHz;
        int samples;
    } runs[] = {{768000.0f, 0.01f, 0.0104166670f, 2000000},
                {192000.0f, 0.0104166670f, 0.01f, 2000000},
                {48000.0f, 20.0f, 0.01f, 200000},
                {44100.0f, 2.0f, 7.5f, 200000}};
    for (const auto& run : runs)
    {
        SCOPED_TRACE(testing::Message() << run.hz << " Hz then " << run.laterHz << " Hz at "
                                        << run.sampleRate << " Hz");
        TypeParam osc;
        startAt(osc, run.sampleRate, run.hz);
        PlainOscillator<TypeParam> plain{osc};
        // The plain copy starts settled at the first rate's increment, with the counter at
        // rampLength, so no ramp runs until the glide.
        plain.targetIncrement = plain.lastTargetIncrement = plain.increment =
            run.hz * 1024.0f / run.sampleRate;
        plain.rampLength = plain.rampCounter = osc.getRampLength();
        plain.rampLengthInv = 1.0f / static_cast<float>(plain.rampLength);
        const int glideAt = run.samples / 2;
        for (int n = 0; n < run.samples; ++n)
        {
            if (n == glideAt)
            {
                osc.setFrequency(run.laterHz);
                osc.calc();
                plain.targetIncrement = run.laterHz * 1024.0f / run.sampleRate;
            }
            float a = 0.0f, b = 0.0f, plainA = 0.0f, plainB = 0.0f;
            osc.getOscSignal(a, b);
            plain.next(plainA, plainB);
            // Both outputs and the position must match exactly on each sample, so any change in
            // precision or in the order of operations fails here.
            ASSERT_EQ(a, plainA) << "sample " << n;
            ASSERT_EQ(b, plainB) << "sample " << n;
            ASSERT_EQ(osc.getPosition(), plain.position) << "sample " << n;
        }
    }
}
