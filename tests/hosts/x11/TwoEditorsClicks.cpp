#include "TwoEditorsClicks.h"

#include "EditorNaming.h"
#include "FakeInput.h"
#include "ScopedTemporaryHome.h"
#include "WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

// After GoogleTest and the framework: Xlib's macros (None, Bool) clash with their names.
#include <X11/Xlib.h>

namespace
{
constexpr int editorWidth = 325;
constexpr int editorHeight = 454;
// Left of the host windows and between them, so that neither covers the other.
constexpr int windowGap = 50;

struct Area
{
    int x, y, width, height;

    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool contains(int px, int py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// Where things are in the editor and its dialogs, in the editor's own coordinates.
// The save-as browser's second list row (the presets in name order: beta) and its SAVE button.
constexpr Area secondRow{24, 124, 200, 14};
constexpr Area saveButton{179, 336, 132, 51};
// The "file:" field, whose focus border and caret come and go with the window's focus.
constexpr Area fileFieldBand{40, 300, 285, 36};
// The overwrite question's OK, over the browser.
constexpr Area questionOk{16, 307, 132, 51};
constexpr Area questionCancel{179, 307, 132, 51};
// The footswitch.
constexpr Area footswitch{222, 354, 90, 99};

// What is open in A before the click in B.
enum class InA
{
    browser,
    rowChosen,
    question
};

struct ClickCase
{
    const char* what;
    InA inA;
    Area clickedInB;
};

const ClickCase clickCases[] = {
    {"browser open: a click in B at A's file row", InA::browser, secondRow},
    {"row chosen: a click in B at A's SAVE", InA::rowChosen, saveButton},
    {"overwrite question open: a click in B at A's OK", InA::question, questionOk},
    {"browser open: a click on B's footswitch", InA::browser, footswitch},
};

// Which instance is A: the first one, in the left window, or the second, in the right one.
struct Roles
{
    const char* what;
    int a;
};
const Roles roleCases[] = {{"A left", 0}, {"A right", 1}};

const char* const presetNames[] = {"alpha.vzrp", "beta.vzrp"};

// A small preset file.
juce::String presetText(const char* name)
{
    return juce::String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velmorPatch version=\"1\">"
                        "<DeviceName>Stompix ZR7714</DeviceName><Properties depth0=\"0.25\" "
                        "name=\"") +
           name + "\"/></velmorPatch>\n";
}

struct FileRecord
{
    juce::MemoryBlock bytes;
    juce::Time modified;

    bool operator==(const FileRecord& other) const
    {
        return bytes == other.bytes && modified == other.modified;
    }
};

// Every entry below the folder, by its path relative to it.
std::map<juce::String, FileRecord> recordFolder(const juce::File& folder)
{
    std::map<juce::String, FileRecord> found;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*",
                                                           juce::File::findFilesAndDirectories |
                                                               juce::File::ignoreHiddenFiles))
    {
        FileRecord record;
        entry.getFile().loadFileAsData(record.bytes);
        record.modified = entry.getFile().getLastModificationTime();
        found[entry.getFile().getRelativePathFrom(folder)] = record;
    }
    return found;
}

// A user at the two windows, with real mouse events.
class TwoWindowUser
{
public:
    explicit TwoWindowUser(const TwoEditorsHost& twoEditorsHost) : host(twoEditorsHost) {}
    ~TwoWindowUser()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }

    TwoWindowUser(const TwoWindowUser&) = delete;
    TwoWindowUser& operator=(const TwoWindowUser&) = delete;

    bool idleUntil(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < deadline)
        {
            host.idle();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    void clickAt(const HostWindow& window, int x, int y)
    {
        const auto origin = window.originOnScreen();
        input.buttonDown(origin.x + x, origin.y + y);
        input.buttonUp();
    }

    // As a user goes on to the next click only once the last one is over: until no client
    // holds the pointer any more (a window manager that takes a click to focus a window hands it
    // on to the window a moment later), and a glance.
    void pause()
    {
        idleUntil(
            [this]
            {
                if (display == nullptr)
                    return true;
                const bool free =
                    XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync,
                                 GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
                if (free)
                    XUngrabPointer(display, CurrentTime);
                XSync(display, False);
                return free;
            },
            2000);
        idleUntil([] { return false; }, glanceMilliseconds);
    }

    // Whether most pixels of the area differ from before: something came up or went there.
    static bool changed(const HostWindow& window, const std::vector<std::uint32_t>& before,
                        const Area& area)
    {
        const auto now = window.pixels();
        if (now.size() != before.size() || now.empty())
            return false;
        int differing = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
            {
                const auto index = static_cast<std::size_t>(y * window.getWidth() + x);
                differing += now[index] != before[index] ? 1 : 0;
            }
        return differing * 2 > area.width * area.height;
    }

    // The pixels that differ outside the area left out, as "x,y" for the first few.
    static std::string differencesOutside(const HostWindow& window,
                                          const std::vector<std::uint32_t>& before,
                                          const std::vector<std::uint32_t>& after,
                                          const Area& leftOut)
    {
        if (before.size() != after.size() || after.empty())
            return "the window was not wholly on show";
        int count = 0;
        std::string first;
        for (std::size_t index = 0; index < after.size(); ++index)
        {
            const int x = static_cast<int>(index) % window.getWidth();
            const int y = static_cast<int>(index) / window.getWidth();
            if (before[index] == after[index] || leftOut.contains(x, y))
                continue;
            if (++count <= 3)
                first += " " + std::to_string(x) + "," + std::to_string(y);
        }
        return count == 0 ? std::string() : std::to_string(count) + " pixels, first at" + first;
    }

private:
    static constexpr int glanceMilliseconds = 100;

    const TwoEditorsHost& host;
    FakeInput input;
    Display* const display = XOpenDisplay(nullptr);
};

bool overlap(const HostWindow& left, const HostWindow& right)
{
    const auto a = left.originOnScreen();
    const auto b = right.originOnScreen();
    return a.x < b.x + editorWidth && b.x < a.x + editorWidth && a.y < b.y + editorHeight &&
           b.y < a.y + editorHeight;
}

// The editors of both instances, open in their windows until it goes.
class OpenEditors
{
public:
    OpenEditors(const TwoEditorsHost& twoEditorsHost, TwoWindowUser& idlingUser,
                const std::array<HostWindow, 2>& hostWindows)
        : host(twoEditorsHost), user(idlingUser), windows(hostWindows)
    {
    }

    ~OpenEditors()
    {
        for (int instance = 0; instance < opened; ++instance)
            host.closeEditor(instance);
        EXPECT_TRUE(user.idleUntil(
            [&] { return windows[0].children().empty() && windows[1].children().empty(); }))
            << "an editor stayed in its window";
    }

    OpenEditors(const OpenEditors&) = delete;
    OpenEditors& operator=(const OpenEditors&) = delete;

    bool open()
    {
        for (; opened < 2; ++opened)
            if (!host.openEditor(opened, windows[static_cast<std::size_t>(opened)]))
                return false;
        return true;
    }

private:
    const TwoEditorsHost& host;
    TwoWindowUser& user;
    const std::array<HostWindow, 2>& windows;
    int opened = 0;
};

void runCase(const TwoEditorsHost& host, const ClickCase& tried, const Roles& roles,
             bool underWindowManager, const juce::File& presetFolder)
{
    const std::array<HostWindow, 2> windows{
        HostWindow(editorWidth, editorHeight, windowGap),
        HostWindow(editorWidth, editorHeight, windowGap + editorWidth + windowGap)};
    ASSERT_TRUE(windows[0].isOpen() && windows[1].isOpen());
    const int a = roles.a;
    const int b = 1 - roles.a;
    const HostWindow& windowA = windows[static_cast<std::size_t>(a)];
    const HostWindow& windowB = windows[static_cast<std::size_t>(b)];

    TwoWindowUser user(host);
    OpenEditors editors(host, user, windows);
    ASSERT_TRUE(editors.open());
    ASSERT_TRUE(user.idleUntil([&] { return windows[0].isPainted() && windows[1].isPainted(); }))
        << "the editors never painted their windows";
    ASSERT_FALSE(overlap(windows[0], windows[1])) << "the host windows overlap";

    // A's dialog, with real clicks into A's window.
    EditorNaming userInA(windowA, underWindowManager, EditorNaming::Gestures{}, host.idle);
    userInA.openSaveAsBrowser();
    ASSERT_TRUE(userInA.notes().empty()) << userInA.notes();
    if (tried.inA != InA::browser)
    {
        auto before = windowA.pixels();
        user.clickAt(windowA, secondRow.centreX(), secondRow.centreY());
        ASSERT_TRUE(
            user.idleUntil([&] { return TwoWindowUser::changed(windowA, before, saveButton); }))
            << "choosing beta in A's browser never lit SAVE";
        if (tried.inA == InA::question)
        {
            before = windowA.pixels();
            user.clickAt(windowA, saveButton.centreX(), saveButton.centreY());
            ASSERT_TRUE(user.idleUntil(
                [&] { return TwoWindowUser::changed(windowA, before, questionCancel); }))
                << "SAVE in A never asked whether to overwrite beta";
        }
    }

    // A as the user sees it before going over to B, once A has drawn what it shows.
    user.idleUntil([] { return false; }, 300);
    const auto shownInA = windowA.pixels();
    const auto presetsBefore = recordFolder(presetFolder);
    const bool effectOnInB = host.effectIsOn(b);
    const bool effectOnInA = host.effectIsOn(a);

    // The click in B; then, unless that was one, a click on B's footswitch, which B shows on
    // its parameter once it has handled both clicks in turn.
    user.clickAt(windowB, tried.clickedInB.centreX(), tried.clickedInB.centreY());
    if (!footswitch.contains(tried.clickedInB.centreX(), tried.clickedInB.centreY()))
    {
        user.pause();
        user.clickAt(windowB, footswitch.centreX(), footswitch.centreY());
    }
    EXPECT_TRUE(user.idleUntil([&] { return host.effectIsOn(b) != effectOnInB; }))
        << "B's footswitch never switched the effect";
    // Time for anything that a click did in A to show there.
    user.idleUntil([] { return false; }, 300);

    EXPECT_EQ(host.effectIsOn(a), effectOnInA) << "A's footswitch switched";
    EXPECT_TRUE(recordFolder(presetFolder) == presetsBefore)
        << "the presets changed: written over, or a new one";
    EXPECT_EQ(TwoWindowUser::differencesOutside(windowA, shownInA, windowA.pixels(), fileFieldBand),
              "")
        << "A's dialog changed";
}
} // namespace

void expectClicksStayInTheirEditor(const char* homePrefix, const TwoEditorsHost& host)
{
    for (const bool underWindowManager : {false, true})
        for (const auto& roles : roleCases)
            for (const auto& tried : clickCases)
            {
                SCOPED_TRACE(std::string(tried.what) + ", " + roles.what +
                             (underWindowManager ? ", openbox" : ", no window manager"));
                const testsupport::ScopedTemporaryHome home(homePrefix);
                ASSERT_NE(home.folder(), juce::File());
                const auto presetFolder = home.presetFolder();
                ASSERT_TRUE(presetFolder.createDirectory());
                // Written an hour ago, so that a write now shows in the time as well.
                const auto written = juce::Time::getCurrentTime() - juce::RelativeTime::hours(1);
                for (const char* name : presetNames)
                {
                    const auto preset = presetFolder.getChildFile(name);
                    ASSERT_TRUE(preset.replaceWithText(presetText(name)));
                    ASSERT_TRUE(preset.setLastModificationTime(written));
                }

                std::optional<WindowManager> windowManager;
                if (underWindowManager)
                {
                    windowManager.emplace();
                    ASSERT_TRUE(windowManager->isRunning()) << windowManager->failure();
                }
                runCase(host, tried, roles, underWindowManager, presetFolder);
            }
}
