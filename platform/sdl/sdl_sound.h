// Sounds through SDL2's queued audio: the call returns at once and the device plays on its own
// thread. When no device can be opened every sound is dropped without a word.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sound.h"

namespace platform {

class CSdlSound : public ISound {
public:
    CSdlSound() = default;
    ~CSdlSound() override;
    CSdlSound(const CSdlSound&) = delete;
    CSdlSound& operator=(const CSdlSound&) = delete;

    // A waveform replaces whatever waveform is still playing; beeps queue one after another.
    void PlayWave(int nResource) override;
    void Beep(int nFrequency, int nMilliseconds) override;

    // Opens the device on first use; false when there is none (tried only once).
    bool Open();
    // Bytes still waiting to be played; 0 without a device.
    uint32_t QueuedBytes() const;

private:
    void Queue(const std::vector<int16_t>& anSamples);

    bool m_bTried = false;
    bool m_bSubsystem = false;
    uint32_t m_nDevice = 0;
    std::map<int, std::vector<int16_t>> m_mapWaves;
};

}  // namespace platform
