// stompix-host: loads a VST3 plug-in as a DAW does, lists its parameters and programs, renders a
// WAV file or a built-in test signal through it, saves and restores its state, and drives its
// editor in a real window.

#include "BareXServer.h"
#include "EditorNamingRun.h"
#include "EditorSnapshot.h"
#include "HostOptions.h"
#include "HostedPlugin.h"
#include "TestSignal.h"
#include "WavFiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <optional>

namespace
{
// Reports a failure on the error stream under the program's name and gives 1, so run can end with
// a fail(...) return that main passes on as the exit code.
int fail(const juce::String& message)
{
    std::cerr << "stompix-host: " << message << std::endl;
    return 1;
}

// Turns the host-focus options into the gesture the editor runs take: no move when no target was
// given, otherwise the target with its delay, so "top-level:200" gives Target::topLevel after 200
// ms. Names other than the first two map to otherApplication.
std::optional<EditorNaming::HostFocusMove> hostFocusMove(const HostOptions& options)
{
    using Target = HostFocus::Target;
    const auto& target = options.editorHostFocusTarget;
    if (target.isEmpty())
        return std::nullopt;
    return EditorNaming::HostFocusMove{target == "focus-window" ? Target::focusWindow
                                       : target == "top-level"  ? Target::topLevel
                                                                : Target::otherApplication,
                                       options.editorHostFocusMilliseconds};
}

// Works in a fixed order: read the input, load the plug-in, restore state, apply --set values,
// list, drive the editor, render, save state. The first step that fails ends it with a nonzero
// result.
int run(const HostOptions& options)
{
    juce::AudioBuffer<float> input;
    double sampleRate = options.sampleRate;
    juce::String error;

    if (options.input != juce::File())
    {
        double fileRate = 0.0;

        if (!WavFiles::read(options.input, input, fileRate, error))
            return fail(error);

        // --rate wins over the file's own rate; only a rate left at 0 takes the file's.
        if (sampleRate <= 0.0)
            sampleRate = fileRate;
    }

    // With neither --rate nor an input file, the test signal runs at 48000 Hz.
    if (sampleRate <= 0.0)
        sampleRate = 48000.0;

    auto plugin = HostedPlugin::load(options.plugin, sampleRate, options.blockSize, error);

    if (plugin == nullptr || !plugin->setChannels(options.numInputs, options.numOutputs, error))
        return fail(error);

    if (options.loadState != juce::File() && !plugin->loadState(options.loadState, error))
        return fail(error);

    // Every name is checked before any editor run or render starts, so a misspelt timed change
    // also fails here. Untimed changes (atSeconds < 0) are set now, after the restored state, so
    // they override it, while timed ones reach the plug-in only through render.
    for (const auto& change : options.changes)
    {
        auto* parameter = plugin->findParameter(change.name);

        if (parameter == nullptr)
            return fail("the plug-in has no parameter " + change.name.quoted());

        if (change.atSeconds < 0.0)
            parameter->setValueNotifyingHost(change.value);
    }

    if (options.list)
        std::cout << plugin->describe();

    if (options.editorSnapshot != juce::File())
        if (const int result = runEditorSnapshot(*plugin, options.editorSnapshot); result != 0)
            return result;

    const EditorNaming::Gestures gestures{options.editorClicksIntoFields,
                                          options.editorClickHoldMilliseconds,
                                          hostFocusMove(options)};
    // The preset is named before the folder is made, and the first run with a nonzero result ends
    // the program with it.
    for (const auto& [kind, name] : {std::pair{EditorNamingKind::preset, options.editorSaveAs},
                                     std::pair{EditorNamingKind::folder, options.editorNewFolder}})
        if (name.isNotEmpty())
            if (const int result = runEditorNaming(*plugin, kind, name, gestures); result != 0)
                return result;

    if (options.editorChoosePreset)
        if (const int result = runEditorPresetChoice(*plugin, gestures); result != 0)
            return result;

    if (options.output != juce::File())
    {
        // With no --in, the test signal is made here; for example 4 s at 48000 Hz gives 192000
        // samples per channel.
        if (input.getNumSamples() == 0)
            input = TestSignal::create(options.numInputs, (int)(options.seconds * sampleRate),
                                       sampleRate);

        juce::AudioBuffer<float> channels(options.numInputs, input.getNumSamples());

        // Fills each plug-in input from the input channel of the same number, or from the last one
        // when the file has fewer, so a mono file on a 2:2 layout feeds its channel 0 to both
        // inputs.
        for (int channel = 0; channel < options.numInputs; ++channel)
            channels.copyFrom(channel, 0, input, std::min(channel, input.getNumChannels() - 1), 0,
                              input.getNumSamples());

        const auto rendered = plugin->render(channels, options.numOutputs, sampleRate,
                                             options.blockSize, options.tempo, options.changes);

        if (!WavFiles::write(options.output, rendered, sampleRate, error))
            return fail(error);

        std::cout << "rendered\t" << options.output.getFullPathName() << std::endl;
    }

    // Saved last, so the file holds the state as the steps above left it.
    if (options.saveState != juce::File() && !plugin->saveState(options.saveState, error))
        return fail(error);

    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    // No arguments at all is a usage error with exit code 1, while --help anywhere prints the same
    // text and succeeds.
    if (arguments.isEmpty() || arguments.contains("--help"))
    {
        std::cout << getHostUsage();
        return arguments.isEmpty() ? 1 : 0;
    }

    HostOptions options;
    juce::String error;

    if (!parseHostOptions(arguments, options, error))
    {
        std::cerr << "stompix-host: " << error << "\n" << getHostUsage();
        return 1;
    }

    // Before the framework opens its own connection to the X server.
    const bool opensEditor = options.editorSnapshot != juce::File() ||
                             options.editorSaveAs.isNotEmpty() ||
                             options.editorNewFolder.isNotEmpty() || options.editorChoosePreset;
    // Any editor option needs the X display; without it the program stops before the plug-in is
    // loaded.
    if (opensEditor && !BareXServer::internWindowManagerAtoms())
    {
        std::cerr << "stompix-host: the editor needs an X display (DISPLAY), for example "
                     "under xvfb-run"
                  << std::endl;
        return 1;
    }

    const juce::ScopedJuceInitialiser_GUI framework;
    return run(options);
}
