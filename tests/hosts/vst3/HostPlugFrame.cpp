/*
 * Gives plug-in views a frame and a Linux run loop. resizeView hands the requested size straight
 * back to the view. The register calls add entries to the watch and timer lists, and the
 * unregister calls remove every entry for a handler. runOnce checks each watched descriptor
 * without waiting, then fires the timers that are due. Nothing runs until the host calls runOnce,
 * so a plug-in's handlers are only called on the thread that drives it.
 */
#include "HostPlugFrame.h"

#include <poll.h>

#include <algorithm>

namespace vst3host
{

// IRunLoop gets its own cast because with two bases its pointer differs from the IPlugFrame one;
// FUnknown goes through IPlugFrame since it would otherwise be ambiguous.
Steinberg::tresult PLUGIN_API HostPlugFrame::queryInterface(const Steinberg::TUID interfaceId,
                                                            void** obj)
{
    return unknown.answerQuery(
        interfaceId, obj,
        {{Steinberg::FUnknown_iid, static_cast<Steinberg::IPlugFrame*>(this)},
         {Steinberg::IPlugFrame_iid, static_cast<Steinberg::IPlugFrame*>(this)},
         {Steinberg::Linux::IRunLoop_iid, static_cast<Steinberg::Linux::IRunLoop*>(this)}});
}

Steinberg::tresult PLUGIN_API HostPlugFrame::resizeView(Steinberg::IPlugView* view,
                                                        Steinberg::ViewRect* newSize)
{
    // Either pointer missing is refused before the view is touched.
    if (view == nullptr || newSize == nullptr)
        return Steinberg::kInvalidArgument;
    return view->onSize(newSize);
}

Steinberg::tresult PLUGIN_API HostPlugFrame::registerEventHandler(
    Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd)
{
    if (handler == nullptr || fd < 0)
        return Steinberg::kInvalidArgument;
    // One handler may watch several descriptors; registering the same pair twice gets it called
    // twice per turn.
    watches.push_back({handler, fd});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API
HostPlugFrame::unregisterEventHandler(Steinberg::Linux::IEventHandler* handler)
{
    // Drops every descriptor of the handler at once; an unknown handler is a no-op that still
    // reports success.
    watches.erase(std::remove_if(watches.begin(), watches.end(),
                                 [&](const Watch& watch) { return watch.handler == handler; }),
                  watches.end());
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API HostPlugFrame::registerTimer(
    Steinberg::Linux::ITimerHandler* handler, Steinberg::Linux::TimerInterval milliseconds)
{
    if (handler == nullptr || milliseconds == 0)
        return Steinberg::kInvalidArgument;
    const std::chrono::milliseconds interval(milliseconds);
    // The first call comes one interval after registering: registered at t with 20 ms, it is first
    // due at t + 20 ms.
    timers.push_back({handler, interval, std::chrono::steady_clock::now() + interval});
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API
HostPlugFrame::unregisterTimer(Steinberg::Linux::ITimerHandler* handler)
{
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& timer) { return timer.handler == handler; }),
                 timers.end());
    return Steinberg::kResultOk;
}

void HostPlugFrame::runOnce()
{
    // A handler may register or unregister others while it runs: each turn works on a copy,
    // and calls only those still registered.
    const auto registered = [this](const Watch& watch)
    {
        // A copied entry counts as live only if the same handler and descriptor pair is still in
        // the list.
        return std::any_of(watches.begin(), watches.end(),
                           [&](const Watch& other)
                           { return other.handler == watch.handler && other.fd == watch.fd; });
    };
    const auto watched = watches;
    for (const auto& watch : watched)
    {
        // Timeout 0 so the turn never blocks; POLLHUP and POLLERR come back without being asked
        // for, so a closed descriptor still reaches its handler.
        pollfd descriptor{watch.fd, POLLIN, 0};
        if (registered(watch) && ::poll(&descriptor, 1, 0) > 0 &&
            (descriptor.revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            watch.handler->onFDIsSet(watch.fd);
    }

    // One time for the whole turn, so every timer is judged and rescheduled against the same
    // instant.
    const auto now = std::chrono::steady_clock::now();
    const auto due = timers;
    for (const auto& timer : due)
    {
        if (timer.due > now)
            continue;
        // The live entry is looked up so that a timer removed by an earlier callback this turn is
        // skipped and the new due time lands in the list, not the copy.
        const auto current =
            std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& other) { return other.handler == timer.handler; });
        if (current == timers.end())
            continue;
        // Rescheduled from now, not from the old due time: due at 100 ms and run at 130 ms with a
        // 20 ms interval gives 150 ms, so a late turn fires once, not in a burst.
        current->due = now + current->interval;
        timer.handler->onTimer();
    }
}

} // namespace vst3host
