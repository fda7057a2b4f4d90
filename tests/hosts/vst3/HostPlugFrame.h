#pragma once

#include "HostUnknown.h"

#include <pluginterfaces/gui/iplugview.h>

#include <chrono>
#include <vector>

namespace vst3host
{

// The host's side of its plug-in views on Linux, one for all of them: the frame that a view asks
// to resize it, and the host's run loop, which a Linux plug-in finds on the frame and hands the
// file descriptors and timers it wants to be called for. The host calls them from its own
// thread, the one that made the views, in runOnce().
class HostPlugFrame final : public Steinberg::IPlugFrame, public Steinberg::Linux::IRunLoop
{
public:
    HostPlugFrame() = default;
    HostPlugFrame(const HostPlugFrame&) = delete;
    HostPlugFrame& operator=(const HostPlugFrame&) = delete;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId,
                                                 void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return unknown.countReference(); }
    Steinberg::uint32 PLUGIN_API release() override { return unknown.dropReference(); }

    // The host's windows keep their size: the view is told the size it asked for.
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

    // One turn of the run loop: each handler whose descriptor has something to read, then each
    // timer that is due.
    void runOnce();

private:
    struct Watch
    {
        Steinberg::Linux::IEventHandler* handler;
        Steinberg::Linux::FileDescriptor fd;
    };
    struct Timer
    {
        Steinberg::Linux::ITimerHandler* handler;
        std::chrono::milliseconds interval;
        std::chrono::steady_clock::time_point due;
    };

    HostUnknown unknown;
    std::vector<Watch> watches;
    std::vector<Timer> timers;
};

} // namespace vst3host
