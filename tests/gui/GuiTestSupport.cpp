/*
 * Implements the guitest helpers. A global test environment is registered at start-up. Synthetic
 * left-button mouse events go straight to the component under a point, unless a modal state blocks
 * it. Snapshots paint a component and its children into an ARGB image, and a software renderer
 * subclass records each glyph drawn, with its font and origin. codedStrip and frameShown work as a
 * pair: the strip encodes each frame's index in its colour, and frameShown reads the index back
 * from a snapshot pixel.
 */
#include "GuiTestSupport.h"

#include "FrameworkEnvironment.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

namespace guitest
{
namespace
{
// Runs during static initialisation. gtest takes ownership of the environment and sets it up
// before the first test; the variable only exists so the call is made.
[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::FrameworkEnvironment);

// The event has the left button held and a click count of 1, with the target as both event and
// original component; down and event times are the same instant.
juce::MouseEvent mouseEvent(juce::Component& target, juce::Point<float> position,
                            juce::Point<float> downPosition, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(
        juce::Desktop::getInstance().getMainMouseSource(), position,
        juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier),
        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
        juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
        juce::MouseInputSource::defaultTiltY, &target, &target, now, downPosition, now, 1, dragged);
}

// The software renderer, noting each glyph it is asked to draw.
class GlyphRecorder final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    void drawGlyph(int glyphNumber, const juce::AffineTransform& transform) override
    {
        // The renderer's current transform combined with the glyph's own gives the mapping into
        // image pixels; its translation is where the glyph origin lands.
        const auto toImage = stack->transform.getTransformWith(transform);
        glyphs.push_back(
            {glyphNumber, getFont(),
             juce::Point<float>(toImage.getTranslationX(), toImage.getTranslationY())});
        // The glyph is still drawn, so the picture matches ordinary rendering.
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph(glyphNumber, transform);
    }

    std::vector<DrawnGlyph> glyphs;
};

// Stands for where a real click would land: the deepest component at the point, or null when the
// framework's modal state or a window-modal dialog blocks it.
juce::Component* targetAt(juce::Component& root, juce::Point<int> at)
{
    auto* target = root.getComponentAt(at);
    if (target == nullptr || target->isCurrentlyBlockedByAnotherModalComponent() ||
        velmor::isBlockedByWindowModalDialog(*target))
        return nullptr;
    return target;
}
} // namespace

juce::Image codedStrip(int width, int frameHeight, int frames)
{
    // Red counts the frames in steps as wide as the frame count allows; blue holds the step,
    // so that the code survives being drawn at a lower opacity.
    const int step = juce::jlimit(1, 250, 250 / juce::jmax(1, frames - 1));
    juce::Image strip(juce::Image::RGB, width, frameHeight * frames, true);
    juce::Graphics g(strip);
    for (int frame = 0; frame < frames; ++frame)
    {
        // Green is fixed at 90 and the fill is opaque. Drawn at lower opacity, red and blue scale
        // together, so their ratio still gives the frame.
        g.setColour(juce::Colour((juce::uint8)(frame * step), 90, (juce::uint8)step));
        g.fillRect(0, frame * frameHeight, width, frameHeight);
    }
    return strip;
}

juce::Image snapshot(juce::Component& component)
{
    // jmax keeps the image at least 1x1, so a component with zero size still yields a valid image.
    juce::Image picture(juce::Image::ARGB, juce::jmax(1, component.getWidth()),
                        juce::jmax(1, component.getHeight()), true);
    juce::Graphics g(picture);
    // The false argument keeps the component's own alpha, which opacityShown relies on.
    component.paintEntireComponent(g, false);
    return picture;
}

std::vector<DrawnGlyph> drawnGlyphs(juce::Component& component)
{
    juce::Image picture(juce::Image::ARGB, juce::jmax(1, component.getWidth()),
                        juce::jmax(1, component.getHeight()), true);
    // The recorder renders into picture, so the glyphs come from a real paint of the component.
    GlyphRecorder recorder(picture);
    juce::Graphics g(recorder);
    component.paintEntireComponent(g, false);
    return recorder.glyphs;
}

std::vector<int> visibleGlyphsOf(const juce::Font& font, const juce::String& text)
{
    std::vector<int> visible;
    // Whitespace is skipped and each remaining character is looked up on its own, giving the glyph
    // numbers a test expects to see drawn.
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (juce::CharacterFunctions::isWhitespace(c))
            continue;
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        font.getGlyphPositions(juce::String::charToString(c), glyphs, offsets);
        visible.insert(visible.end(), glyphs.begin(), glyphs.end());
    }
    return visible;
}

int frameShown(juce::Component& component, juce::Point<int> at)
{
    const auto pixel = snapshot(component).getPixelAt(at.x, at.y);
    // A fully transparent pixel means nothing was drawn there, reported as -1.
    if (pixel.getAlpha() == 0)
        return -1;
    // Example: frame 3 of a 6-frame strip is red 150 and blue 50; at half opacity this reads about
    // 75 and 25, which still rounds to 3.
    return juce::roundToInt(pixel.getRed() / (float)pixel.getBlue());
}

int frameShown(juce::Component& component)
{
    return frameShown(component, component.getLocalBounds().getCentre());
}

float opacityShown(juce::Component& component)
{
    const auto centre = component.getLocalBounds().getCentre();
    return snapshot(component).getPixelAt(centre.x, centre.y).getFloatAlpha();
}

bool pressAt(juce::Component& root, juce::Point<int> at)
{
    return dragAt(root, at, at);
}

bool dragAt(juce::Component& root, juce::Point<int> from, juce::Point<int> to)
{
    // The press goes only to the component under the starting point; false means none was found or
    // it was blocked.
    auto* target = targetAt(root, from);
    if (target == nullptr)
        return false;
    // SafePointer guards against the target deleting itself in mouseDown, for example a panel that
    // goes at a click.
    juce::Component::SafePointer<juce::Component> safe(target);
    // Both points are converted from root coordinates into the target's own.
    const auto start = target->getLocalPoint(&root, from).toFloat();
    const auto end = target->getLocalPoint(&root, to).toFloat();
    target->mouseDown(mouseEvent(*target, start, start, false));
    // A drag is sent only when the points differ, and mouseUp is flagged as dragged in that case
    // alone.
    if (safe != nullptr && from != to)
        safe->mouseDrag(mouseEvent(*safe, end, start, true));
    if (safe != nullptr)
        safe->mouseUp(mouseEvent(*safe, end, start, from != to));
    return true;
}

void dispatchPendingMessages()
{
    testsupport::dispatchPendingMessages();
}

void click(juce::Button& button)
{
    button.triggerClick();
    dispatchPendingMessages();
}

juce::Component* findChild(juce::Component& parent, const juce::String& name)
{
    // Searches direct children only, not deeper descendants.
    for (auto* child : parent.getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

void saveSnapshotIfAsked(juce::Component& component, const juce::String& name)
{
    // Does nothing unless the environment variable names a folder.
    const auto folder = juce::SystemStats::getEnvironmentVariable("STOMPIX_SNAPSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto file = juce::File(folder).getChildFile(name + ".png");
    // A JUCE FileOutputStream writes after any existing content, so the old file is removed first
    // to leave a single PNG.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat().writeImageToStream(snapshot(component), stream);
}

} // namespace guitest
