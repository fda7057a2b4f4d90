#include "GuiTestSupport.h"

#include "Velmor2StateKickButton.h"
#include "VelmorSplashScreen.h"
#include "WindowModality.h"

#include <gtest/gtest.h>

namespace
{
// The editor's corner of it: the logo hot spot and the about panel above everything.
struct EditorWithAboutPanel : ::testing::Test
{
    EditorWithAboutPanel()
    {
        editor.setSize(325, 454);
        editor.setVisible(true);
        logo.setBounds(15, 383, 109, 58);
        editor.addAndMakeVisible(logo);
        editor.addChildComponent(about);
        about.setBounds(0, 0, 325, 455);
    }
    ~EditorWithAboutPanel() override
    {
        about.hide();
        guitest::dispatchPendingMessages();
    }

    juce::Label& versionLabel()
    {
        return *dynamic_cast<juce::Label*>(guitest::findChild(about, "versionLabel_"));
    }

    juce::Component editor;
    Velmor2StateKickButton logo{"aboutShowButton_"};
    VelmorSplashScreen about{"aboutContainer_"};
};

TEST_F(EditorWithAboutPanel, StartsHiddenWithAnEmptyVersion)
{
    VelmorSplashScreen fresh("aboutContainer_");
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_EQ(fresh.getWidth(), 325);
    EXPECT_EQ(fresh.getHeight(), 455);
    EXPECT_TRUE(versionLabel().getText().isEmpty());
    EXPECT_EQ(versionLabel().getBounds(), juce::Rectangle<int>(150, 112, 100, 16));
}

TEST_F(EditorWithAboutPanel, ShowsTheVersionModallyUntilAClickOutsideTheLabel)
{
    about.setVersion(juce::String("1.0.1") + " (64bit)");
    about.show();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(velmor::holdsWindowModalState(about, true));
    EXPECT_EQ(versionLabel().getText(), "1.0.1 (64bit)");
    guitest::saveSnapshotIfAsked(about, "about-panel");

    // The logo hot spot lies under the panel; the label keeps its own clicks.
    EXPECT_TRUE(guitest::pressAt(editor, {200, 120}));
    EXPECT_TRUE(about.isVisible());

    EXPECT_TRUE(guitest::pressAt(editor, {60, 410}));
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(velmor::holdsWindowModalState(about));

    // The editor takes clicks again.
    EXPECT_EQ(editor.getComponentAt(juce::Point<int>(60, 410)), &logo);
    EXPECT_FALSE(velmor::isBlockedByWindowModalDialog(logo));
}

TEST_F(EditorWithAboutPanel, BlocksTheEditorWhileShown)
{
    int logoClicks = 0;
    logo.onClick = [&] { ++logoClicks; };
    about.show();
    EXPECT_TRUE(velmor::isBlockedByWindowModalDialog(logo));

    // A press on the logo's place lands on the panel, which goes; the logo sees none of it.
    EXPECT_EQ(editor.getComponentAt(juce::Point<int>(60, 410)), &about);
    EXPECT_TRUE(guitest::pressAt(editor, {60, 410}));
    guitest::dispatchPendingMessages();
    EXPECT_EQ(logoClicks, 0);
    EXPECT_FALSE(velmor::isBlockedByWindowModalDialog(logo));

    // A panel hidden some other way blocks nothing: it no longer covers the editor.
    about.show();
    about.setVisible(false);
    EXPECT_FALSE(velmor::isBlockedByWindowModalDialog(logo));
    about.hide();
}

TEST_F(EditorWithAboutPanel, ASecondShowEntersTheModalStateOnce)
{
    about.show();
    about.show();
    EXPECT_EQ(velmor::countWindowModalDialogs(editor), 1);
    about.hide();
    EXPECT_EQ(velmor::countWindowModalDialogs(editor), 0);
}

} // namespace
