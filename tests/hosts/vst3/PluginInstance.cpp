/*
 * Holds one plug-in through its lifecycle. The constructor runs create(): make and initialise the
 * component, make and initialise its controller, query the processor and connection points,
 * connect them both ways, and set the handler. Any failed step leaves error non-empty. Pointers
 * set before a failure are still released by the destructor. setChannels comes before
 * startProcessing, which sizes the buffers that process() feeds through runProcess. State calls
 * run inside StateCall scopes, so callbacks made during them are counted.
 */
#include "PluginInstance.h"

#include "MemoryStream.h"

#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <algorithm>

namespace vst3host
{
namespace
{
// A successful queryInterface hands back a pointer carrying its own reference, which the caller
// later drops through releaseAndClear.
template <typename Interface>
Interface* queryFrom(Steinberg::FUnknown* object, const Steinberg::TUID iid)
{
    void* found = nullptr;

    if (object == nullptr || object->queryInterface(iid, &found) != Steinberg::kResultOk)
        return nullptr;

    return static_cast<Interface*>(found);
}

// Clearing the pointer makes a second end call harmless, as when endComponent runs before the
// destructor.
template <typename Interface> void releaseAndClear(Interface*& object)
{
    if (object != nullptr)
        object->release();

    object = nullptr;
}

// Also sizes the channel pointer arrays built in process().
constexpr Steinberg::int32 maxChannels = 2;

Steinberg::Vst::SpeakerArrangement arrangementOf(Steinberg::int32 channels)
{
    // Only 1 or 2 reach here, through setChannels, so anything but 1 is stereo.
    return channels == 1 ? Steinberg::Vst::SpeakerArr::kMono : Steinberg::Vst::SpeakerArr::kStereo;
}
} // namespace

PluginInstance::PluginInstance(const PluginModule& module)
{
    // Some steps fail without a message of their own, for example initialize; this one keeps
    // isValid false for them too.
    if (!create(module) && error.empty())
        error = "the plug-in could not be created";
}

bool PluginInstance::create(const PluginModule& module)
{
    Steinberg::TUID componentClass{};

    if (!module.findClass(kVstAudioEffectClass, componentClass))
    {
        error = "no audio effect class";
        return false;
    }

    auto* factory = module.getFactory();

    // The factory writes the new interface straight into the member, so a half-made instance is
    // still ended by the destructor.
    if (factory->createInstance(componentClass, Steinberg::Vst::IComponent_iid,
                                reinterpret_cast<void**>(&component)) != Steinberg::kResultOk ||
        component == nullptr)
        return false;

    if (component->initialize(&host) != Steinberg::kResultOk)
        return false;

    Steinberg::TUID controllerClass{};

    // Short-circuit: the controller is created only once the component has named its class.
    if (component->getControllerClassId(controllerClass) != Steinberg::kResultOk ||
        factory->createInstance(controllerClass, Steinberg::Vst::IEditController_iid,
                                reinterpret_cast<void**>(&controller)) != Steinberg::kResultOk ||
        controller == nullptr)
    {
        error = "no edit controller";
        return false;
    }

    if (controller->initialize(&host) != Steinberg::kResultOk)
        return false;

    // Each query holds a reference of its own, released in disconnect or endComponent.
    audioProcessor =
        queryFrom<Steinberg::Vst::IAudioProcessor>(component, Steinberg::Vst::IAudioProcessor_iid);
    componentPoint = queryFrom<Steinberg::Vst::IConnectionPoint>(
        component, Steinberg::Vst::IConnectionPoint_iid);
    controllerPoint = queryFrom<Steinberg::Vst::IConnectionPoint>(
        controller, Steinberg::Vst::IConnectionPoint_iid);

    if (audioProcessor == nullptr || componentPoint == nullptr || controllerPoint == nullptr)
    {
        error = "no audio processor or connection points";
        return false;
    }

    // Both directions are needed so messages can flow either way; the second is attempted only if
    // the first succeeds.
    if (componentPoint->connect(controllerPoint) != Steinberg::kResultOk ||
        controllerPoint->connect(componentPoint) != Steinberg::kResultOk)
    {
        error = "component and controller would not connect";
        return false;
    }

    // A refusal here leaves error empty, so the constructor's generic message applies.
    return controller->setComponentHandler(&handler) == Steinberg::kResultOk;
}

PluginInstance::~PluginInstance()
{
    // Processing stops first, then the controller ends, then the component; the later calls find
    // cleared pointers and skip what is already done.
    stopProcessing();
    endController();
    endComponent();
}

void PluginInstance::stopProcessing()
{
    // The flags record what startProcessing achieved, so only calls that succeeded are undone,
    // processing before activation.
    if (processing)
        audioProcessor->setProcessing(false);

    if (active)
        component->setActive(false);

    processing = active = false;
}

void PluginInstance::disconnect()
{
    // Disconnecting needs both ends, but each reference is released regardless.
    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->disconnect(controllerPoint);
        controllerPoint->disconnect(componentPoint);
    }

    releaseAndClear(componentPoint);
    releaseAndClear(controllerPoint);
}

void PluginInstance::endComponent()
{
    stopProcessing();
    disconnect();
    // The processor interface is released before terminate, and the component's own reference
    // after it.
    releaseAndClear(audioProcessor);

    if (component != nullptr)
        component->terminate();

    releaseAndClear(component);
}

void PluginInstance::endController()
{
    disconnect();

    if (controller != nullptr)
    {
        // The handler is taken away before terminate so the controller cannot call back while
        // ending.
        controller->setComponentHandler(nullptr);
        controller->terminate();
    }

    releaseAndClear(controller);
}

std::optional<Steinberg::Vst::ParameterInfo> PluginInstance::findParameter(Steinberg::int32 flag)
{
    // Scans in index order; entries whose info cannot be read are skipped, and a flag of 0 never
    // matches.
    for (Steinberg::int32 i = 0; i < controller->getParameterCount(); ++i)
    {
        Steinberg::Vst::ParameterInfo info{};

        if (controller->getParameterInfo(i, info) == Steinberg::kResultOk &&
            (info.flags & flag) != 0)
            return info;
    }

    return std::nullopt;
}

bool PluginInstance::setState(const std::vector<char>& state)
{
    // Two streams over the same bytes, so each side reads from the start.
    MemoryStream forComponent(state), forController(state);
    // Comparing counts judges only this call, not calls recorded earlier.
    const auto callsBefore = handler.getCallsFromStateCalls().size();

    {
        // The scope ends on the early return too, so the state call is always cleared.
        const RecordingComponentHandler::StateCall call(handler, "setState");

        if (component->setState(&forComponent) != Steinberg::kResultOk)
            return false;
    }

    {
        // Hosts pass on what the component took whatever the controller answers: a controller
        // that keeps nothing of its own may say it did not implement this.
        const RecordingComponentHandler::StateCall call(handler, "setComponentState");
        controller->setComponentState(&forController);
    }

    // True only when nothing new was recorded on this thread during either call.
    return handler.getCallsFromStateCalls().size() == callsBefore;
}

bool PluginInstance::setControllerState(const std::vector<char>& state)
{
    MemoryStream stream(state);
    const auto callsBefore = handler.getCallsFromStateCalls().size();

    {
        // A controller that keeps no state of its own may say it did not implement this.
        const RecordingComponentHandler::StateCall call(handler, "setState");
        controller->setState(&stream);
    }

    // Same rule as setState: a callback from inside controller->setState makes this false.
    return handler.getCallsFromStateCalls().size() == callsBefore;
}

std::vector<char> PluginInstance::getState()
{
    MemoryStream stream;

    // A failure and an empty state both give an empty vector.
    if (component->getState(&stream) != Steinberg::kResultOk)
        return {};

    return stream.getContents();
}

bool PluginInstance::activateBuses(Steinberg::Vst::BusDirection direction)
{
    // Only audio buses are counted and each one is switched on.
    const auto count = component->getBusCount(Steinberg::Vst::kAudio, direction);

    for (Steinberg::int32 bus = 0; bus < count; ++bus)
        if (component->activateBus(Steinberg::Vst::kAudio, direction, bus, true) !=
            Steinberg::kResultOk)
            return false;

    // Zero buses give false; two buses are both activated and still give false, since the buffers
    // feed one bus each way.
    return count == 1;
}

bool PluginInstance::setChannels(Steinberg::int32 inputs, Steinberg::int32 outputs)
{
    // Channel counts are limited to the range 1 to 2.
    if (inputs < 1 || inputs > maxChannels || outputs < 1 || outputs > maxChannels)
        return false;

    auto inputArrangement = arrangementOf(inputs), outputArrangement = arrangementOf(outputs);

    if (audioProcessor->setBusArrangements(&inputArrangement, 1, &outputArrangement, 1) !=
        Steinberg::kResultTrue)
        return false;

    // Stored only once accepted; on refusal the stereo defaults stay.
    numInputs = inputs;
    numOutputs = outputs;
    return true;
}

bool PluginInstance::startProcessing(double sampleRate, Steinberg::int32 blockSize)
{
    // Output buses are not touched if an input bus fails.
    if (!activateBuses(Steinberg::Vst::kInput) || !activateBuses(Steinberg::Vst::kOutput))
        return false;

    // Fields in ProcessSetup order: mode, sample size, largest block, rate.
    Steinberg::Vst::ProcessSetup setup{Steinberg::Vst::kRealtime, Steinberg::Vst::kSample32,
                                       blockSize, sampleRate};

    if (audioProcessor->setupProcessing(setup) != Steinberg::kResultOk)
        return false;

    samplesPerBlock = blockSize;
    // Channels sit one after the other: stereo with 512-sample blocks is 1024 floats, the second
    // channel starting at 512.
    input.assign((size_t)(numInputs * blockSize), 0.0f);
    output.assign((size_t)(numOutputs * blockSize), 0.0f);

    // active is recorded on its own so stopProcessing can undo activation even when setProcessing
    // fails.
    active = component->setActive(true) == Steinberg::kResultOk;
    processing = active && audioProcessor->setProcessing(true) == Steinberg::kResultOk;
    return processing;
}

bool PluginInstance::process(ParameterChanges& in, ParameterChanges& out)
{
    // Always a full block of the size processing started with.
    return process(in, out, samplesPerBlock);
}

bool PluginInstance::process(Steinberg::Vst::IParameterChanges& in,
                             Steinberg::Vst::IParameterChanges& out, Steinberg::int32 numSamples,
                             Steinberg::Vst::ProcessContext* context)
{
    // Zero samples pass; more than the buffers hold do not.
    if (!processing || numSamples < 0 || numSamples > samplesPerBlock)
        return false;

    // Refilled every block so the input is silence whatever the plug-in left in it.
    std::fill(input.begin(), input.end(), 0.0f);
    float* inputChannels[maxChannels] = {input.data(), input.data() + samplesPerBlock};
    float* outputChannels[maxChannels] = {output.data(), output.data() + samplesPerBlock};

    // Only the context is set here; runProcess fills the rest.
    Steinberg::Vst::ProcessData data;
    data.processContext = context;
    return runProcess(data, in, out, numSamples, inputChannels, outputChannels);
}

bool PluginInstance::processBuffers(float* const* inputs, float* const* outputs,
                                    Steinberg::int32 numSamples,
                                    Steinberg::Vst::IParameterChanges& in,
                                    Steinberg::Vst::IParameterChanges& out,
                                    Steinberg::Vst::ProcessContext* context)
{
    // No upper bound: the caller's buffers must hold numSamples samples on numInputs and
    // numOutputs channels.
    if (!processing || numSamples < 0)
        return false;

    Steinberg::Vst::ProcessData data;
    data.processContext = context;
    return runProcess(data, in, out, numSamples, inputs, outputs);
}

bool PluginInstance::runProcess(Steinberg::Vst::ProcessData& data,
                                Steinberg::Vst::IParameterChanges& in,
                                Steinberg::Vst::IParameterChanges& out, Steinberg::int32 numSamples,
                                float* const* inputs, float* const* outputs)
{
    Steinberg::Vst::AudioBusBuffers inputBus, outputBus;
    inputBus.numChannels = numInputs;
    // AudioBusBuffers takes non-const pointers; this code never writes through them.
    inputBus.channelBuffers32 = const_cast<float**>(inputs);
    outputBus.numChannels = numOutputs;
    outputBus.channelBuffers32 = const_cast<float**>(outputs);

    data.processMode = Steinberg::Vst::kRealtime;
    data.symbolicSampleSize = Steinberg::Vst::kSample32;
    data.numSamples = numSamples;
    // One bus each way, matching what setChannels arranged and activateBuses checked.
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    data.inputParameterChanges = &in;
    data.outputParameterChanges = &out;

    return audioProcessor->process(data) == Steinberg::kResultOk;
}

bool PluginInstance::flush(ParameterChanges& in, ParameterChanges& out)
{
    if (!processing)
        return false;

    // Everything else stays as ProcessData's constructor leaves it: no samples and no buses.
    Steinberg::Vst::ProcessData data;
    data.processMode = Steinberg::Vst::kRealtime;
    data.symbolicSampleSize = Steinberg::Vst::kSample32;
    data.inputParameterChanges = &in;
    data.outputParameterChanges = &out;

    return audioProcessor->process(data) == Steinberg::kResultOk;
}

} // namespace vst3host
