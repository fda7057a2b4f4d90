#include "PhaserTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace PhaserTest;

namespace
{
template <typename Model> class SweepRate : public ::testing::Test
{
};
using ModelTypes = ::testing::Types<Phaser45, Phaser90, Phaser100>;
TYPED_TEST_SUITE(SweepRate, ModelTypes, );

// The slowest sweeps a user can set: the free rate at its floor of 0.01 Hz, and the longest
// note value (32 beats) at a slow tempo.
struct SlowSweep
{
    const char* name;
    float syncOn;
    float rate;
    float rateSync;
    float tempo;
    double periodSeconds;
};
constexpr SlowSweep slowSweeps[] = {{"free rate 0 (0.01 Hz)", 0.0f, 0.0f, 0.5f, 120.0f, 100.0},
                                    {"sync 8/1 at 20 BPM", 1.0f, 0.5f, 0.0f, 20.0f, 96.0}};

constexpr float sampleRates[] = {44100.0f, 48000.0f, 96000.0f, 192000.0f, 384000.0f, 768000.0f};
} // namespace

// After a reset the LFO starts at the table's beginning: it passes the table's middle after half
// a cycle and its end after a whole one. Measured on the read position between short blocks,
// which must move in every block.
TYPED_TEST(SweepRate, SlowSweepsKeepTheirPeriodAtEverySampleRate)
{
    constexpr int block = 512;
    std::vector<float> silence(block);
    for (const float sampleRate : sampleRates)
        for (const auto& sweep : slowSweeps)
        {
            SCOPED_TRACE(testing::Message() << sweep.name << " at " << sampleRate << " Hz");
            auto values = defaults();
            values[1] = sweep.rate;
            values[2] = sweep.rateSync;
            values[8] = sweep.syncOn;
            const auto model = std::make_unique<TypeParam>();
            prepare(*model, sampleRate, values, sweep.tempo, block);

            const double period = sweep.periodSeconds * static_cast<double>(sampleRate);
            const double tolerance = period * 0.001;
            double halfAt = -1.0, wholeAt = -1.0;
            for (double done = 0.0; done < period + 2.0 * tolerance && wholeAt < 0.0;)
            {
                const double before = model->getOsc().getPosition();
                std::fill(silence.begin(), silence.end(), 0.0f);
                model->process(silence.data(), block);
                done += block;
                const double after = model->getOsc().getPosition();
                ASSERT_NE(after, before) << "the sweep stands still at " << after << " after "
                                         << done / sampleRate << " s";
                if (after < before)
                    wholeAt = done;
                else if (before < 512.0 && after >= 512.0)
                    halfAt = done;
            }
            ASSERT_GT(wholeAt, 0.0) << "no whole cycle within 0.2 % over the period";
            EXPECT_NEAR(wholeAt, period, tolerance);
            EXPECT_NEAR(halfAt, period / 2.0, tolerance);
        }
}
