#include "EditorNamingRun.h"

#include "EditorNaming.h"
#include "EditorWindow.h"
#include "HostWindow.h"
#include "HostedPlugin.h"
#include "MessageLoop.h"
#include "UserPresetFolder.h"
#include "WindowManager.h"

#include <iostream>
#include <vector>

int runEditorNaming(HostedPlugin& plugin, EditorNamingKind kind, const juce::String& name,
                    EditorNaming::Gestures gestures)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor(plugin.getInstance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        std::cerr << "stompix-host: the plug-in has no editor" << std::endl;
        return 1;
    }

    const bool folder = kind == EditorNamingKind::folder;
    const auto made = userPresetFolder().getChildFile(folder ? name : name + ".vzrp");
    const auto isMade = [&] { return folder ? made.isDirectory() : made.existsAsFile(); };

    auto window = std::make_unique<EditorWindow>(*editor);
    std::string notes;
    {
        const HostWindow onScreen(reinterpret_cast<unsigned long>(window->getWindowHandle()));
        EditorNaming user(onScreen, WindowManager::runsOnDisplay(), gestures,
                          [] { MessageLoop::runFor(10); });
        if (!user.idleUntil([&] { return onScreen.isPainted(); }, 5000))
            notes += "the editor never painted its window\n";

        user.openSaveAsBrowser();
        if (folder)
            user.typeIntoNewFolderPrompt(name.toStdString());
        else
            user.typeIntoSaveAsBrowser(name.toStdString());
        user.idleUntil(isMade);
        notes += user.notes();
    }

    window.reset();
    editor.reset();
    MessageLoop::runFor(200);

    std::cerr << notes << std::flush;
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
    std::unique_ptr<juce::AudioProcessorEditor> editor(plugin.getInstance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        std::cerr << "stompix-host: the plug-in has no editor" << std::endl;
        return 1;
    }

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

    auto window = std::make_unique<EditorWindow>(*editor);
    std::string notes;
    {
        const HostWindow onScreen(reinterpret_cast<unsigned long>(window->getWindowHandle()));
        EditorNaming user(onScreen, WindowManager::runsOnDisplay(), gestures,
                          [] { MessageLoop::runFor(10); });
        if (!user.idleUntil([&] { return onScreen.isPainted(); }, 5000))
            notes += "the editor never painted its window\n";

        // A parameter change travels from the editor to the host through the message loop.
        if (user.chooseFirstPreset())
            user.idleUntil(changed);
        else
            user.idleUntil([] { return false; }, 300);
        notes += user.notes();
    }

    window.reset();
    editor.reset();
    MessageLoop::runFor(200);

    std::cerr << notes << std::flush;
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
