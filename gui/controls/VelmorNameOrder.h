#pragma once

#include <juce_core/juce_core.h>

// The order in which file managers show names: letters without regard to case, runs of digits by
// their value ("Preset 2" before "Preset 10"). It is the same whatever locale the host runs in;
// names that it cannot tell apart (only their case, or leading zeros, differ) keep a fixed order
// among themselves.
namespace velmor
{
// Negative when a comes before b, positive when after, 0 only for the same name.
int compareInNameOrder(const juce::String& a, const juce::String& b);

// Sorts files by their names in that order, each name before its extension first.
void sortInNameOrder(juce::Array<juce::File>& files);
} // namespace velmor
