// The program's own sounds, made from sine tones with envelopes: 16-bit mono samples.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

constexpr int SOUND_SAMPLE_RATE = 44100;

// The samples of a waveform resource (WAVE_CLICK and the rest); empty for an unknown one.
std::vector<int16_t> SynthesizeWave(int nResource, int nSampleRate = SOUND_SAMPLE_RATE);

// A plain tone of the given pitch and length with soft edges; empty when either is not positive.
// The length is capped at ten seconds.
std::vector<int16_t> SynthesizeBeep(int nFrequency, int nMilliseconds,
                                    int nSampleRate = SOUND_SAMPLE_RATE);

}  // namespace platform
