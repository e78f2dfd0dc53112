/*
 * Checks the sounds twice: as sample arrays straight from the synthesizer, and as what SDL
 * delivers to its output. For the second check SDL's disk driver writes the played samples to a
 * file, which is read back and measured with the same helpers. The driver is chosen through
 * environment variables, so these must be set before the first sound opens the device. A file is
 * read only after the queue has drained and the sound object is gone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/synth.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CScopedEnv;
using test_support::CTempDir;

using platform::SOUND_SAMPLE_RATE;

// Sign changes between neighbouring samples, skipping exact zeros.
int ZeroCrossings(const std::vector<int16_t>& anSamples) {
    int nCrossings = 0;
    // Zero until the first sample that is not silent, so that one is never counted as a change.
    // The samples 0, 5, 0, -3, 4 give 2: from 5 to -3 and from -3 to 4.
    int nLastSign = 0;
    for (int16_t n : anSamples) {
        // Yields 1, 0 or -1.
        int nSign = (n > 0) - (n < 0);
        if (nSign != 0 && nLastSign != 0 && nSign != nLastSign) ++nCrossings;
        if (nSign != 0) nLastSign = nSign;
    }
    return nCrossings;
}

double MeasuredPitch(const std::vector<int16_t>& anSamples) {
    // A tone crosses zero twice in each cycle. 100 crossings in 50 ms are 50 cycles, hence 1000
    // Hz. No samples at all give 0/0, not a number, which fails any EXPECT_NEAR.
    return ZeroCrossings(anSamples) / 2.0 /
           (static_cast<double>(anSamples.size()) / SOUND_SAMPLE_RATE);
}

// The samples from the first to the last one that is not silent.
std::vector<int16_t> Audible(const std::vector<int16_t>& anSamples) {
    auto loud = [](int16_t n) { return n != 0; };
    auto itFirst = std::find_if(anSamples.begin(), anSamples.end(), loud);
    // base() of a reverse iterator points one past the element found, which is just the end a
    // range needs. The samples 0, 0, 7, 0, 3, 0 become 7, 0, 3, with the inner zero kept.
    auto itLast = std::find_if(anSamples.rbegin(), anSamples.rend(), loud).base();
    // With nothing but silence the first search stops at the end and the second at the beginning,
    // so the test fails and the result is empty.
    return itFirst < itLast ? std::vector<int16_t>(itFirst, itLast) : std::vector<int16_t>();
}

// Shared by the synthesis test and the device test, so both measure the same tones.
const struct {
    int nFrequency;
    int nMilliseconds;
} BEEPS[] = {{1000, 50}, {100, 50}, {440, 200}};

TEST(Synthesis, BeepsHaveTheirLengthAndPitch) {
    for (const auto& beep : BEEPS) {
        std::vector<int16_t> anSamples =
            platform::SynthesizeBeep(beep.nFrequency, beep.nMilliseconds);
        // Multiplies before dividing: in whole numbers 50 / 1000 would already be 0.
        EXPECT_EQ(anSamples.size(),
                  static_cast<size_t>(SOUND_SAMPLE_RATE * beep.nMilliseconds / 1000))
            << beep.nFrequency;
        // The fixed 10 Hz is for short tones: in 50 ms one crossing more or less shifts the
        // measured pitch by 10 Hz. The allowance is 60 Hz at 1000 Hz and 15 Hz at 100 Hz.
        EXPECT_NEAR(MeasuredPitch(anSamples), beep.nFrequency, beep.nFrequency * 0.05 + 10.0);
        // A tone that starts or stops far from zero is heard as a click; 200 is under one percent
        // of full scale.
        EXPECT_LE(std::abs(anSamples.front()), 200) << "soft start";
        EXPECT_LE(std::abs(anSamples.back()), 200) << "soft end";
    }
    EXPECT_TRUE(platform::SynthesizeBeep(0, 50).empty());
    EXPECT_TRUE(platform::SynthesizeBeep(1000, 0).empty());
    // This length is about twelve days in milliseconds. Multiplied by the sample rate it would
    // overflow a 32-bit int, so the cap has to take effect before such a product.
    EXPECT_EQ(platform::SynthesizeBeep(1000, 1 << 30).size(), SOUND_SAMPLE_RATE * 10u)
        << "capped at ten seconds";
}

TEST(Synthesis, EachWaveformHasItsOwnShape) {
    const struct {
        int nResource;
        double dMinSeconds, dMaxSeconds;
    } aCases[] = {
        {platform::WAVE_CLICK, 0.005, 0.05},
        {platform::WAVE_SOLVED, 0.4, 1.0},
        {platform::WAVE_SOLVED_HARD, 1.0, 2.0},
        {platform::WAVE_ALMOST_DONE, 0.5, 1.5},
    };
    for (const auto& c : aCases) {
        std::vector<int16_t> anSamples = platform::SynthesizeWave(c.nResource);
        const double dSeconds = static_cast<double>(anSamples.size()) / SOUND_SAMPLE_RATE;
        EXPECT_GE(dSeconds, c.dMinSeconds) << c.nResource;
        EXPECT_LE(dSeconds, c.dMaxSeconds) << c.nResource;
        // Compared by absolute value, since the largest swing may be a negative one.
        const int nPeak = std::abs(
            *std::max_element(anSamples.begin(), anSamples.end(),
                              [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(nPeak, 8000) << c.nResource << " is audible";
        // The bound works out at 29491, nine tenths of full scale plus one for rounding.
        EXPECT_LE(nPeak, 32767 * 9 / 10 + 1) << c.nResource << " does not clip";
    }
    // An unknown number gives no samples.
    EXPECT_TRUE(platform::SynthesizeWave(999).empty());
}

// SDL on a driver chosen by the test; the device is opened by the first sound.
class SdlSoundTest : public ::testing::Test {
protected:
    static std::vector<int16_t> ReadSamples(const std::string& strPath) {
        std::ifstream file(strPath, std::ios::binary);
        // The extra parentheses around the first argument keep the line from being read as a
        // function declaration.
        std::vector<char> acBytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
        // Two bytes make a sample; an odd last byte is dropped.
        std::vector<int16_t> anSamples(acBytes.size() / 2);
        std::memcpy(anSamples.data(), acBytes.data(), anSamples.size() * 2);
        return anSamples;
    }
    // Waits for the device to take everything queued; a device that never does fails the test.
    static void Drain(platform::CSdlSound& sound) {
        // Polls up to 5000 times with a pause of at least 1 ms, so it gives up after five seconds
        // or somewhat more.
        for (int n = 0; n < 5000 && sound.QueuedBytes() > 0; ++n) SDL_Delay(1);
        ASSERT_EQ(sound.QueuedBytes(), 0u);
    }
    CTempDir m_temp;
};

TEST_F(SdlSoundTest, ABeepReachesTheDeviceWithItsLengthAndPitch) {
    for (const auto& beep : BEEPS) {
        // One file for each tone, so no recording overwrites another.
        const std::string strFile = m_temp / ("beep" + std::to_string(beep.nFrequency) + ".raw");
        CScopedEnv driver("SDL_AUDIODRIVER", "disk");
        CScopedEnv file("SDL_DISKAUDIOFILE", strFile);
        {
            // The block ends the sound object before the file is read, so the device is closed and
            // its output complete.
            platform::CSdlSound sound;
            sound.Beep(beep.nFrequency, beep.nMilliseconds);
            ASSERT_TRUE(sound.Open());
            Drain(sound);
        }
        // The device also writes silence around the tone, which would falsify both length and
        // pitch.
        std::vector<int16_t> anTone = Audible(ReadSamples(strFile));
        const double dMilliseconds = anTone.size() * 1000.0 / SOUND_SAMPLE_RATE;
        // Samples that are exactly zero at the tone's own ends are trimmed along with the silence,
        // hence the tolerance of 2 ms.
        EXPECT_NEAR(dMilliseconds, beep.nMilliseconds, 2.0) << beep.nFrequency;
        EXPECT_NEAR(MeasuredPitch(anTone), beep.nFrequency, beep.nFrequency * 0.05 + 10.0);
    }
}

TEST_F(SdlSoundTest, AWaveformReplacesTheOneStillPlaying) {
    const std::string strFile = m_temp / "waves.raw";
    CScopedEnv driver("SDL_AUDIODRIVER", "disk");
    CScopedEnv file("SDL_DISKAUDIOFILE", strFile);
    {
        platform::CSdlSound sound;
        sound.PlayWave(platform::WAVE_SOLVED_HARD);
        // Follows at once, while nearly all of the fanfare is still queued.
        sound.PlayWave(platform::WAVE_CLICK);
        Drain(sound);
    }
    // At most a device buffer of the fanfare got out before the click replaced it, and the
    // click came out whole and unchanged.
    std::vector<int16_t> anPlayed = Audible(ReadSamples(strFile));
    std::vector<int16_t> anClick = Audible(platform::SynthesizeWave(platform::WAVE_CLICK));
    EXPECT_LT(anPlayed.size(), platform::SynthesizeWave(platform::WAVE_SOLVED_HARD).size() / 2);
    // Fatal, because with fewer samples the comparison below would start before the beginning of
    // the array.
    ASSERT_GE(anPlayed.size(), anClick.size());
    // Compares the tail only, as some of the fanfare may come before the click.
    EXPECT_TRUE(std::equal(anClick.begin(), anClick.end(), anPlayed.end() - anClick.size()));
}

TEST_F(SdlSoundTest, NoDeviceMeansSilenceNotFailure) {
    CScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    platform::CSdlSound sound;
    // Both sounds are requested before Open is checked: each must return normally although no
    // device can be opened.
    sound.PlayWave(platform::WAVE_SOLVED);
    sound.Beep(1000, 50);
    EXPECT_FALSE(sound.Open());
    // Sounds without a device are dropped, not kept for later.
    EXPECT_EQ(sound.QueuedBytes(), 0u);
}

TEST_F(SdlSoundTest, TheDummyDriverTakesEverySound) {
    CScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::CSdlSound sound;
    for (int nResource : {platform::WAVE_CLICK, platform::WAVE_SOLVED, platform::WAVE_SOLVED_HARD,
                          platform::WAVE_ALMOST_DONE})
        sound.PlayWave(nResource);
    sound.Beep(100, 50);
    EXPECT_TRUE(sound.Open());
    // The calls only queue their samples. An empty queue here would mean that they had waited for
    // playback.
    EXPECT_GT(sound.QueuedBytes(), 0u) << "returned before the sound was played";
}

TEST(SdlSignals, SdlLeavesTheTerminationSignalsToTheProgram) {
    CScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::CSdlSound sound;
    // SDL is initialised when the device opens, and that is when it could install its own handlers
    // for these signals, so the check has to come after it.
    ASSERT_TRUE(sound.Open());
    struct sigaction action {};
    // With a null second argument sigaction changes nothing and only reports the current handler.
    sigaction(SIGINT, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
    sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

}  // namespace
