/*
 * Saves DISPLAY before the private X server replaces it, and afterwards either restores that value
 * or unsets DISPLAY.
 */
#include "Vst3Desktop.h"

#include <cstdlib>

Vst3Desktop::SavedDisplay::SavedDisplay()
{
    if (const char* display = std::getenv("DISPLAY"))
        name = display;
}

Vst3Desktop::SavedDisplay::~SavedDisplay()
{
    if (name)
        setenv("DISPLAY", name->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

Vst3Desktop::Vst3Desktop() = default;
Vst3Desktop::~Vst3Desktop() = default;
