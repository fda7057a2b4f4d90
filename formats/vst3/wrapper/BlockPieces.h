#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <algorithm>
#include <array>
#include <type_traits>

// What the VST3 wrapper's build adds to the framework's wrapper: included by its patched copy.
namespace stompix::vst3wrapper
{
// A host bus's channel array of one sample type: the 32-bit or the 64-bit member of the record.
template <typename FloatType> FloatType**& channelsOf(Steinberg::Vst::AudioBusBuffers& bus) noexcept
{
    if constexpr (std::is_same_v<FloatType, float>)
        return bus.channelBuffers32;
    else
        return bus.channelBuffers64;
}

// Copies of a host's bus records whose channels start further on in the host's buffers: the
// records of one piece of a block. Room for more buses and channels than any layout the plug-in
// takes, without a heap call.
template <typename FloatType> class PieceBuses final
{
public:
    static constexpr int maxBuses = 16;
    static constexpr int maxChannels = 64;

    // The host's records, copied; false when they do not fit into the room.
    bool refer(Steinberg::Vst::AudioBusBuffers* hostBuses, Steinberg::int32 numHostBuses) noexcept
    {
        host = hostBuses;
        numBuses = numHostBuses;

        if (numBuses == 0)
            return true;

        if (host == nullptr || numBuses < 0 || numBuses > maxBuses)
            return false;

        int used = 0;

        for (int bus = 0; bus < numBuses; ++bus)
        {
            buses[(size_t)bus] = host[bus];

            if (channelsOf<FloatType>(host[bus]) == nullptr)
                continue;

            if (host[bus].numChannels < 0 || host[bus].numChannels > maxChannels - used)
                return false;

            channelsOf<FloatType>(buses[(size_t)bus]) = channels.data() + used;
            used += host[bus].numChannels;
        }

        return true;
    }

    // Every channel from `offset` samples on; a missing channel stays missing.
    void moveTo(Steinberg::int32 offset) noexcept
    {
        for (int bus = 0; bus < numBuses; ++bus)
        {
            FloatType** const hostChannels = channelsOf<FloatType>(host[bus]);

            if (hostChannels == nullptr)
                continue;

            FloatType** const pieceChannels = channelsOf<FloatType>(buses[(size_t)bus]);

            for (int channel = 0; channel < host[bus].numChannels; ++channel)
                pieceChannels[channel] =
                    hostChannels[channel] != nullptr ? hostChannels[channel] + offset : nullptr;
        }
    }

    Steinberg::Vst::AudioBusBuffers* records() noexcept
    {
        return numBuses > 0 ? buses.data() : host;
    }

private:
    Steinberg::Vst::AudioBusBuffers* host = nullptr;
    Steinberg::int32 numBuses = 0;
    std::array<Steinberg::Vst::AudioBusBuffers, maxBuses> buses{};
    std::array<FloatType*, maxChannels> channels{};
};

template <typename FloatType> void silenceOutputs(Steinberg::Vst::ProcessData& data) noexcept
{
    if (data.outputs == nullptr || data.numSamples <= 0)
        return;

    for (Steinberg::int32 bus = 0; bus < data.numOutputs; ++bus)
        if (FloatType** const channels = channelsOf<FloatType>(data.outputs[bus]))
            for (Steinberg::int32 channel = 0; channel < data.outputs[bus].numChannels; ++channel)
                if (channels[channel] != nullptr)
                    std::fill_n(channels[channel], data.numSamples, FloatType{});
}

// Hands the host's block to `processPiece` whole when it holds no more than `maxLength` samples
// (what the wrapper prepared its scratch channels for, the host's announced maximum), and
// otherwise in pieces of that length and a shorter last one, in order: each a copy of the block's
// record with its own length and channels that start where the piece does. The rest of the
// record is the block's: the wrapper applies its parameter changes before the first piece and
// reports its own after the last. A block whose buses do not fit the copies' room is silenced.
// No heap call.
template <typename FloatType, typename ProcessPiece>
void processInPieces(Steinberg::Vst::ProcessData& data, int maxLength, ProcessPiece&& processPiece)
{
    const Steinberg::int32 pieceLength = std::max(1, maxLength);

    if (data.numSamples <= pieceLength)
    {
        processPiece(data);
        return;
    }

    PieceBuses<FloatType> inputs, outputs;

    if (!inputs.refer(data.inputs, data.numInputs) || !outputs.refer(data.outputs, data.numOutputs))
    {
        silenceOutputs<FloatType>(data);
        return;
    }

    Steinberg::Vst::ProcessData piece = data;
    piece.inputs = inputs.records();
    piece.outputs = outputs.records();

    for (Steinberg::int32 offset = 0; offset < data.numSamples; offset += pieceLength)
    {
        piece.numSamples = std::min(pieceLength, data.numSamples - offset);
        inputs.moveTo(offset);
        outputs.moveTo(offset);
        processPiece(piece);
    }
}
} // namespace stompix::vst3wrapper
