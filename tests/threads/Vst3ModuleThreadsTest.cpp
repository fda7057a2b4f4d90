#include "HostEnvironment.h"
#include "ParameterChanges.h"
#include "ParameterId.h"
#include "PluginInstance.h"
#include "PluginModule.h"
#include "StompixZR7714AudioProcessor.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

namespace
{
// Two sessions the host restores in turn: different programs in use, other values.
std::vector<char> sessionState(int program, float value)
{
    StompixZR7714AudioProcessor processor;
    processor.setCurrentProgram(program);

    for (int k = 0; k < kNumParameters; ++k)
        processor.setParameter(k, value);

    juce::MemoryBlock block;
    processor.getStateInformation(block);
    const auto* bytes = static_cast<const char*>(block.getData());
    return {bytes, bytes + block.getSize()};
}

int stressSeconds()
{
    const auto text = juce::SystemStats::getEnvironmentVariable("STOMPIX_STRESS_SECONDS", "5");
    return juce::jlimit(1, 600, text.getIntValue());
}

// A host's audio thread on the module: blocks of the prepared size, with a point of automation
// every few blocks, until told to stop.
class ModuleAudioThread final
{
public:
    explicit ModuleAudioThread(vst3host::PluginInstance& pluginToRun) : plugin(pluginToRun)
    {
        in.reserve(4, 1);
        out.reserve(64, 1);
        thread = std::thread([this] { run(); });
    }

    ~ModuleAudioThread() { stop(); }

    void stop()
    {
        if (!thread.joinable())
            return;

        stopping = true;
        thread.join();
    }

    std::int64_t blocksProcessed() const noexcept { return blocks.load(); }
    bool everyBlockProcessed() const noexcept { return processed.load(); }

    // Returns once the thread has run a few more blocks (or after a generous while): what the
    // host did last meets the audio thread then, as it does between a host's GUI events.
    void letBlocksRun() const
    {
        const auto target = blocks.load() + 3;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);

        while (blocks.load() < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }

private:
    void run()
    {
        std::uint32_t seed = 7714;

        while (!stopping)
        {
            in.clear();
            out.clear();

            if (blocks % 4 == 0)
            {
                seed = seed * 1664525u + 1013904223u;
                in.add((Steinberg::Vst::ParamID)(2 + seed % 8), (double)(seed >> 8) / 16777216.0);
            }

            if (!plugin.process(in, out))
                processed = false;

            ++blocks;
        }
    }

    vst3host::PluginInstance& plugin;
    vst3host::ParameterChanges in, out;
    std::atomic<bool> stopping{false};
    std::atomic<std::int64_t> blocks{0};
    std::atomic<bool> processed{true};
    std::thread thread;
};
} // namespace

// The built VST3 module from a host's two threads at once, as a host reloads a session or
// switches programs while it plays: its audio thread runs blocks with automation while another
// thread restores states into the component and the controller, selects programs through the
// controller, saves the state and sets parameters. The processor announces the values a restore
// or a program change leaves from the audio thread; in the ThreadSanitizer build any data race
// between the two threads, in the framework's wrapper as in our code, fails the run.
TEST(Vst3ModuleThreads, StateRestoresAndProgramChangesBesideTheAudioThread)
{
    ASSERT_TRUE(HostEnvironment::hasDisplay()) << "Xvfb could not be started";
    const vst3host::PluginModule module(STOMPIX_VST3_MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.getError();
    vst3host::PluginInstance plugin(module);
    ASSERT_TRUE(plugin.isValid()) << plugin.getError();
    ASSERT_TRUE(plugin.startProcessing(48000.0, 512));

    const std::array<std::vector<char>, 2> sessions{sessionState(4, 0.25f), sessionState(9, 0.75f)};
    const auto programChange =
        plugin.findParameter(Steinberg::Vst::ParameterInfo::kIsProgramChange);
    ASSERT_TRUE(programChange.has_value());

    auto& controller = plugin.getController();
    std::array<int, 4> made{};
    ModuleAudioThread audio(plugin);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(stressSeconds());

    for (int step = 0; std::chrono::steady_clock::now() < end; ++step)
    {
        const int operation = step % (int)made.size();
        ++made[(size_t)operation];

        switch (operation)
        {
        case 0:
            plugin.setState(sessions[(size_t)(step / 4) % sessions.size()]);
            break;
        case 1:
            controller.setParamNormalized(programChange->id,
                                          (double)(step % 12) / (double)programChange->stepCount);
            break;
        case 2:
            plugin.getState();
            break;
        case 3:
            controller.setParamNormalized((Steinberg::Vst::ParamID)(step % kNumParameters),
                                          (double)(step % 7) / 6.0);
            break;
        }

        audio.letBlocksRun();
    }

    audio.stop();
    std::cout << "audio thread: " << audio.blocksProcessed() << " blocks; host thread: " << made[0]
              << " state restores, " << made[1] << " program changes, " << made[2]
              << " state saves, " << made[3] << " parameter changes" << std::endl;

    EXPECT_TRUE(audio.everyBlockProcessed());
    EXPECT_GT(audio.blocksProcessed(), 100);
    EXPECT_GT(made[0], 10);
}
