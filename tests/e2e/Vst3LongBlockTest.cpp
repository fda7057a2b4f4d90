#include "ParameterChanges.h"
#include "ParameterId.h"
#include "PluginInstance.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Channels = std::vector<std::vector<float>>;

struct LongBlockCase
{
    const char* name;
    int announced;   // the maximum block the host sets up processing with
    int blockLength; // what it then sends, twice
    int inputs;
    int outputs;
};

void PrintTo(const LongBlockCase& longCase, std::ostream* out)
{
    *out << longCase.name;
}

// A sawtooth chord with noise, different on each channel.
Channels signal(int numChannels, int numSamples)
{
    Channels channels((size_t)numChannels, std::vector<float>((size_t)numSamples));
    std::uint32_t noise = 12345;

    for (int c = 0; c < numChannels; ++c)
        for (int i = 0; i < numSamples; ++i)
        {
            noise = noise * 1664525u + 1013904223u;
            const float saw = (float)((i * (3 + c)) % 200) / 100.0f - 1.0f;
            channels[(size_t)c][(size_t)i] =
                0.4f * saw + 0.1f * ((float)(noise >> 8) / 8388608.0f - 1.0f);
        }

    return channels;
}

// Every parameter away from its default, a model switch among them (it falls due within the
// first block): the changes a host sends with its first block.
void addFirstBlockChanges(vst3host::ParameterChanges& changes)
{
    changes.add(kPhaserType, 0.5);
    changes.add(kRate, 0.8);
    changes.add(kDepth, 0.9);
    changes.add(kFeedback, 0.7);
    changes.add(kMix, 0.6);
    changes.add(kStereo, 1.0);
}

// The instance's output for `input`, sent in blocks of `blockLength` samples (the last one
// shorter) after announcing `announced`; the first block carries the changes.
Channels render(const LongBlockCase& longCase, const Channels& input, int blockLength)
{
    Channels output((size_t)longCase.outputs, std::vector<float>(input[0].size()));
    vst3host::PluginInstance plugin(vst3Module());

    if (!plugin.isValid() || !plugin.setChannels(longCase.inputs, longCase.outputs) ||
        !plugin.startProcessing(48000.0, longCase.announced))
    {
        ADD_FAILURE() << "the plug-in did not start: " << plugin.getError();
        return {};
    }

    Channels block = input;
    const int total = (int)input[0].size();

    for (int start = 0; start < total; start += blockLength)
    {
        const int length = std::min(blockLength, total - start);
        std::vector<float*> in, out;

        for (auto& channel : block)
            in.push_back(channel.data() + start);

        for (auto& channel : output)
            out.push_back(channel.data() + start);

        vst3host::ParameterChanges changes, reported;

        if (start == 0)
            addFirstBlockChanges(changes);

        if (!plugin.processBuffers(in.data(), out.data(), length, changes, reported))
        {
            ADD_FAILURE() << "process() refused a block of " << length;
            return {};
        }
    }

    return output;
}

class Vst3LongBlock : public ::testing::TestWithParam<LongBlockCase>
{
};
} // namespace

// A host may send a block longer than the maximum it announced in setupProcessing (the VST3
// contract forbids it). The plug-in takes it in pieces no longer than that maximum, with the
// block's parameter changes applied before the first: the output is the same, to the bit, as
// that of the same audio sent in blocks of the announced length. The sanitizer build reports
// any write past the plug-in's buffers.
TEST_P(Vst3LongBlock, ProcessedAsInBlocksOfTheAnnouncedLength)
{
    ASSERT_TRUE(vst3Module().isLoaded()) << vst3Module().getError();
    const LongBlockCase& longCase = GetParam();
    const auto input = signal(longCase.inputs, 2 * longCase.blockLength);

    const auto announcedBlocks = render(longCase, input, longCase.announced);
    const auto longBlocks = render(longCase, input, longCase.blockLength);
    ASSERT_FALSE(announcedBlocks.empty());
    ASSERT_FALSE(longBlocks.empty());

    for (size_t c = 0; c < announcedBlocks.size(); ++c)
    {
        const auto& expected = announcedBlocks[c];
        const auto& actual = longBlocks[c];
        const auto firstDifference =
            std::mismatch(expected.begin(), expected.end(), actual.begin()).first -
            expected.begin();
        EXPECT_EQ(firstDifference, (long)expected.size())
            << "channel " << c << " differs from sample " << firstDifference;
        EXPECT_NE(expected, input[std::min(c, input.size() - 1)]) << "the effect did nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(BlockLengths, Vst3LongBlock,
                         ::testing::Values(LongBlockCase{"Stereo4096After512", 512, 4096, 2, 2},
                                           LongBlockCase{"Stereo65536After512", 512, 65536, 2, 2},
                                           LongBlockCase{"Stereo4096After1000", 1000, 4096, 2, 2},
                                           LongBlockCase{"MonoInStereoOut4096After512", 512, 4096,
                                                         1, 2},
                                           LongBlockCase{"Mono4096After512", 512, 4096, 1, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
