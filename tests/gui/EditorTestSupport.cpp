/*
 * Implements the EditorTest fixture and the pixel checks shared by the editor tests. SetUp and
 * TearDown remove the preset folder and the manual's folder, so each test starts and ends without
 * them. openEditor builds the editor through the processor, stops its timer so that only tick()
 * drives it, and only then starts recording host notifications. The editor pointer's deleter tells
 * the processor before the delete. samePixels, drawsFrame and paintsIcon return gtest assertion
 * results that name the first pixel that differs.
 */
#include "EditorTestSupport.h"

#include "DialogTestSupport.h"
#include "EmbeddedImage.h"
#include "MenuTreeSupport.h"

#include <StompixDialogBoxBinImg.h>

#include <functional>

void EditorTest::EditorCloser::operator()(StompixZR7714AudioProcessorEditor* closing) const
{
    // The processor is told while the editor still exists, so it can let go of the editor before
    // the memory is freed.
    processor->editorBeingDeleted(closing);
    delete closing;
}

void EditorTest::SetUp()
{
    // Removes whatever an earlier run left, so a test sees only the presets and manual it writes
    // itself before openEditor.
    presetFolder.deleteRecursively();
    StompixZR7714AudioProcessorEditor::getManualFile().getParentDirectory().deleteRecursively();
}

void EditorTest::TearDown()
{
    // Members are destroyed in reverse order, so host goes before processor; it has to leave the
    // processor's listener list here.
    processor.removeListener(&host);
    // The editor is closed explicitly, before the dispatch, so that messages posted while it
    // closes are delivered while the fixture still exists.
    editor.reset();
    dispatchPendingMessages();
    presetFolder.deleteRecursively();
    StompixZR7714AudioProcessorEditor::getManualFile().getParentDirectory().deleteRecursively();
}

void EditorTest::openEditor(bool onScreen)
{
    auto* created = processor.createEditorIfNeeded();
    editor.reset(dynamic_cast<StompixZR7714AudioProcessorEditor*>(created));
    ASSERT_NE(editor, nullptr);

    // Keeps the interval the editor chose, or 0 when its timer was not running, so a test can
    // check it after the stop below.
    timerIntervalWhenOpened = editor->isTimerRunning() ? editor->getTimerInterval() : 0;
    // With the timer stopped, timerCallback runs only through tick(), so each tick stands for one
    // timer period.
    editor->stopTimer();

    // Showing, as in a host window: the dialogs take the keyboard focus and the modal state.
    if (onScreen)
        editor->addToDesktop(0);
    editor->setVisible(true);
    // Added after the editor is built, so the recorder holds only what happens after the editor
    // opened.
    processor.addListener(&host);
}

void EditorTest::tick(int count)
{
    for (int i = 0; i < count; ++i)
        editor->timerCallback();
}

juce::Component& EditorTest::child(const juce::String& name) const
{
    auto* found = childNamed(*editor, name);
    // Throwing turns a misspelt name into a test failure that names it, instead of a null
    // dereference.
    if (found == nullptr)
        throw std::runtime_error(("no child " + name).toStdString());
    return *found;
}

juce::Button& EditorTest::button(const juce::String& name) const
{
    return buttonNamed(*editor, name);
}

juce::Slider& EditorTest::slider(const juce::String& name) const
{
    // A dynamic_cast on a reference throws std::bad_cast when the named child is not a Slider.
    return dynamic_cast<juce::Slider&>(child(name));
}

juce::Label& EditorTest::presetLabel() const
{
    return dynamic_cast<juce::Label&>(child("presetMenu_"));
}

void EditorTest::click(const juce::String& name)
{
    button(name).triggerClick();
    // triggerClick posts the click; the dispatch delivers it, so its effects are visible when
    // click returns.
    dispatchPendingMessages();
}

void EditorTest::lowerFlags()
{
    // Clears the processor's counters, so a test can see what a single later action raises.
    processor.parametersChanged = 0;
    processor.presetLoaded = 0;
    processor.activeChannelChanged = 0;
}

void EditorTest::writePreset(const juce::String& relativePath, float depth)
{
    // A separate processor writes the file, so neither the fixture's processor nor its listeners
    // see the depth change.
    StompixZR7714AudioProcessor writer;
    writer.setParameter(kDepth, depth);
    const auto file = fileBelow(presetFolder, relativePath);
    ASSERT_TRUE(file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE(writer.writePreset(true).writeTo(file));
}

::testing::AssertionResult samePixels(const juce::Image& drawn, const juce::Image& expected)
{
    // The sizes are checked first, so the loop below reads only coordinates that both images have.
    if (drawn.getBounds() != expected.getBounds())
        return ::testing::AssertionFailure()
               << "drawn " << drawn.getWidth() << "x" << drawn.getHeight() << ", expected "
               << expected.getWidth() << "x" << expected.getHeight();

    // Scans row by row and stops at the first differing pixel, reporting its position and both
    // colours.
    for (int y = 0; y < drawn.getHeight(); ++y)
        for (int x = 0; x < drawn.getWidth(); ++x)
            if (drawn.getPixelAt(x, y) != expected.getPixelAt(x, y))
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is "
                       << drawn.getPixelAt(x, y).toDisplayString(true) << " instead of "
                       << expected.getPixelAt(x, y).toDisplayString(true);

    return ::testing::AssertionSuccess();
}

::testing::AssertionResult drawsFrame(juce::Component& component, const juce::Image& strip,
                                      int numFrames, int frame)
{
    // Integer division: a strip 300 high with 3 frames gives frames 100 high, so frame 2 covers
    // rows 200 to 299; leftover rows of an uneven strip are never compared.
    const int frameHeight = strip.getHeight() / numFrames;
    const auto expected =
        strip.getClippedImage({0, frame * frameHeight, strip.getWidth(), frameHeight});
    // The snapshot covers the component's local bounds and its children, which is why the header
    // asks for a component without children.
    return samePixels(component.createComponentSnapshot(component.getLocalBounds()), expected)
           << " (" << component.getName() << ", frame " << frame << ")";
}

juce::String messageOf(const juce::Component& box)
{
    return dynamic_cast<juce::Label*>(childNamed(box, "titleText_"))->getText();
}

::testing::AssertionResult paintsIcon(juce::Component& box, const juce::Image& icon)
{
    const auto paintInto = [&box](const std::function<void(juce::Graphics&)>& painter)
    {
        // Expected and actual pictures are both painted into a clear ARGB image of the box's size,
        // so transparent areas compare equal.
        juce::Image image(juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
        juce::Graphics g(image);
        painter(g);
        return image;
    };
    namespace dialog = StompixDialogBoxBinImg;
    const auto background =
        decodeEmbeddedImage(dialog::dialog_box_clean_png, dialog::dialog_box_clean_pngSize);

    // The overlays are as wide as the box: centred, they lie at its left edge, 12 pixels down.
    const auto expected = paintInto(
        [&](juce::Graphics& g)
        {
            g.drawImageAt(background, 0, 0);
            g.drawImageAt(icon, 0, 12);
        });
    // Only box.paint runs, so the box's children, the message label among them, are left out of
    // the comparison.
    return samePixels(paintInto([&box](juce::Graphics& g) { box.paint(g); }), expected);
}
