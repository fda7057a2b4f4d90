/*
 * Tests for the alert box and its pictures. Each fixture test builds an owner component holding
 * the box as a hidden child, then shows the box with a button count and an icon kind, clicks its
 * buttons, and checks layout, icon pixels, how message glyphs are laid out, and how window-modal
 * state passes between box and owner. The destructor hides the box, releases any modal state the
 * owner still holds and drains pending messages, so no test inherits modal state or queued
 * callbacks from the one before.
 */
#include "GuiTestSupport.h"

#include "DialogImages.h"
#include "VelmorAlertComponent.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

namespace
{
// Opens the box's protected parts to the tests.
struct InspectableAlert final : VelmorAlertComponent
{
    InspectableAlert() : VelmorAlertComponent("alert_", 1, 1, 3) {}
    using VelmorAlertComponent::cancelButton;
    using VelmorAlertComponent::iconImage;
    using VelmorAlertComponent::okButton;
    using VelmorAlertComponent::titleLabel;
};

// Bounds are compared first, so images of different sizes are unequal without reading any pixel;
// otherwise every pixel is compared with getPixelAt.
bool samePixels(const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

// An owner (the editor, or a dialog that owns a box) with the box as a hidden child. It is not on
// screen, as an editor is before a host opens it into a window.
struct AlertOwner : ::testing::Test
{
    // The owner is made visible but never added to the desktop. addChildComponent leaves the box
    // hidden until a test calls show.
    AlertOwner()
    {
        owner.setBounds(0, 0, 325, 454);
        owner.setVisible(true);
        owner.addChildComponent(alert);
        alert.setBounds(0, 0, 325, 454);
    }
    // Hiding the box comes first so it gives back whatever modal state it took. Only then is the
    // owner's own state released, if a test left it held. Dispatching messages afterwards runs any
    // queued work before the next test starts.
    ~AlertOwner() override
    {
        alert.hide();
        if (velmor::holdsWindowModalState(owner))
            velmor::exitWindowModalState(owner);
        guitest::dispatchPendingMessages();
    }

    juce::Component owner;
    InspectableAlert alert;
};

TEST_F(AlertOwner, StartsHiddenAtTheSizeOfItsPicture)
{
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(alert.getWidth(), 325);
    EXPECT_EQ(alert.getHeight(), 454);
    EXPECT_EQ(alert.okButton->getName(), "OK");
    EXPECT_EQ(alert.cancelButton->getName(), "CANCEL");
}

// With two buttons they sit at x 16 and 179, each 132 wide. With one, OK is centred: (325 - 132) /
// 2 = 96.5, giving 97. Showing again while already shown still leaves exactly one modal dialog
// under the owner.
TEST_F(AlertOwner, LaysOutOneOrTwoButtons)
{
    alert.setTitle("Are you sure you want to overwrite this preset?\n\n\"Init.vzrp\"");
    alert.show(2, 1);
    EXPECT_TRUE(alert.isVisible());
    EXPECT_TRUE(velmor::holdsWindowModalState(alert, true));
    EXPECT_EQ(alert.okButton->getBounds(), juce::Rectangle<int>(16, 307, 132, 51));
    EXPECT_EQ(alert.cancelButton->getBounds(), juce::Rectangle<int>(179, 307, 132, 51));
    EXPECT_TRUE(alert.cancelButton->isVisible());
    guitest::saveSnapshotIfAsked(alert, "alert-two-buttons");

    alert.show(1, 1);
    EXPECT_EQ(alert.okButton->getBounds(), juce::Rectangle<int>(97, 307, 132, 51));
    EXPECT_TRUE(alert.okButton->isVisible());
    EXPECT_FALSE(alert.cancelButton->isVisible());
    EXPECT_TRUE(velmor::holdsWindowModalState(alert, true));
    EXPECT_EQ(velmor::countWindowModalDialogs(owner), 1);
    EXPECT_TRUE(alert.titleLabel->getText().endsWith("\"Init.vzrp\""));
}

// The owner enters modal state and the box is set to take it. After each rejected count the box
// stays hidden and the owner still holds its state, so nothing was taken.
TEST_F(AlertOwner, IgnoresAButtonCountOtherThanOneOrTwo)
{
    alert.needChangeParentModal(true);
    velmor::enterWindowModalState(owner);
    for (int count : {0, 3, -1})
    {
        alert.show(count, 1);
        EXPECT_FALSE(alert.isVisible()) << count;
        EXPECT_FALSE(velmor::holdsWindowModalState(alert)) << count;
        EXPECT_TRUE(velmor::holdsWindowModalState(owner, true)) << count;
    }
}

// Each pass shows the box again, because the previous click hid it; buttons are found by name, not
// through the inspected members.
TEST_F(AlertOwner, BothButtonsCloseTheBox)
{
    for (const char* name : {"OK", "CANCEL"})
    {
        alert.show(2, 1);
        guitest::click(*dynamic_cast<juce::Button*>(guitest::findChild(alert, name)));
        EXPECT_FALSE(alert.isVisible()) << name;
        EXPECT_FALSE(velmor::holdsWindowModalState(alert)) << name;
    }
}

// An unchanged pixel-data pointer after a second show of kind 4 shows the icon was not decoded
// again. Kind 7 gets the same pixels as kind 1's icon.
TEST_F(AlertOwner, DecodesAnIconOnlyWhenItsKindChanges)
{
    alert.show(2, 4);
    EXPECT_TRUE(samePixels(alert.iconImage, DialogImages::loadIconImage(4)));
    const auto* decoded = alert.iconImage.getPixelData();
    alert.show(2, 4);
    EXPECT_EQ(alert.iconImage.getPixelData(), decoded);
    alert.show(2, 7);
    EXPECT_TRUE(samePixels(alert.iconImage, DialogImages::loadIconImage(1)));
    alert.show(2, 3);
    EXPECT_TRUE(samePixels(alert.iconImage, DialogImages::loadIconImage(3)));
}

TEST_F(AlertOwner, DrawsTheIconCentredTwelvePixelsDown)
{
    // Kind 2 is the OK button's strip, 132 pixels wide, above the (transparent) top of the box.
    alert.show(1, 2);
    const auto strip = DialogImages::loadButtonImage(1);
    const auto picture = guitest::snapshot(alert);
    // The box is 325 wide and the strip is 132, so its centred left edge is 162 - 66 = 96. Each
    // sampled point of the strip is compared with the snapshot at that offset, 12 pixels down.
    const int left = 162 - 66;
    for (auto at : {juce::Point<int>(66, 25), juce::Point<int>(10, 70), juce::Point<int>(120, 20)})
        EXPECT_EQ(picture.getPixelAt(left + at.x, 12 + at.y), strip.getPixelAt(at.x, at.y))
            << at.toString();
}

// Messages as the editor and the dialogs word them, with the long paths that a user's folders
// give; the last one has no place to break and so must break inside its word.
struct Message
{
    juce::String text;
    bool breaksOnlyBetweenWords;
};

// Only the last message, 190 W's with no space or separator, is allowed to break inside a word.
const Message messages[] = {
    {"User manual on: \"/home/someone/Music/Audio Music Apps/Velmor/User Manuals/StompixZR7714 "
     "Manual.pdf\" is not available.",
     true},
    {"User manual on: \"/home/christopher.alexander/Music/Audio Music Apps/Velmor/User "
     "Manuals/StompixZR7714 Manual.pdf\" is not available.",
     true},
    {"User manual on: \"/tmp/stompix-zr7714-gui-home-kq3Tz9/Music/Audio Music Apps/Velmor/User "
     "Manuals/StompixZR7714 Manual.pdf\" is not available.",
     true},
    {"\"Sub/Deeper Folder/A preset with a rather long name.vzrp\"\nwas made using a newer version "
     "of Stompix ZR7714.",
     true},
    {"Are you sure you want to overwrite this preset?\n\n\"Live Sets/2024/Tour/Encore/"
     "Phaser on the lead guitar for the last song.vzrp\"",
     true},
    {"Couldn't save the preset! The file could not be written.", true},
    {"Couldn't save the preset! Presets can only be saved inside the preset folder.", true},
    {"The folder name already exist! Try different name.", true},
    {"Short", true},
    {juce::String::repeatedString("W", 190), false},
};

// Both slash kinds count, so a break right after either one in a path is treated as a break
// between words.
bool isPathSeparator(juce::juce_wchar c)
{
    return c == '/' || c == '\\';
}

// Where the text may go: inside the label, below the icon's symbol (which ends 156 pixels below
// the icon's top at 12) and above the buttons (at 307).
constexpr float textTop = 12 + 156;
// The top of the buttons in the layout test; no glyph may descend below it.
constexpr float textBottom = 307;

// Every character drawn, in order, in one font size (never squeezed), inside the box's free area,
// each line below the one before and, unless the text has nowhere else to break, broken only
// after a space or a path separator.
TEST_F(AlertOwner, LaysAMessageOutInOneSizeBreakingBetweenWords)
{
    for (const auto& [message, breaksOnlyBetweenWords] : messages)
    {
        SCOPED_TRACE(message);
        alert.setTitle(message);
        alert.show(1, 1);
        const auto drawn = guitest::drawnGlyphs(alert);
        ASSERT_FALSE(drawn.empty());
        const auto font = drawn.front().font;

        std::vector<int> glyphs;
        for (const auto& g : drawn)
            glyphs.push_back(g.glyph);
        // Glyph-for-glyph equality also proves that the number drawn equals the number of visible
        // characters, which the index table below relies on.
        ASSERT_EQ(glyphs, guitest::visibleGlyphsOf(font, message)) << "every character, in order";

        // The position in the text of each visible character.
        std::vector<int> positions;
        // positions[i] is the index in the message of the character drawn as glyph i; whitespace
        // draws no glyph, so it is skipped.
        for (int i = 0; i < message.length(); ++i)
            if (!juce::CharacterFunctions::isWhitespace(message[i]))
                positions.push_back(i);

        const auto area = alert.titleLabel->getBounds().toFloat();
        int otherSizes = 0, outside = 0, overlapping = 0;
        juce::StringArray lines{juce::String()}, breaksInsideWords;
        for (size_t i = 0; i < drawn.size(); ++i)
        {
            const auto& g = drawn[i];
            const auto c = message[positions[i]];
            // Any height change or horizontal squeeze counts, even on one glyph.
            if (g.font.getHeight() != font.getHeight() || g.font.getHorizontalScale() != 1.0f)
                ++otherSizes;
            const auto width = font.getStringWidthFloat(juce::String::charToString(c));
            // Each glyph's box runs from its origin to origin plus its character width, and from
            // ascent above the baseline to descent below it. Half a pixel of tolerance absorbs
            // rounding.
            if (g.origin.x < area.getX() - 0.5f || g.origin.x + width > area.getRight() + 0.5f ||
                g.origin.y - font.getAscent() < textTop - 0.5f ||
                g.origin.y + font.getDescent() > textBottom + 0.5f)
                ++outside;

            // A baseline change marks a new line. If it moved down by less than one font height,
            // the lines overlap.
            if (i > 0 && g.origin.y != drawn[i - 1].origin.y)
            {
                if (g.origin.y - drawn[i - 1].origin.y < font.getHeight() - 0.01f)
                    ++overlapping;
                // This spans from the previous drawn character through the current one. For "a b"
                // it contains a space, and "/x" starts with a separator, so both are word breaks;
                // "WW" is recorded as a break inside a word.
                const auto around = message.substring(positions[i - 1], positions[i] + 1);
                if (!around.containsAnyOf(" \n") && !isPathSeparator(around[0]))
                    breaksInsideWords.add(around);
                lines.add({});
            }
            else if (i > 0 && positions[i] > positions[i - 1] + 1)
                lines.getReference(lines.size() - 1) << " ";
            lines.getReference(lines.size() - 1) << juce::String::charToString(c);
        }

        // The reconstruction, with lines joined by " | ", appears in failure output to show where
        // the breaks fell.
        SCOPED_TRACE("drawn as: " + lines.joinIntoString(" | "));
        EXPECT_EQ(otherSizes, 0) << "glyphs in another size or squeezed";
        EXPECT_EQ(outside, 0) << "glyphs outside the free area";
        EXPECT_EQ(overlapping, 0) << "lines over one another";
        if (breaksOnlyBetweenWords)
        {
            EXPECT_TRUE(breaksInsideWords.isEmpty())
                << "lines break inside words at " << breaksInsideWords.joinIntoString(", ");
        }
        // Hiding between messages means each show starts from a hidden box and releases the box's
        // modal state.
        alert.hide();
    }
}

// Unknown icon kinds fall back to kind 1's image. Button kinds 1, 2, 6, 11 and -1 share kind 1's
// strip, and kind 4 shares kind 3's.
TEST(AlertImages, FallBackToTheAsteriskAndTheOkButton)
{
    EXPECT_TRUE(samePixels(DialogImages::loadIconImage(9), DialogImages::loadIconImage(1)));
    EXPECT_FALSE(samePixels(DialogImages::loadIconImage(3), DialogImages::loadIconImage(1)));
    for (int kind : {1, 2, 6, 11, -1})
        EXPECT_TRUE(
            samePixels(DialogImages::loadButtonImage(kind), DialogImages::loadButtonImage(1)))
            << kind;
    EXPECT_TRUE(samePixels(DialogImages::loadButtonImage(4), DialogImages::loadButtonImage(3)));
    for (int kind : {3, 5, 7, 8, 9, 10})
        EXPECT_FALSE(
            samePixels(DialogImages::loadButtonImage(kind), DialogImages::loadButtonImage(1)))
            << kind;
}

// The modal hand-over, by whether the box takes the owner's state and whether the owner was
// modal when the box came up.
struct HandOver
{
    // Whether the box is set to take the owner's modal state when shown.
    bool changeParentModal;
    bool ownerModal;
    // Whether the owner is expected to hold its state while the box is shown.
    bool ownerModalWhileShown;
    // Whether the owner is expected to hold its state again after OK closes the box.
    bool ownerModalAfter;
};

std::ostream& operator<<(std::ostream& out, const HandOver& c)
{
    return out << (c.changeParentModal ? "taking" : "not taking") << " the state of "
               << (c.ownerModal ? "a modal" : "a modeless") << " owner";
}

class AlertHandOver : public AlertOwner, public ::testing::WithParamInterface<HandOver>
{
};

// OK is clicked on a box showing two buttons. The owner must stay visible and end up modal only if
// it was modal at the start.
TEST_P(AlertHandOver, GivesBackOnlyWhatItTook)
{
    const auto& c = GetParam();
    alert.needChangeParentModal(c.changeParentModal);
    if (c.ownerModal)
        velmor::enterWindowModalState(owner);

    alert.show(2, 1);
    EXPECT_TRUE(velmor::holdsWindowModalState(alert, true));
    EXPECT_EQ(velmor::holdsWindowModalState(owner), c.ownerModalWhileShown);

    guitest::click(*alert.okButton);
    EXPECT_FALSE(velmor::holdsWindowModalState(alert));
    EXPECT_EQ(velmor::holdsWindowModalState(owner, true), c.ownerModalAfter);
    EXPECT_TRUE(owner.isVisible());
}

// A box that takes state removes it from a modal owner while shown and returns it on close. A box
// that does not take state leaves the owner's state as it was throughout.
INSTANTIATE_TEST_SUITE_P(Owners, AlertHandOver,
                         ::testing::Values(HandOver{true, true, false, true},
                                           HandOver{true, false, false, false},
                                           HandOver{false, true, true, true},
                                           HandOver{false, false, false, false}));

// The owner is hidden while the box is shown, so hiding the box must not make it visible again or
// give back its modal state.
TEST_F(AlertOwner, LeavesAnOwnerHiddenMeanwhileHiddenAndNotModal)
{
    alert.needChangeParentModal(true);
    velmor::enterWindowModalState(owner);
    alert.show(1, 1);
    owner.setVisible(false);
    alert.hide();
    EXPECT_FALSE(owner.isVisible());
    EXPECT_FALSE(velmor::holdsWindowModalState(owner));
}

// The second show must not hand back the owner's state and take it again. The state returns only
// when the box is finally hidden.
TEST_F(AlertOwner, AShowWhileShownKeepsTheOwnersStateHeld)
{
    alert.needChangeParentModal(true);
    velmor::enterWindowModalState(owner);
    alert.show(2, 1);
    alert.show(1, 3);
    EXPECT_FALSE(velmor::holdsWindowModalState(owner));
    alert.hide();
    EXPECT_TRUE(velmor::holdsWindowModalState(owner, true));
}

} // namespace
