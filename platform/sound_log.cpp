#include "platform/sound_log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

CSoundLog::CSoundLog(ISound* pInner, std::string strPath)
    : m_pInner(pInner), m_strPath(std::move(strPath)) {}

void CSoundLog::PlayWave(int nResource) {
    Append("wave " + std::to_string(nResource));
    if (m_pInner) m_pInner->PlayWave(nResource);
}

void CSoundLog::Beep(int nFrequency, int nMilliseconds) {
    Append("beep " + std::to_string(nFrequency) + " " + std::to_string(nMilliseconds));
    if (m_pInner) m_pInner->Beep(nFrequency, nMilliseconds);
}

// Opened for each line, so that a reader sees every request as soon as it is made; a log that
// cannot be written never keeps a sound from playing.
void CSoundLog::Append(const std::string& strLine) {
    if (std::FILE* pFile = std::fopen(m_strPath.c_str(), "a")) {
        std::fprintf(pFile, "%s\n", strLine.c_str());
        std::fclose(pFile);
    }
}

ISound* WithSoundLogFromEnvironment(ISound* pSound) {
    const char* szPath = std::getenv("NUMORA_SOUND_LOG");
    if (!szPath || !*szPath) return pSound;
    static std::unique_ptr<CSoundLog> s_pLog;
    if (!s_pLog) s_pLog = std::make_unique<CSoundLog>(pSound, szPath);
    return s_pLog.get();
}

}  // namespace platform
