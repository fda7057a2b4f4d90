#pragma once

#include <juce_events/juce_events.h>

namespace stompix::vst3wrapper
{
// A counted reference (addRef, release) to one of the wrapper's objects, let go of under the
// message manager's lock, as the wrapper's component lets go of the processor it made.
template <typename Object> class LockedReference final
{
public:
    explicit LockedReference(Object& object) : held(object) { held.addRef(); }

    ~LockedReference()
    {
        const juce::MessageManagerLock lock;
        held.release();
    }

    LockedReference(const LockedReference&) = delete;
    LockedReference& operator=(const LockedReference&) = delete;

private:
    Object& held;
};
} // namespace stompix::vst3wrapper
