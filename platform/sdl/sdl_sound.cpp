/*
 * Plays synthesized samples through one SDL audio device, opened at the first sound. PlayWave and
 * Beep both call Open first and give up if it fails, so Queue is reached only with a device.
 * Waveforms are kept after their first synthesis; beeps are made afresh.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include "platform/sdl/synth.h"

namespace platform {

CSdlSound::~CSdlSound() {
    // The subsystem has its own flag because it may have started although no device opened. The
    // device is closed before its subsystem goes.
    if (m_nDevice != 0) SDL_CloseAudioDevice(m_nDevice);
    if (m_bSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool CSdlSound::Open() {
    if (m_bTried) return m_nDevice != 0;
    m_bTried = true;
    // Otherwise SDL takes SIGINT and SIGTERM away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_bSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = SOUND_SAMPLE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued audio
    // No changes allowed: SDL converts to whatever the device wants.
    m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (m_nDevice == 0) return false;
    // SDL opens a device paused; without this the queued samples would stay silent.
    SDL_PauseAudioDevice(m_nDevice, 0);
    return true;
}

uint32_t CSdlSound::QueuedBytes() const {
    return m_nDevice != 0 ? SDL_GetQueuedAudioSize(m_nDevice) : 0;
}

void CSdlSound::Queue(const std::vector<int16_t>& anSamples) {
    if (anSamples.empty()) return;
    // A failure here only loses the sound.
    SDL_QueueAudio(m_nDevice, anSamples.data(),
                   static_cast<Uint32>(anSamples.size() * sizeof(int16_t)));
}

void CSdlSound::PlayWave(int nResource) {
    if (!Open()) return;
    auto it = m_mapWaves.find(nResource);
    if (it == m_mapWaves.end()) it = m_mapWaves.emplace(nResource, SynthesizeWave(nResource)).first;
    if (it->second.empty()) return;
    // Drops everything still waiting, beeps included, so that the new waveform does not play after
    // it.
    SDL_ClearQueuedAudio(m_nDevice);
    Queue(it->second);
}

void CSdlSound::Beep(int nFrequency, int nMilliseconds) {
    if (!Open()) return;
    Queue(SynthesizeBeep(nFrequency, nMilliseconds));
}

}  // namespace platform
