// Waveform sounds and beeps, always asynchronous; a sound that cannot play is dropped.
#pragma once

namespace platform {

// The program's waveform resources.
enum : int { WAVE_CLICK = 132, WAVE_SOLVED = 134, WAVE_SOLVED_HARD = 137, WAVE_ALMOST_DONE = 138 };

class ISound {
public:
    virtual ~ISound() = default;
    virtual void PlayWave(int nResource) = 0;
    virtual void Beep(int nFrequency, int nMilliseconds) = 0;
};

void PlayWave(int nResource);
void Beep(int nFrequency, int nMilliseconds);

}  // namespace platform
