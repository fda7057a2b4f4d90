// First: it asks juce_gui_basics for its X11 declarations.
#include "LinuxMessageThread.h"

#include "StompixVstEffect.h"

#include "HostText.h"

#include <DispatchValues.h>
#include <Opcodes.h>
#include <PluginIdentity.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace
{
// Returned unchanged by getPlugCategory as the plug-in's category code.
constexpr std::int32_t effectCategory = 1;
// The precision value that setProcessPrecision accepts in every case; any other value is accepted
// only when the processor supports double precision.
constexpr std::int32_t singlePrecision = 0;

// Fills an arrangement header and its speaker records. Two channels become a stereo arrangement
// with speakers named L and R; any other count becomes a mono arrangement in which every speaker
// is named M. speakers must hold at least numChannels records.
void setUpArrangement(VstSpeakerArrangement& header, VstSpeakerProperties* speakers,
                      int numChannels)
{
    header.numChannels = numChannels;
    header.type =
        numChannels == 2 ? SpeakerTypes::arrangementStereo : SpeakerTypes::arrangementMono;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& speaker = speakers[channel];
        // Each record is zeroed first, so the fields not set below carry no leftover bytes to the
        // host.
        std::memset(&speaker, 0, sizeof(speaker));

        if (numChannels == 2)
            speaker.type = channel == 0 ? SpeakerTypes::left : SpeakerTypes::right;
        else
            speaker.type = SpeakerTypes::mono;

        // The write is bounded by the size of the name field.
        HostText::write(speaker.name, numChannels == 2 ? (channel == 0 ? "L" : "R") : "M",
                        sizeof(speaker.name));
    }
}
} // namespace

// The program and parameter counts are read from the runtime's processor before the base is built,
// because the base constructor takes them.
StompixVstEffect::StompixVstEffect(HostCallback callback)
    : AudioEffectX(callback, PluginRuntime::getProcessor().getNumPrograms(),
                   PluginRuntime::getProcessor().getNumParameters()),
      processor(PluginRuntime::getProcessor()), playHead(*this)
{
    if (processor.hasEditor())
        effect.flags |= EffectFlags::hasEditor;

    effect.version = vendorVersion;
    setUniqueID(uniqueId);
    // Sets the pin counts and both speaker arrangements from the processor's current buses, so the
    // host sees them from the first query.
    updateChannelCounts();
    canProcessReplacing(true);
    canDoubleReplacing(processor.supportsDoublePrecisionProcessing());
    isSynth(false);
    setInitialDelay(processor.getLatencySamples());
    // Makes the host exchange state as opaque byte chunks through getChunk and setChunk.
    programsAreChunks(true);

    processor.setPlayHead(&playHead);
    // From here on, processor notifications reach the audio processor callbacks at the end of this
    // file. The destructor undoes this registration and the play head.
    processor.addListener(this);
}

// The editor goes first, on the message thread; the processor (in the runtime base) last.
StompixVstEffect::~StompixVstEffect()
{
    deleteEditor();
    // The host event loop is dropped only after the editor that may use it is gone.
    hostEventLoop.reset();
    // Stops a pending handleAsyncUpdate, so ioChanged cannot be called on an object being
    // destroyed.
    cancelPendingUpdate();
    // After this, no processor notification reaches the callbacks below.
    processor.removeListener(this);
    processor.setPlayHead(nullptr);
}

std::int64_t StompixVstEffect::dispatcher(std::int32_t opcode, std::int32_t index,
                                          std::int64_t value, void* ptr, float opt)
{
    // Nothing thrown below (an allocation that fails, say) may reach the host.
    try
    {
        // The four editor opcodes go to dispatchEditor; every other opcode goes to the base
        // dispatcher unchanged.
        switch (opcode)
        {
        case EffectOpcode::editorGetRect:
        case EffectOpcode::editorOpen:
        case EffectOpcode::editorClose:
        case EffectOpcode::editorIdle:
            return dispatchEditor(opcode, ptr);
        default:
            return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
        }
    }
    catch (...)
    {
        // An exception of any type is answered with 0.
        return 0;
    }
}

void StompixVstEffect::close()
{
    // Performs the same first two steps as the destructor, so the editor and the event loop are
    // gone before the host ends the session.
    deleteEditor();
    hostEventLoop.reset();
}

//==============================================================================
void StompixVstEffect::setParameter(std::int32_t index, float value)
{
    // The host's value goes to the processor only: it must not come back to the host as an
    // automation event.
    if (isParameterIndex(index))
        processor.setParameter(index, value);
}

float StompixVstEffect::getParameter(std::int32_t index)
{
    // An index outside the parameter range reads as 0 and never reaches the processor.
    return isParameterIndex(index) ? processor.getParameter(index) : 0.0f;
}

void StompixVstEffect::getParameterLabel(std::int32_t index, char* label)
{
    // The label is fetched through the juce::AudioProcessor interface. The call is deprecated, so
    // the warning is silenced around this one line only.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE("-Wdeprecated-declarations")
    const auto text = static_cast<juce::AudioProcessor&>(processor).getParameterLabel(index);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    HostText::write(label, text, HostTextSizes::parameterLabel);
}

void StompixVstEffect::getParameterDisplay(std::int32_t index, char* text)
{
    HostText::write(text, processor.getParameterText(index), HostTextSizes::parameterDisplay);
}

void StompixVstEffect::getParameterName(std::int32_t index, char* text)
{
    HostText::write(text, processor.getParameterName(index), HostTextSizes::parameterName);
}

bool StompixVstEffect::canParameterBeAutomated(std::int32_t index)
{
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE("-Wdeprecated-declarations")
    return static_cast<juce::AudioProcessor&>(processor).isParameterAutomatable(index);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

// The inverse of the display texts: "On" or "Off" for the switches, "Type 1" to "Type 3" (or
// the digit alone) for the model, the shown number (ten times the value) for the others. A text
// that says none of these, or a number the parameter does not take (one beyond the float range
// reads as infinite), changes nothing and is reported as not taken.
bool StompixVstEffect::string2parameter(std::int32_t index, const char* text)
{
    // The text is trimmed, so " on " and "5 " are both taken.
    const auto entered = HostText::read(text, HostTextSizes::incomingText).trim();
    float value = 0.0f;

    if (ParameterTable::isSwitch(index))
    {
        if (!entered.equalsIgnoreCase("on") && !entered.equalsIgnoreCase("off"))
            return false;
        value = entered.equalsIgnoreCase("on") ? 1.0f : 0.0f;
    }
    else if (index == kPhaserType)
    {
        // "Type 2", "type 2" and "2" all yield the digit 2; substring(4) drops the four letters of
        // "type".
        const auto digit =
            entered.startsWithIgnoreCase("type") ? entered.substring(4).trim() : entered;
        if (digit != "1" && digit != "2" && digit != "3")
            return false;
        // Maps 1, 2 and 3 to 0, 0.5 and 1; for example, "3" gives (3 - 1) * 0.5 = 1.
        value = (float)(digit.getIntValue() - 1) * 0.5f;
    }
    else
    {
        // Only digits, points and signs are allowed, with at least one digit, so "-" or "." alone
        // is refused, as is "1e3".
        if (entered.isEmpty() || !entered.containsOnly("0123456789.-+") ||
            !entered.containsAnyOf("0123456789"))
            return false;
        // For example, "45" sets 4.5.
        value = entered.getFloatValue() / 10.0f;
    }

    // A value that sanitise rejects never reaches the processor.
    if (!ParameterTable::sanitise(value))
        return false;

    processor.setParameter(index, value);
    return true;
}

//==============================================================================
std::int32_t StompixVstEffect::getProgram()
{
    return processor.getCurrentProgram();
}

void StompixVstEffect::setProgram(std::int32_t program)
{
    processor.setCurrentProgram(program);
}

void StompixVstEffect::setProgramName(const char* name)
{
    // The name is read within the host's program-name limit and applied to whichever program is
    // current.
    processor.changeProgramName(processor.getCurrentProgram(),
                                HostText::read(name, HostTextSizes::programName));
}

void StompixVstEffect::getProgramName(char* name)
{
    HostText::write(name, processor.getProgramName(processor.getCurrentProgram()),
                    HostTextSizes::programName);
}

// The category argument is ignored. Every index gets true, with whatever name the processor
// returns for it.
bool StompixVstEffect::getProgramNameIndexed(std::int32_t, std::int32_t index, char* text)
{
    HostText::write(text, processor.getProgramName(index), HostTextSizes::programName);
    return true;
}

//==============================================================================
// A bank chunk holds the whole state, a program chunk the current program's. The chunk stays
// ours, valid until the next call.
std::int32_t StompixVstEffect::getChunk(void** data, bool isPreset)
{
    // The buffer is emptied before each request, so the pointer handed out by the previous call
    // stops being valid here.
    chunk.reset();

    if (isPreset)
        processor.getCurrentProgramStateInformation(chunk);
    else
        processor.getStateInformation(chunk);

    // An empty state, or one whose size does not fit the int32 return, is reported as no chunk:
    // null data and 0.
    if (chunk.getSize() == 0 || !DispatchValues::isPositiveInt32((std::int64_t)chunk.getSize()))
    {
        *data = nullptr;
        return 0;
    }

    *data = chunk.getData();
    return static_cast<std::int32_t>(chunk.getSize());
}

std::int32_t StompixVstEffect::setChunk(void* data, std::int32_t byteSize, bool isPreset)
{
    // The byte size goes to the processor as given, and the result is 0 in either case.
    if (isPreset)
        processor.setCurrentProgramStateInformation(data, byteSize);
    else
        processor.setStateInformation(data, byteSize);

    return 0;
}

//==============================================================================
void StompixVstEffect::updateChannelCounts()
{
    // Called at construction and after a layout change, so the pin counts and both arrangement
    // records always follow the processor's totals.
    const int ins = processor.getTotalNumInputChannels();
    const int outs = processor.getTotalNumOutputChannels();

    setNumInputs(ins);
    setNumOutputs(outs);
    setUpArrangement(inputArrangement.header, inputArrangement.speakers, ins);
    setUpArrangement(outputArrangement.header, outputArrangement.speakers, outs);
}

bool StompixVstEffect::fillPin(std::int32_t index, bool isInput, VstPinProperties* properties)
{
    // The number of pins on the side asked for, as last set by updateChannelCounts.
    const int count = isInput ? effect.numInputs : effect.numOutputs;
    const auto name =
        isInput ? processor.getInputChannelName(index) : processor.getOutputChannelName(index);
    const bool pairs = isInput ? processor.isInputChannelStereoPair(index)
                               : processor.isOutputChannelStereoPair(index);

    // Only the fields that carry something: the reserved bytes at the end are left alone, as
    // some hosts hand over a record without them (88 bytes instead of 128).
    std::memset(properties, 0, offsetof(VstPinProperties, future));
    HostText::write(properties->label, name, sizeof(properties->label));
    HostText::write(properties->shortLabel, name, sizeof(properties->shortLabel));
    // Every pin is reported active.
    properties->flags = PinFlags::isActive;

    // The stereo bit marks the first pin of a pair, so only an even pin with a partner has it.
    if (pairs && index % 2 == 0 && index + 1 < count)
        properties->flags |= PinFlags::isStereo;

    // The type depends only on the pin count: 2 gives stereo, any other count mono, matching
    // setUpArrangement.
    properties->arrangementType =
        count == 2 ? SpeakerTypes::arrangementStereo : SpeakerTypes::arrangementMono;
    return true;
}

bool StompixVstEffect::getInputProperties(std::int32_t index, VstPinProperties* properties)
{
    return fillPin(index, true, properties);
}

bool StompixVstEffect::getOutputProperties(std::int32_t index, VstPinProperties* properties)
{
    return fillPin(index, false, properties);
}

// The host may pick any layout the processor supports, while processing is off.
bool StompixVstEffect::setSpeakerArrangement(const VstSpeakerArrangement* input,
                                             const VstSpeakerArrangement* output)
{
    const auto ins = input->numChannels;
    const auto outs = output->numChannels;

    // The current layout is accepted at once, even while processing is on.
    if (ins == effect.numInputs && outs == effect.numOutputs)
        return true;

    // Any other layout must have 1 or 2 channels on each side and processing switched off.
    if (isProcessing || ins < 1 || ins > 2 || outs < 1 || outs > 2)
        return false;

    juce::AudioProcessor::BusesLayout layout;
    // canonicalChannelSet gives mono for 1 channel and stereo for 2.
    layout.inputBuses.add(juce::AudioChannelSet::canonicalChannelSet(ins));
    layout.outputBuses.add(juce::AudioChannelSet::canonicalChannelSet(outs));

    // A layout the processor refuses leaves the pin counts and the arrangements as they were.
    if (!processor.setBusesLayout(layout))
        return false;

    updateChannelCounts();
    return true;
}

// The records stay owned by this object and are rewritten by updateChannelCounts, so the host sees
// later changes through the same pointers.
bool StompixVstEffect::getSpeakerArrangement(VstSpeakerArrangement** input,
                                             VstSpeakerArrangement** output)
{
    *input = &inputArrangement.header;
    *output = &outputArrangement.header;
    return true;
}

bool StompixVstEffect::setBypass(bool onOff)
{
    // Only the flag is stored, and the answer is true in every case.
    isBypassed = onOff;
    return true;
}

bool StompixVstEffect::setProcessPrecision(std::int32_t precision)
{
    // Any value other than singlePrecision depends on the processor's double-precision support.
    return precision == singlePrecision || processor.supportsDoublePrecisionProcessing();
}

std::int32_t StompixVstEffect::getGetTailSize()
{
    // The tail length in seconds times the sample rate.
    const double samples = processor.getTailLengthSeconds() * getSampleRate();

    // Written as a negated comparison, so NaN gives 0 along with negative values.
    if (!(samples >= 0.0))
        return 0;

    if (samples >= (double)std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();

    // Rounded to the nearest sample; for example, 1.5 s at 44100 Hz gives 66150.
    return static_cast<std::int32_t>(std::lround(samples));
}

//==============================================================================
bool StompixVstEffect::getEffectName(char* name)
{
    HostText::write(name, processor.getName(), HostTextSizes::effectName);
    return true;
}

bool StompixVstEffect::getVendorString(char* text)
{
    HostText::write(text, PluginIdentity::vendorName, HostTextSizes::vendorString);
    return true;
}

bool StompixVstEffect::getProductString(char* text)
{
    HostText::write(text, PluginIdentity::productName, HostTextSizes::productString);
    return true;
}

std::int32_t StompixVstEffect::getVendorVersion()
{
    return vendorVersion;
}

std::int32_t StompixVstEffect::canDo(const char* text)
{
    // Each string in yes answers 1 and each in no answers -1. Any other string answers 0. The
    // comparison is exact, including case.
    static constexpr const char* yes[] = {"receiveVstTimeInfo",
                                          "bypass",
                                          "plugAsChannelInsert",
                                          "plugAsSend",
                                          "mixDryWet",
                                          "1in1out",
                                          "1in2out",
                                          "2in2out"};
    static constexpr const char* no[] = {PlugCanDos::canDoReceiveVstMidiEvent,
                                         "receiveVstEvents",
                                         "sendVstEvents",
                                         "sendVstMidiEvent",
                                         "midiProgramNames",
                                         "offline"};

    // The host's text is read within the incoming-text limit before it is compared.
    const auto asked = HostText::read(text, HostTextSizes::incomingText);

    for (const char* answer : yes)
        if (asked == answer)
            return 1;

    for (const char* answer : no)
        if (asked == answer)
            return -1;

    return 0;
}

std::int32_t StompixVstEffect::getPlugCategory()
{
    return effectCategory;
}

//==============================================================================
void StompixVstEffect::audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value)
{
    // Each change the processor reports to its listeners goes to the host as an automate call
    // carrying the index and the value.
    callHost(HostOpcode::automate, index, 0, nullptr, value);
}

void StompixVstEffect::audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details)
{
    // A latency change sets the new initial delay and refreshes the host's display. It then asks
    // for ioChanged later, from handleAsyncUpdate, rather than from inside this notification.
    if (details.latencyChanged)
    {
        setInitialDelay(processor.getLatencySamples());
        updateDisplay();
        triggerAsyncUpdate();
    }
    else if (details.programChanged || details.parameterInfoChanged)
    {
        // A program or parameter-info change only refreshes the host's display.
        updateDisplay();
    }
}

void StompixVstEffect::audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index)
{
    // The processor's gesture start and end become the host's beginEdit and endEdit for the same
    // index.
    beginEdit(index);
}

void StompixVstEffect::audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index)
{
    endEdit(index);
}

void StompixVstEffect::handleAsyncUpdate()
{
    // Runs on the message thread after the triggerAsyncUpdate above and tells the host that the
    // I/O settings, here the delay, have changed.
    ioChanged();
}
