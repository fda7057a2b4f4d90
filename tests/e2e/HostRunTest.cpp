/*
 * Runs the stompix host executable through runHost with command-line options, then checks what it
 * prints and what it renders. The checks cover the parameter and program listing, a state round
 * trip, refused layouts and names, host bypass, rates below the models' floor, and renders
 * compared with the processor driven in-process. Each test works in a fresh temporary folder that
 * the Host fixture makes and deletes. linesOf splits the printed listings into tab-separated
 * fields, with the kind in field 0. TestPlayHead holds the tempo back until preparation is over,
 * so the in-process processor sees what the host's plug-in sees.
 */
#include "HostRun.h"
#include "StompixZR7714AudioProcessor.h"
#include "WavFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// The lines of a listing that start with `kind`, split at tabs.
std::vector<juce::StringArray> linesOf(const juce::String& listing, const juce::String& kind)
{
    std::vector<juce::StringArray> lines;

    for (const auto& line : juce::StringArray::fromLines(listing))
        if (line.startsWith(kind + "\t"))
            lines.push_back(juce::StringArray::fromTokens(line, "\t", ""));

    return lines;
}

// Reports playing at all times, but gives a tempo only after the test sets playing. A processor
// prepared before that point finds no BPM.
class TestPlayHead final : public juce::AudioPlayHead
{
public:
    explicit TestPlayHead(double tempo) : bpm(tempo) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;

        if (playing)
            info.setBpm(bpm);

        info.setIsPlaying(true);
        return info;
    }

    // A VST3 host's transport is known only while it processes: at preparation the plug-in
    // sees no tempo.
    bool playing = false;

private:
    double bpm;
};

// The folder gets a name that does not exist yet inside the temp directory. It is made in SetUp
// and deleted with all its contents in TearDown, so file() names are fresh for each test.
class Host : public ::testing::Test
{
protected:
    juce::File file(const juce::String& name) const { return folder.getChildFile(name); }

    // If the folder cannot be made, the ASSERT ends the test before anything tries to write into
    // it.
    void SetUp() override { ASSERT_TRUE(folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    const juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                                  .getNonexistentChildFile("stompix-e2e", "", false);
};

TEST_F(Host, ListsTwelveParametersAndTwelvePrograms)
{
    const auto run = runHost({"--list"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Each row lists, in order, the index, name, normalized value and displayed text of one
    // parameter.
    const std::vector<std::array<const char*, 4>> expected{
        {{"0", "onBypass", "1", "On"}},  {{"1", "phaserType", "0", "Type 1"}},
        {{"2", "rate", "0.5", "5.00"}},  {{"3", "rateSync", "0.5", "5.00"}},
        {{"4", "depth", "0.5", "5.00"}}, {{"5", "feedback", "0.5", "5.00"}},
        {{"6", "mix", "0.5", "5.00"}},   {{"7", "level", "0.5", "5.00"}},
        {{"8", "stereo", "0", "Off"}},   {{"9", "sync", "0", "Off"}},
        {{"10", "Bypass", "0", "Off"}},  {{"11", "Program", "0", "Init"}},
    };

    const auto parameters = linesOf(run.output, "parameter");
    ASSERT_EQ(parameters.size(), expected.size()) << run.output;

    for (size_t i = 0; i < expected.size(); ++i)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(parameters[i][column + 1], expected[i][(size_t)column]) << run.output;

    const auto programs = linesOf(run.output, "program");
    // There are twelve program lines, and field 2 of each holds the program's name.
    ASSERT_EQ(programs.size(), (size_t)12);

    for (const auto& program : programs)
        EXPECT_EQ(program[2], "Init");
}

TEST_F(Host, StateSavedAndLoadedIntoAFreshInstanceSavesTheSameBytes)
{
    const auto first = file("first.state"), second = file("second.state");
    // phaserType=1 must list as "Type 3", rate=0.3 as "3.00" and stereo=1 as "On" after the
    // reload.
    ASSERT_EQ(runHost({"--set", "rate=0.3", "--set", "phaserType=1", "--set", "stereo=1",
                       "--save-state", first.getFullPathName()})
                  .exitCode,
              0);

    // A fresh host process loads the first state and saves it again. Byte equality means that
    // loading followed by saving drops and changes nothing.
    const auto reloaded = runHost({"--load-state", first.getFullPathName(), "--list",
                                   "--save-state", second.getFullPathName()});
    ASSERT_EQ(reloaded.exitCode, 0) << reloaded.output;

    juce::MemoryBlock a, b;
    ASSERT_TRUE(first.loadFileAsData(a));
    ASSERT_TRUE(second.loadFileAsData(b));
    // Checking for a non-empty state keeps two empty files from passing the equality check.
    EXPECT_GT(a.getSize(), (size_t)0);
    EXPECT_EQ(a, b);

    const auto parameters = linesOf(reloaded.output, "parameter");
    ASSERT_EQ(parameters.size(), (size_t)12);
    EXPECT_EQ(parameters[1][4], "Type 3");
    EXPECT_EQ(parameters[2][4], "3.00");
    EXPECT_EQ(parameters[8][4], "On");
}

TEST_F(Host, RefusesAnUnsupportedLayout)
{
    // The layout is two inputs into one output, which the host must reject with a nonzero exit and
    // a message containing "refuses".
    const auto run = runHost({"--channels", "2:1", "--out", file("x.wav").getFullPathName()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("refuses")) << run.output;
}

// A name for the editor's dialogs is typed with real key events: one with a character that has
// no key to type it is refused before anything runs, rather than typed with the character left
// out.
TEST_F(Host, RefusesANameWithCharactersItCannotType)
{
    // Both options get the same two names: one with non-ASCII letters and one with a tab. Each
    // must be refused, and the message must name the option that was used.
    for (const auto* option : {"--editor-save-as", "--editor-new-folder"})
        for (const auto& name :
             {juce::String::fromUTF8(u8"Gr\u00fc\u00dfe"), juce::String("tab\there")})
        {
            SCOPED_TRACE(option + (" " + name));
            const auto run = runHost({option, name});
            EXPECT_NE(run.exitCode, 0);
            EXPECT_TRUE(run.output.contains(juce::String(option) +
                                            " takes a name of printable ASCII characters"))
                << run.output;
        }
}

// Bypassed by the host, the VST3 passes the audio as the effect switched off does: the inputs on
// their outputs, a single input on both, bit for bit.
TEST_F(Host, HostBypassPassesTheInputInEveryLayout)
{
    // The 1:2 layout checks that a single input reaches both outputs, and 1:1 checks the mono
    // path.
    for (const auto& [ins, outs] :
         {std::make_pair(2, 2), std::make_pair(1, 2), std::make_pair(1, 1)})
    {
        const juce::String layout = juce::String(ins) + ":" + juce::String(outs);
        juce::AudioBuffer<float> input(ins, 20000);
        // A fixed seed gives the same noise on every run, with samples in about ±0.3.
        juce::Random random(3);

        for (int channel = 0; channel < ins; ++channel)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample(channel, i, (random.nextFloat() - 0.5f) * 0.6f);

        juce::String error;
        const auto inFile = file("in.wav"), outFile = file("out.wav");
        ASSERT_TRUE(WavFiles::write(inFile, input, 44100.0, error)) << error;

        const auto run =
            runHost({"--in", inFile.getFullPathName(), "--out", outFile.getFullPathName(),
                     "--channels", layout, "--set", "Bypass=1"});
        ASSERT_EQ(run.exitCode, 0) << run.output;

        juce::AudioBuffer<float> rendered;
        double renderedRate = 0.0;
        ASSERT_TRUE(WavFiles::read(outFile, rendered, renderedRate, error)) << error;
        ASSERT_EQ(rendered.getNumChannels(), outs) << layout;
        ASSERT_EQ(rendered.getNumSamples(), input.getNumSamples()) << layout;

        for (int channel = 0; channel < outs; ++channel)
        {
            // For 1:2, output 1 is compared with input 0, because min(1, 0) is 0. Otherwise, each
            // output is compared with the input of the same index.
            const float* const expected = input.getReadPointer(std::min(channel, ins - 1));
            const float* const actual = rendered.getReadPointer(channel);
            EXPECT_TRUE(std::equal(actual, actual + input.getNumSamples(), expected))
                << layout << ", output " << channel << " peaks at "
                << rendered.getMagnitude(channel, 0, rendered.getNumSamples());
        }
    }
}

// Through the VST3, as through the processor: a sample rate below the lowest the models run at
// passes the audio unchanged (a host's setupProcessing at that rate leaves the processor
// unprepared); from that rate on the effect runs, with finite output.
TEST_F(Host, RatesBelowTheModelsFloorPassTheAudioThrough)
{
    const struct
    {
        double rate;
        bool accepted;
    } rows[] = {{1.0, false}, {50.0, false}, {7999.0, false}, {8000.0, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.rate);
        juce::AudioBuffer<float> input(2, 8000);
        juce::Random random(5);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample(channel, i, (random.nextFloat() - 0.5f) * 0.6f);

        juce::String error;
        const auto inFile = file("in.wav"), outFile = file("out.wav");
        // The WAV file is written at the row's rate, and --rate passes the same rate to the host.
        ASSERT_TRUE(WavFiles::write(inFile, input, row.rate, error)) << error;
        const auto run =
            runHost({"--in", inFile.getFullPathName(), "--out", outFile.getFullPathName(), "--rate",
                     juce::String(row.rate), "--set", "feedback=0.9"});
        ASSERT_EQ(run.exitCode, 0) << run.output;

        juce::AudioBuffer<float> rendered;
        double renderedRate = 0.0;
        ASSERT_TRUE(WavFiles::read(outFile, rendered, renderedRate, error)) << error;
        ASSERT_EQ(rendered.getNumChannels(), 2);
        ASSERT_EQ(rendered.getNumSamples(), input.getNumSamples());
        bool same = true, finite = true;
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < input.getNumSamples(); ++i)
            {
                same = same && rendered.getSample(channel, i) == input.getSample(channel, i);
                finite = finite && std::isfinite(rendered.getSample(channel, i));
            }
        // same must be true exactly when the rate is refused. Finite output is required in every
        // row.
        EXPECT_EQ(same, !row.accepted);
        EXPECT_TRUE(finite);
    }
}

// settings are applied before preparation. Each timed entry goes to the host as
// name=value@seconds, and the in-process loop applies it at the first block that starts at or
// after seconds × rate.
struct RenderCase
{
    const char* name;
    int numInputs, numOutputs;
    std::map<juce::String, float> settings;
    std::vector<std::tuple<juce::String, float, double>> timed; // name, value, seconds
};

class Render : public Host, public ::testing::WithParamInterface<RenderCase>
{
};

// The audio the host renders through the VST3 equals the processor's own output for the
// same input, settings, tempo and blocks, bit for bit.
TEST_P(Render, EqualsTheProcessorsOwnOutput)
{
    const auto& c = GetParam();
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256;
    constexpr double tempo = 97.0;

    // The input is one second long: 44100 samples, which make 172 full blocks of 256 and a last
    // block of 68 samples.
    juce::AudioBuffer<float> input(c.numInputs, (int)sampleRate);
    juce::Random random(7);

    for (int channel = 0; channel < c.numInputs; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            input.setSample(channel, i, (random.nextFloat() - 0.5f) * 0.6f);

    juce::String error;
    const auto inFile = file("in.wav"), outFile = file("out.wav");
    ASSERT_TRUE(WavFiles::write(inFile, input, sampleRate, error)) << error;

    juce::StringArray options{
        "--in",       inFile.getFullPathName(),
        "--out",      outFile.getFullPathName(),
        "--block",    juce::String(blockSize),
        "--tempo",    juce::String(tempo),
        "--channels", juce::String(c.numInputs) + ":" + juce::String(c.numOutputs)};

    for (const auto& [name, value] : c.settings)
        options.addArray({"--set", name + "=" + juce::String(value)});

    for (const auto& [name, value, seconds] : c.timed)
        options.addArray({"--set", name + "=" + juce::String(value) + "@" + juce::String(seconds)});

    const auto run = runHost(options);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    juce::AudioBuffer<float> rendered;
    double renderedRate = 0.0;
    ASSERT_TRUE(WavFiles::read(outFile, rendered, renderedRate, error)) << error;
    EXPECT_EQ(renderedRate, sampleRate);

    // The same through the processor itself.
    StompixZR7714AudioProcessor processor;
    juce::AudioProcessor::BusesLayout layout;
    // One channel maps to mono, and any other count maps to stereo.
    layout.inputBuses.add(c.numInputs == 1 ? juce::AudioChannelSet::mono()
                                           : juce::AudioChannelSet::stereo());
    layout.outputBuses.add(c.numOutputs == 1 ? juce::AudioChannelSet::mono()
                                             : juce::AudioChannelSet::stereo());
    ASSERT_TRUE(processor.setBusesLayout(layout));
    // The play head is attached before prepareToPlay with playing still false, so preparation sees
    // no tempo. playing is switched on only afterwards.
    TestPlayHead playHead(tempo);
    processor.setPlayHead(&playHead);

    // Finds a parameter by a linear search over the names, and gives -1 when no name matches.
    const auto indexOf = [&processor](const juce::String& name)
    {
        for (int i = 0; i < processor.getNumParameters(); ++i)
            if (processor.getParameterName(i) == name)
                return i;

        return -1;
    };

    for (const auto& [name, value] : c.settings)
        processor.setParameter(indexOf(name), value);

    processor.prepareToPlay(sampleRate, blockSize);
    playHead.playing = true;

    // The buffer has max(ins, outs) channels, so that in the 1:2 case the processor has a zeroed
    // second channel to write into. The input is copied into the first ins channels and processed
    // in place.
    juce::AudioBuffer<float> expected(std::max(c.numInputs, c.numOutputs), input.getNumSamples());
    expected.clear();

    for (int channel = 0; channel < c.numInputs; ++channel)
        expected.copyFrom(channel, 0, input, channel, 0, input.getNumSamples());

    juce::MidiBuffer midi;
    size_t nextTimed = 0;

    // Block after block with no pause: the plug-in's model switch counts in audio, as the host
    // that renders as fast as it can relies on.
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        // Example: rate at 0.2 s is sample 8820. The block starting at 8704 is too early, so the
        // change lands at the block starting at 8960. Bit equality needs the host to apply the
        // change at the same block.
        while (nextTimed < c.timed.size() &&
               (juce::int64)(std::get<2>(c.timed[nextTimed]) * sampleRate) <= start)
        {
            processor.setParameter(indexOf(std::get<0>(c.timed[nextTimed])),
                                   std::get<1>(c.timed[nextTimed]));
            ++nextTimed;
        }

        // This buffer points into expected at offset start without copying. The last block is
        // shortened to the 68 samples that remain.
        juce::AudioBuffer<float> block(expected.getArrayOfWritePointers(),
                                       expected.getNumChannels(), start,
                                       std::min(blockSize, input.getNumSamples() - start));
        processor.processBlock(block, midi);
    }

    ASSERT_EQ(rendered.getNumChannels(), c.numOutputs);
    ASSERT_EQ(rendered.getNumSamples(), input.getNumSamples());
    int firstDifference = -1;

    // The search stops at the first channel with a mismatch. firstDifference records only the
    // sample index.
    for (int channel = 0; channel < c.numOutputs && firstDifference < 0; ++channel)
        for (int i = 0; i < rendered.getNumSamples(); ++i)
            if (rendered.getSample(channel, i) != expected.getSample(channel, i))
            {
                firstDifference = i;
                break;
            }

    EXPECT_EQ(firstDifference, -1);
    // Requiring some level above 0.01 keeps two silent outputs from passing as equal.
    EXPECT_GT(rendered.getMagnitude(0, rendered.getNumSamples()), 0.01f);
    // The play head is detached here because playHead is a local declared after processor, so it
    // is destroyed before the processor.
    processor.setPlayHead(nullptr);
}

// Each case becomes a test named after its name field. TimedChanges switches onBypass off and on
// and changes the type while audio runs.
INSTANTIATE_TEST_SUITE_P(
    Models, Render,
    ::testing::Values(
        RenderCase{"Type1", 2, 2, {{"phaserType", 0.0f}, {"rate", 0.3f}}, {}},
        RenderCase{
            "Type2Synced", 2, 2, {{"phaserType", 0.5f}, {"sync", 1.0f}, {"rateSync", 0.6f}}, {}},
        RenderCase{
            "Type3Stereo", 1, 2, {{"phaserType", 1.0f}, {"stereo", 1.0f}, {"feedback", 0.8f}}, {}},
        RenderCase{"Mono", 1, 1, {{"phaserType", 0.5f}, {"depth", 0.9f}}, {}},
        RenderCase{"TimedChanges",
                   2,
                   2,
                   {{"mix", 0.7f}},
                   {{"rate", 0.9f, 0.2},
                    {"onBypass", 0.0f, 0.4},
                    {"onBypass", 1.0f, 0.6},
                    {"phaserType", 1.0f, 0.7}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
} // namespace
