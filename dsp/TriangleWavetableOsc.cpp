/*
 * Fills both tables once and sets the per-sample table step that the base class ramps toward.
 */
#include "TriangleWavetableOsc.h"

TriangleWavetableOsc::TriangleWavetableOsc(float bend, float logOfOnePlusBend)
{
    TriangleWavetable::fill(tableA, tableB, bend, logOfOnePlusBend);
}

void TriangleWavetableOsc::resetCoeffs()
{
    position = 0.0;
}

void TriangleWavetableOsc::calc()
{
    // For example, 1 Hz at 48000 Hz gives 1024 / 48000 ≈ 0.0213 entries per sample.
    targetIncrement = frequency * 1024.0f / sampleRate;
}

float TriangleWavetableOsc::getOscSignal()
{
    float out = 0.0f;
    getOscSignal(out);
    return out;
}
