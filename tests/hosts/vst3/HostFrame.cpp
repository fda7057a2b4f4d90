/*
 * Gives a plug-in's view on Linux a frame to talk to and a run loop to register with, so a test
 * host can drive the plug-in's file descriptors and timers on one thread. A plug-in registers
 * through the IRunLoop calls, and the host turns the loop with run, runUntil or runOnce. Each turn
 * waits in poll on the registered descriptors until the earliest of the caller's deadline, the
 * next timer due and a 5 ms cap. It then calls the handlers whose descriptors have events and the
 * timers that are due. Handlers may register or unregister during these calls, so each turn works
 * from copies and checks that a handler is still registered before calling it.
 */
#include "HostFrame.h"

#include <algorithm>
#include <poll.h>

namespace vst3host
{
namespace
{
// The longest the loop waits in one go: `done` is looked at again after each wait.
constexpr std::chrono::milliseconds longestWait{5};
} // namespace

// Both bases derive from FUnknown, so FUnknown is reached through IPlugFrame; a cast straight from
// this would be ambiguous.
Steinberg::tresult PLUGIN_API HostFrame::queryInterface(const Steinberg::TUID interfaceId,
                                                        void** obj)
{
    return unknown.answerQuery(
        interfaceId, obj,
        {{Steinberg::FUnknown_iid,
          static_cast<Steinberg::FUnknown*>(static_cast<Steinberg::IPlugFrame*>(this))},
         {Steinberg::IPlugFrame_iid, static_cast<Steinberg::IPlugFrame*>(this)},
         {Steinberg::Linux::IRunLoop_iid, static_cast<Steinberg::Linux::IRunLoop*>(this)}});
}

Steinberg::tresult PLUGIN_API HostFrame::resizeView(Steinberg::IPlugView* view,
                                                    Steinberg::ViewRect* newSize)
{
    // A null view or size is refused before anything is called.
    if (view == nullptr || newSize == nullptr)
        return Steinberg::kInvalidArgument;

    // The host's window takes any size: the view is told at once.
    return view->onSize(newSize);
}

Steinberg::tresult PLUGIN_API HostFrame::registerEventHandler(
    Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd)
{
    // A negative descriptor is refused, so poll is only ever given real descriptors.
    if (handler == nullptr || fd < 0)
        return Steinberg::kInvalidArgument;

    // The same handler may register several descriptors, and each is kept as its own pair.
    eventHandlers.emplace_back(handler, fd);
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API
HostFrame::unregisterEventHandler(Steinberg::Linux::IEventHandler* handler)
{
    // Removes every pair for this handler, whatever the descriptor.
    eventHandlers.erase(std::remove_if(eventHandlers.begin(), eventHandlers.end(),
                                       [handler](const auto& registered)
                                       { return registered.first == handler; }),
                        eventHandlers.end());
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API HostFrame::registerTimer(Steinberg::Linux::ITimerHandler* handler,
                                                       Steinberg::Linux::TimerInterval milliseconds)
{
    if (handler == nullptr)
        return Steinberg::kInvalidArgument;

    // An interval of 0 is raised to 1 ms; the first call falls due one interval from now.
    const std::chrono::milliseconds interval{std::max<Steinberg::uint64>(1, milliseconds)};
    timers.push_back({handler, interval, Clock::now() + interval});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API HostFrame::unregisterTimer(Steinberg::Linux::ITimerHandler* handler)
{
    // Removes every timer registered for this handler.
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [handler](const Timer& timer) { return timer.handler == handler; }),
                 timers.end());
    return Steinberg::kResultOk;
}

void HostFrame::run(std::chrono::milliseconds duration)
{
    const auto until = Clock::now() + duration;

    // Whole turns run until time is up; each turn's wait is capped at `until`, so the last turn
    // stops close to it.
    while (Clock::now() < until)
        runOnce(until);
}

bool HostFrame::runUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline)
{
    const auto until = Clock::now() + deadline;

    // `done` is checked before the first turn, so if it already holds the call returns true
    // without running the loop.
    while (!done())
    {
        if (Clock::now() >= until)
            return false;

        runOnce(until);
    }

    return true;
}

bool HostFrame::isRegistered(Steinberg::Linux::IEventHandler* handler,
                             Steinberg::Linux::FileDescriptor fd) const
{
    // Needs the same handler with the same descriptor; a handler that is now registered only for
    // another descriptor does not match.
    return std::find(eventHandlers.begin(), eventHandlers.end(), std::pair(handler, fd)) !=
           eventHandlers.end();
}

void HostFrame::runOnce(Clock::time_point until)
{
    // The cap makes the loop come back to its callers often: at most 5 ms even when no timer is
    // near.
    auto wakeUp = std::min(until, Clock::now() + longestWait);

    for (const Timer& timer : timers)
        wakeUp = std::min(wakeUp, timer.due);

    // Handlers register and unregister from inside their calls: each call goes by a copy, and
    // only to a handler that is still registered.
    const auto ready = eventHandlers;
    std::vector<pollfd> descriptors;

    for (const auto& [handler, fd] : ready)
        descriptors.push_back({fd, POLLIN, 0});

    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(wakeUp - Clock::now()).count();
    // A timer already overdue gives a negative wait, which is raised to 0 so poll returns at once;
    // with no descriptors, poll simply sleeps for the wait.
    const int found = poll(descriptors.data(), descriptors.size(), (int)std::max<long>(0, wait));

    // Index i matches both `descriptors` and `ready`, since one was built from the other.
    for (size_t i = 0; found > 0 && i < descriptors.size(); ++i)
        if (descriptors[i].revents != 0 && isRegistered(ready[i].first, ready[i].second))
            ready[i].first->onFDIsSet(ready[i].second);

    const auto now = Clock::now();
    const auto dueTimers = timers;

    for (const Timer& timer : dueTimers)
    {
        const auto registered = std::find_if(timers.begin(), timers.end(),
                                             [&](const Timer& candidate)
                                             { return candidate.handler == timer.handler; });

        // Skips a timer that was unregistered during this turn and one that is not due yet.
        if (registered == timers.end() || registered->due > now)
            continue;

        // The next due time counts from now rather than from the missed one, so a late turn fires
        // once instead of catching up. It is set before onTimer because the handler may register
        // or unregister inside the call, and the iterator is not used after it.
        registered->due = now + registered->interval;
        timer.handler->onTimer();
    }
}

} // namespace vst3host
