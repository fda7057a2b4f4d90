#pragma once

#include <juce_events/juce_events.h>

#include <atomic>

namespace stompix::vst3wrapper
{
// Asks the host for a restart from the message thread, always after the call that wants it has
// returned, also when that call came on the message thread. A host may hold a lock around a call
// into the plug-in (a state restore) that its own restartComponent takes again: asked from
// inside, the restart would wait on that lock for good. `Listener` makes the call to the host
// (restartComponentOnMessageThread).
template <typename Listener> class DeferredRestart final : private juce::AsyncUpdater
{
public:
    explicit DeferredRestart(Listener& listenerToCall) : listener(listenerToCall) {}
    ~DeferredRestart() override { cancelPendingUpdate(); }

    DeferredRestart(const DeferredRestart&) = delete;
    DeferredRestart& operator=(const DeferredRestart&) = delete;

    void restart(int newFlags)
    {
        flags.fetch_or(newFlags);
        triggerAsyncUpdate();
    }

private:
    void handleAsyncUpdate() override
    {
        if (const int pending = flags.exchange(0); pending != 0)
            listener.restartComponentOnMessageThread(pending);
    }

    Listener& listener;
    std::atomic<int> flags{0};
};
} // namespace stompix::vst3wrapper
