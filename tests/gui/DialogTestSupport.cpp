/*
 * Test helpers for dialogs: a host window sized and painted as the editor, lookups of direct
 * children by name or type, a bounded drain of the message queue, a check that a dialog is shown
 * and modal, and PNG snapshots of a component.
 */
#include "DialogTestSupport.h"

#include "StompixZR7714BinImg.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

namespace juce
{
// The message loop's own single step (JUCE is built without modal loops).
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// Decodes the background from embedded bytes, then goes on the desktop at once, so it has a peer
// from construction on.
EditorSizedHost::EditorSizedHost()
    : background(juce::ImageFileFormat::loadFrom(
          StompixZR7714BinImg::bg_phaser_png,
          static_cast<size_t>(StompixZR7714BinImg::bg_phaser_pngSize)))
{
    setSize(325, 454);
    addToDesktop(0);
    setVisible(true);
}

EditorSizedHost::~EditorSizedHost()
{
    removeFromDesktop();
}

void EditorSizedHost::paint(juce::Graphics& g)
{
    g.drawImageAt(background, 0, 0);
}

// Searches direct children only and returns the first match, or nullptr when none matches.
juce::Component* childNamed(const juce::Component& parent, const juce::String& name)
{
    for (auto* child : parent.getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

juce::Button& buttonNamed(const juce::Component& parent, const juce::String& name)
{
    // The cast gives null both for a missing name and for a child that is not a Button; either
    // case throws.
    auto* button = dynamic_cast<juce::Button*>(childNamed(parent, name));
    if (button == nullptr)
        throw std::runtime_error(("no button " + name).toStdString());
    return *button;
}

juce::FileBrowserComponent& fileBrowserIn(const juce::Component& dialog)
{
    for (auto* child : dialog.getChildren())
        if (auto* browser = dynamic_cast<juce::FileBrowserComponent*>(child))
            return *browser;
    throw std::runtime_error("no file browser");
}

void dispatchPendingMessages()
{
    // Stops after 100 messages, so a handler that keeps posting cannot loop forever; stops sooner
    // once the queue is empty.
    for (int i = 0; i < 100 && juce::dispatchNextMessageOnSystemQueue(true); ++i)
    {
    }
}

bool isUpAndModal(const juce::Component& component)
{
    return component.isVisible() && velmor::holdsWindowModalState(component);
}

juce::File writeSnapshot(juce::Component& component, const juce::String& fileName)
{
    const auto file = juce::File(STOMPIX_SNAPSHOT_DIR).getChildFile(fileName);
    // FileOutputStream appends to an existing file, so the old snapshot goes first.
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(
        component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f), out);
    return file;
}
