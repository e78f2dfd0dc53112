// A sound service that writes down every request before passing it on: with the environment
// variable NUMORA_SOUND_LOG naming a file, each PlayWave appends "wave N" and each Beep
// "beep FREQUENCY MILLISECONDS", so that a test driving the real program can tell which sounds
// it asked for.
#pragma once

#include <string>

#include "platform/sound.h"

namespace platform {

class CSoundLog : public ISound {
public:
    // pInner plays the sounds; it must outlive this object.
    CSoundLog(ISound* pInner, std::string strPath);

    void PlayWave(int nResource) override;
    void Beep(int nFrequency, int nMilliseconds) override;

private:
    void Append(const std::string& strLine);

    ISound* m_pInner;
    std::string m_strPath;
};

// pSound itself when NUMORA_SOUND_LOG is unset or empty; otherwise one process-wide log around
// the sound that was passed the first time.
ISound* WithSoundLogFromEnvironment(ISound* pSound);

}  // namespace platform
