/*
 * Opens an X connection of its own and, for the focusWindow and otherApplication targets, makes
 * and maps the window that is to take the focus, waiting up to five seconds for it to become
 * viewable. move then gives the target the focus on that connection, and isWithTarget and
 * isWithEditor read where the focus is. The destructor destroys the window it made and closes the
 * connection.
 */
#include "HostFocus.h"

#include "XErrorTrap.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace
{
Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// Beside the host's windows, which lie at the top left of the screen.
constexpr int otherApplicationX = 600, otherApplicationY = 500;
constexpr unsigned otherApplicationWidth = 200, otherApplicationHeight = 150;

bool isViewable(Display* display, Window window)
{
    XErrorTrap trap(display);
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && trap.sync() &&
           attributes.map_state == IsViewable;
}
} // namespace

HostFocus::HostFocus(unsigned long hostTopLevel, Target focusTarget)
    : topLevel(hostTopLevel), target(focusTarget)
{
    Display* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    display = connection;

    if (target == Target::topLevel)
        return;
    {
        // The host's top-level window may be another client's (a framework's).
        XErrorTrap trap(connection);
        // A 1x1 window at -1,-1 inside the top level shows nothing, while the other application's
        // window sits at 600,500, clear of the host's windows.
        if (target == Target::focusWindow)
            made = XCreateSimpleWindow(connection, topLevel, -1, -1, 1, 1, 0, 0, 0);
        else
            made = XCreateSimpleWindow(connection, DefaultRootWindow(connection), otherApplicationX,
                                       otherApplicationY, otherApplicationWidth,
                                       otherApplicationHeight, 0, 0, 0x808080);
        XMapWindow(connection, made);
        // An X error in making or mapping leaves made at 0, so the wait below is skipped and move
        // returns false.
        if (!trap.sync())
            made = 0;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A window that is still not viewable after five seconds ends the wait anyway, and the
    // constructor returns without it on show.
    while (made != 0 && !isViewable(connection, made) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

HostFocus::~HostFocus()
{
    if (display == nullptr)
        return;
    if (made != 0)
    {
        XErrorTrap trap(asDisplay(display));
        XDestroyWindow(asDisplay(display), made);
    }
    XCloseDisplay(asDisplay(display));
}

bool HostFocus::move() const
{
    if (display == nullptr)
        return false;
    const Window to = target == Target::topLevel ? topLevel : made;
    if (to == 0)
        return false;
    XErrorTrap trap(asDisplay(display));
    // RevertToParent hands the focus to the target's parent if the target goes; trap.sync reports
    // an X error as false.
    XSetInputFocus(asDisplay(display), to, RevertToParent, CurrentTime);
    return trap.sync();
}

bool HostFocus::isWithTarget() const
{
    if (display == nullptr)
        return false;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(asDisplay(display), &focus, &revertTo);
    return focus == (target == Target::topLevel ? topLevel : made);
}

bool HostFocus::isWithEditor() const
{
    if (display == nullptr)
        return false;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(asDisplay(display), &focus, &revertTo);
    // For the topLevel target made is 0, which equals None and is excluded already, so only the
    // host's top level and the root count against the editor.
    return focus != None && focus != PointerRoot &&
           focus != DefaultRootWindow(asDisplay(display)) && focus != topLevel && focus != made;
}
