#include "EditorNamingRun.h"

#include "EditorNaming.h"
#include "EditorWindow.h"
#include "HostWindow.h"
#include "HostedPlugin.h"
#include "MessageLoop.h"
#include "UserPresetFolder.h"
#include "WindowManager.h"

#include <functional>
#include <iostream>
#include <vector>

namespace
{
// How long the user looks at a menu that has gone before the item could be chosen, before going
// on: the editor's answer to its closing comes meanwhile.
constexpr int lookingAtAGoneMenuMilliseconds = 300;

// Opens the plug-in's editor in a window of its own on the X display, runs the user's gestures
// in it and closes it again; what the editor did not show goes to the error stream. With a
// host's focus move among the gestures, prints whether the window the host gave the focus to has
// it still after them ("host focus\theld", or "host focus\ttaken" when the editor or a dialog of
// its own took it back). False when the plug-in has no editor.
bool runInEditorWindow(HostedPlugin& plugin, EditorNaming::Gestures gestures,
                       const std::function<void(EditorNaming&)>& runGestures)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor(plugin.getInstance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        std::cerr << "stompix-host: the plug-in has no editor" << std::endl;
        return false;
    }

    auto window = std::make_unique<EditorWindow>(*editor);
    std::string notes;
    const char* hostFocus = nullptr;
    {
        const HostWindow onScreen(reinterpret_cast<unsigned long>(window->getWindowHandle()));
        EditorNaming user(onScreen, WindowManager::runsOnDisplay(), gestures,
                          [] { MessageLoop::runFor(10); });
        if (!user.idleUntil([&] { return onScreen.isPainted(); }, 5000))
            notes += "the editor never painted its window\n";
        runGestures(user);
        notes += user.notes();
        if (gestures.hostFocusMove.has_value())
            hostFocus = user.hostFocusHolds() ? "held" : "taken";
    }

    window.reset();
    editor.reset();
    MessageLoop::runFor(200);

    std::cerr << notes << std::flush;
    if (hostFocus != nullptr)
        std::cout << "host focus\t" << hostFocus << std::endl;
    return true;
}
} // namespace

int runEditorNaming(HostedPlugin& plugin, EditorNamingKind kind, const juce::String& name,
                    EditorNaming::Gestures gestures)
{
    const bool folder = kind == EditorNamingKind::folder;
    const auto made = userPresetFolder().getChildFile(folder ? name : name + ".vzrp");
    const auto isMade = [&] { return folder ? made.isDirectory() : made.existsAsFile(); };

    const auto nameIt = [&](EditorNaming& user)
    {
        if (!user.openSaveAsBrowser())
        {
            user.idleUntil([] { return false; }, lookingAtAGoneMenuMilliseconds);
            return;
        }
        if (folder)
            user.typeIntoNewFolderPrompt(name.toStdString());
        else
            user.typeIntoSaveAsBrowser(name.toStdString());
        user.idleUntil(isMade);
    };
    if (!runInEditorWindow(plugin, gestures, nameIt))
        return 1;

    if (!isMade())
    {
        std::cerr << "stompix-host: nothing was made at " << made.getFullPathName() << std::endl;
        return 1;
    }
    std::cout << (folder ? "folder\t" : "preset\t") << made.getFullPathName() << std::endl;
    return 0;
}

int runEditorPresetChoice(HostedPlugin& plugin, EditorNaming::Gestures gestures)
{
    const auto& parameters = plugin.getInstance().getParameters();
    std::vector<float> before;
    for (const auto* parameter : parameters)
        before.push_back(parameter->getValue());
    const auto changed = [&]
    {
        for (int index = 0; index < parameters.size(); ++index)
            if (parameters[index]->getValue() != before[(size_t)index])
                return true;
        return false;
    };

    // A parameter change travels from the editor to the host through the message loop.
    const auto chooseIt = [&](EditorNaming& user)
    {
        if (user.chooseFirstPreset())
            user.idleUntil(changed);
        else
            user.idleUntil([] { return false; }, lookingAtAGoneMenuMilliseconds);
    };
    if (!runInEditorWindow(plugin, gestures, chooseIt))
        return 1;

    for (int index = 0; index < parameters.size(); ++index)
        if (parameters[index]->getValue() != before[(size_t)index])
            std::cout << parameters[index]->getName(1024) << "\t"
                      << juce::String(before[(size_t)index], 3) << " -> "
                      << juce::String(parameters[index]->getValue(), 3) << std::endl;
    if (!changed())
    {
        std::cerr << "stompix-host: no preset was loaded" << std::endl;
        return 1;
    }
    return 0;
}
