/*
 * Runs two table-driven checks against a host given only as callbacks. Each case gets its own
 * temporary home, a fresh host window and an EditorNaming user that pumps the host's idle while
 * waiting. The editor is opened, painted, acted on, then closed. The typing check starts openbox
 * only for cases that ask; the focus-move check keeps one openbox for all cases and writes the
 * preset to choose first.
 */
#include "HostWindowNaming.h"

#include "FocusMoveCases.h"
#include "NamingCases.h"
#include "ScopedTemporaryHome.h"
#include "WindowManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
constexpr int editorWidth = 325;
constexpr int editorHeight = 454;
} // namespace

void expectTypedNamesMakeTheirFiles(const char* homePrefix, const NamingHost& host)
{
    for (const NamingCase& tried : namingCases)
    {
        SCOPED_TRACE(tried.what);
        const testsupport::ScopedTemporaryHome home(homePrefix);
        ASSERT_NE(home.folder(), juce::File());
        // Empty unless the case asks for openbox; each iteration's instance goes away at the end
        // of that iteration.
        std::optional<WindowManager> windowManager;
        if (tried.windowManager)
        {
            windowManager.emplace();
            ASSERT_TRUE(windowManager->isRunning()) << windowManager->failure();
        }

        HostWindow hostWindow(editorWidth, editorHeight);
        ASSERT_TRUE(host.openEditor(hostWindow));
        EditorNaming user(hostWindow, tried.windowManager, tried.gestures, host.idle);
        ASSERT_TRUE(user.idleUntil([&] { return hostWindow.isPainted(); }));

        const auto made = home.presetFolder().getChildFile(tried.made());
        tried.typeInto(user);
        EXPECT_TRUE(
            user.idleUntil([&] { return tried.folder ? made.isDirectory() : made.existsAsFile(); }))
            << "nothing made at " << made.getFullPathName() << "\n"
            << user.notes();

        host.closeEditor();
        EXPECT_TRUE(user.idleUntil([&] { return hostWindow.children().empty(); }));
    }
}

void expectMenusOutlastHostFocusMoves(const char* homePrefix, const NamingHost& host)
{
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << windowManager.failure();
    for (const FocusMoveCase& tried : focusMoveCases)
    {
        SCOPED_TRACE(tried.what);
        const testsupport::ScopedTemporaryHome home(homePrefix);
        ASSERT_NE(home.folder(), juce::File());
        ASSERT_TRUE(writePresetToChoose(home.presetFolder()));

        HostWindow hostWindow(editorWidth, editorHeight);
        ASSERT_TRUE(host.openEditor(hostWindow));
        EditorNaming user(hostWindow, true, tried.gestures(), host.idle);
        ASSERT_TRUE(user.idleUntil([&] { return hostWindow.isPainted(); }));
        // Read once the editor has painted, so the closing-menu branch can check that the depth
        // never moved.
        const float depthBefore = host.depth();

        const auto made = home.presetFolder().getChildFile(FocusMoveCase::made);
        const auto chosen = [&]
        {
            // The depth is a normalised float from the host, so equality is taken within 1e-4; 0.9
            // against a fresh instance's 0.5 tells the chosen preset from none.
            return tried.presetMenu ? std::abs(host.depth() - chosenPresetDepth) < 1.0e-4f
                                    : made.existsAsFile();
        };
        tried.perform(user);
        if (tried.menuStaysUp)
        {
            EXPECT_TRUE(user.idleUntil(chosen)) << "nothing chosen\n" << user.notes();
        }
        else
        {
            // The condition is never true, so this idles the full 300 ms, giving a choice that
            // should not come time to show before the checks.
            user.idleUntil([] { return false; }, 300);
            EXPECT_FALSE(chosen()) << "chosen from a menu that should have closed";
            EXPECT_EQ(host.depth(), depthBefore);
            EXPECT_TRUE(user.hostFocusHolds()) << "the editor took the focus back";
        }

        host.closeEditor();
        // Done once no child of the editor's size is left in the host window.
        EXPECT_TRUE(user.idleUntil(
            [&] { return !hostWindow.showsChildOfSize(editorWidth, editorHeight); }));
    }
}
