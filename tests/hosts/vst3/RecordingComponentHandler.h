#pragma once

#include "HostUnknown.h"

#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vst3host
{

// The controller's way to the host: records the edits it performs and the restarts it asks for.
// The plug-in may call it from a thread of its own (the framework's message thread).
//
// It also records every call that comes from inside one of the host's state calls (setState,
// setComponentState) on the thread making it: a host that holds a lock around such a call which
// its handler takes again, as some do, would wait on it for good.
class RecordingComponentHandler final : public Steinberg::Vst::IComponentHandler
{
public:
    using Edit = std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId,
                                                 void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return unknown.countReference(); }
    Steinberg::uint32 PLUGIN_API release() override { return unknown.dropReference(); }

    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;

    std::vector<Edit> getEdits() const;
    std::vector<Steinberg::int32> getRestarts() const;

    // The host's state call `name` on the calling thread, for the scope's lifetime.
    class StateCall final
    {
    public:
        StateCall(RecordingComponentHandler& handler, const char* name);
        ~StateCall();

        StateCall(const StateCall&) = delete;
        StateCall& operator=(const StateCall&) = delete;

    private:
        RecordingComponentHandler& owner;
    };

    // Each call that came from inside a state call, as "restartComponent inside
    // setComponentState".
    std::vector<std::string> getCallsFromStateCalls() const;

private:
    void noteCall(const char* name);

    HostUnknown unknown;
    mutable std::mutex lock;
    std::vector<Edit> edits;
    std::vector<Steinberg::int32> restarts;
    const char* stateCall = nullptr;
    std::thread::id stateCallThread;
    std::vector<std::string> callsFromStateCalls;
};

} // namespace vst3host
