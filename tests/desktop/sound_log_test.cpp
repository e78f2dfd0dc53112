// The sound log that lets a test see which sounds the running program asked for.
#include "platform/sound_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CScopedEnv;
using test_support::CTempDir;

// Stands in for the real sound output. It notes each call in the wording of the log file, so that
// one set of strings checks both.
class CRecordingSound : public platform::ISound {
public:
    void PlayWave(int nResource) override {
        m_asCalls.push_back("wave " + std::to_string(nResource));
    }
    void Beep(int nFrequency, int nMilliseconds) override {
        m_asCalls.push_back("beep " + std::to_string(nFrequency) + " " +
                            std::to_string(nMilliseconds));
    }
    std::vector<std::string> m_asCalls;
};

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& strPath) {
    std::ifstream file(strPath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(SoundLog, WritesEachRequestAndStillPlaysIt) {
    CTempDir dir;
    CRecordingSound inner;
    // The log passes calls on to inner, which is declared earlier and so outlives it.
    platform::CSoundLog log(&inner, dir / "sounds.log");
    log.PlayWave(132);
    log.Beep(1000, 50);
    log.PlayWave(134);
    // Read while the log object still exists: each line must have reached the file by the time its
    // call returned.
    EXPECT_EQ("wave 132\nbeep 1000 50\nwave 134\n", ReadAll(dir / "sounds.log"));
    EXPECT_EQ((std::vector<std::string>{"wave 132", "beep 1000 50", "wave 134"}), inner.m_asCalls);
}

TEST(SoundLog, AnUnwritableLogStillPlays) {
    CRecordingSound inner;
    // The folder does not exist, so the log file cannot be created; the beep must be passed on all
    // the same.
    platform::CSoundLog log(&inner, "/nonexistent-folder/sounds.log");
    log.Beep(100, 50);
    EXPECT_EQ(std::vector<std::string>{"beep 100 50"}, inner.m_asCalls);
}

TEST(SoundLog, OnlyWhenTheEnvironmentNamesAFile) {
    CRecordingSound inner;
    {
        // An empty variable counts as unset. The same pointer comes back, with no wrapper around
        // it.
        CScopedEnv unset("NUMORA_SOUND_LOG", "");
        EXPECT_EQ(&inner, platform::WithSoundLogFromEnvironment(&inner));
    }
    CTempDir dir;
    CScopedEnv set("NUMORA_SOUND_LOG", dir / "sounds.log");
    platform::ISound* pLogged = platform::WithSoundLogFromEnvironment(&inner);
    // Fatal, because without a wrapper the checks on the log below would mean nothing.
    ASSERT_NE(&inner, pLogged);
    pLogged->PlayWave(138);
    EXPECT_EQ("wave 138\n", ReadAll(dir / "sounds.log"));
    EXPECT_EQ(std::vector<std::string>{"wave 138"}, inner.m_asCalls);
}
