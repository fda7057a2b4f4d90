#pragma once

// A host's toolkit moving the X input focus while a plug-in's editor is embedded in the host's
// top-level window, on a connection of the host's own. Some toolkits keep the focus in a 1x1
// window of their own inside each top-level window (at -1,-1, where it shows nothing) and move it
// there when the window manager hands them the focus, which may come after a click into the
// editor has given the editor's window the focus; others leave it on the top-level window itself.
// Or the user leaving for another application: the focus in another top-level window on the
// screen.
class HostFocus
{
public:
    enum class Target
    {
        focusWindow,     // the toolkit's 1x1 window inside the top-level window
        topLevel,        // the top-level window itself
        otherApplication // a top-level window of another program, beside the host's
    };

    // The window the target needs is made at once, and is on show when this returns (a window
    // manager maps another application's window when it likes, and may focus it).
    HostFocus(unsigned long hostTopLevel, Target target);
    ~HostFocus();

    HostFocus(const HostFocus&) = delete;
    HostFocus& operator=(const HostFocus&) = delete;

    // Gives the target the X focus; false when it could not take it.
    bool move() const;

    // Whether the target has the X focus.
    bool isWithTarget() const;

    // Whether the X focus is in a window that neither the host nor the other application made:
    // the editor's, or a pop-up window of the editor's (a menu that took the focus).
    bool isWithEditor() const;

private:
    void* display = nullptr;
    const unsigned long topLevel;
    const Target target;
    // The window made for the target (none for the top-level itself).
    unsigned long made = 0;
};
