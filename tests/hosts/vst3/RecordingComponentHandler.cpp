/*
 * Answers the controller's callbacks. Each callback first passes through noteCall, which records
 * it only while a StateCall scope is open on the calling thread. Edits and restarts are appended
 * under the mutex, and the getters return copies under it, so a plug-in thread and the host thread
 * can overlap.
 */
#include "RecordingComponentHandler.h"

namespace vst3host
{

Steinberg::tresult PLUGIN_API
RecordingComponentHandler::queryInterface(const Steinberg::TUID interfaceId, void** obj)
{
    return unknown.answerQuery(
        interfaceId, obj,
        {{Steinberg::FUnknown_iid, static_cast<Steinberg::FUnknown*>(this)},
         {Steinberg::Vst::IComponentHandler_iid, static_cast<IComponentHandler*>(this)}});
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::beginEdit(Steinberg::Vst::ParamID)
{
    // noteCall takes the lock itself, and std::mutex is not recursive, so it must finish before
    // this method locks.
    noteCall("beginEdit");
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API
RecordingComponentHandler::performEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value)
{
    noteCall("performEdit");
    const std::lock_guard<std::mutex> guard(lock);
    edits.emplace_back(id, value);
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::endEdit(Steinberg::Vst::ParamID)
{
    noteCall("endEdit");
    return Steinberg::kResultOk;
}

Steinberg::tresult PLUGIN_API RecordingComponentHandler::restartComponent(Steinberg::int32 flags)
{
    noteCall("restartComponent");
    const std::lock_guard<std::mutex> guard(lock);
    restarts.push_back(flags);
    return Steinberg::kResultOk;
}

std::vector<RecordingComponentHandler::Edit> RecordingComponentHandler::getEdits() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return edits;
}

std::vector<Steinberg::int32> RecordingComponentHandler::getRestarts() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return restarts;
}

RecordingComponentHandler::StateCall::StateCall(RecordingComponentHandler& handler,
                                                const char* name)
    : owner(handler)
{
    const std::lock_guard<std::mutex> guard(owner.lock);
    // Only the pointer is kept, so the name must outlive the scope, as a string literal does.
    owner.stateCall = name;
    owner.stateCallThread = std::this_thread::get_id();
}

RecordingComponentHandler::StateCall::~StateCall()
{
    const std::lock_guard<std::mutex> guard(owner.lock);
    owner.stateCall = nullptr;
    owner.stateCallThread = {};
}

std::vector<std::string> RecordingComponentHandler::getCallsFromStateCalls() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return callsFromStateCalls;
}

void RecordingComponentHandler::noteCall(const char* name)
{
    const std::lock_guard<std::mutex> guard(lock);

    // Calls from any other thread during a state call, such as the plug-in's own thread, are not
    // recorded.
    if (stateCall != nullptr && stateCallThread == std::this_thread::get_id())
        callsFromStateCalls.push_back(std::string(name) + " inside " + stateCall);
}

} // namespace vst3host
