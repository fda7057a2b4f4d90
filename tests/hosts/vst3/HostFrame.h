#pragma once

#include "HostUnknown.h"

#include <pluginterfaces/gui/iplugview.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace vst3host
{

// The frame a Linux host hands a plug-in's view, with the host's run loop: the plug-in registers
// its file descriptors and timers there, and the host calls them back on the thread that runs
// the loop, which thereby becomes the plug-in's message thread (as a host's GUI thread does).
class HostFrame final : public Steinberg::IPlugFrame, public Steinberg::Linux::IRunLoop
{
    using Clock = std::chrono::steady_clock;

public:
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId,
                                                 void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return unknown.countReference(); }
    Steinberg::uint32 PLUGIN_API release() override { return unknown.dropReference(); }

    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;

    Steinberg::tresult PLUGIN_API registerEventHandler(
        Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd) override;
    Steinberg::tresult PLUGIN_API
    unregisterEventHandler(Steinberg::Linux::IEventHandler* handler) override;
    Steinberg::tresult PLUGIN_API
    registerTimer(Steinberg::Linux::ITimerHandler* handler,
                  Steinberg::Linux::TimerInterval milliseconds) override;
    Steinberg::tresult PLUGIN_API
    unregisterTimer(Steinberg::Linux::ITimerHandler* handler) override;

    // Runs the loop on the calling thread for this long: the handlers of descriptors that can be
    // read and the timers that are due.
    void run(std::chrono::milliseconds duration);
    // Runs it until `done` holds, for no longer than `deadline`; whether `done` held.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline);
    // One turn without waiting, as a host's idle call makes it: what can be read now and the
    // timers that are due.
    void runOnce() { runOnce(Clock::now()); }

    bool hasHandlers() const { return !eventHandlers.empty() || !timers.empty(); }

private:
    struct Timer
    {
        Steinberg::Linux::ITimerHandler* handler;
        std::chrono::milliseconds interval;
        Clock::time_point due;
    };

    void runOnce(Clock::time_point until);
    bool isRegistered(Steinberg::Linux::IEventHandler* handler,
                      Steinberg::Linux::FileDescriptor fd) const;

    HostUnknown unknown;
    std::vector<std::pair<Steinberg::Linux::IEventHandler*, Steinberg::Linux::FileDescriptor>>
        eventHandlers;
    std::vector<Timer> timers;
};

} // namespace vst3host
