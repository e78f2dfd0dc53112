#include "platform/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sound.h"

namespace platform {
namespace {

// One note of a sound: when it starts, its pitch and length in seconds, its loudness, how fast
// it dies away (seconds for the level to fall to 1/e; 0 holds it) and how much of the octave
// and of the bell-like partial (2.76 times the pitch) it carries.
struct Note {
    double dStart;
    double dFrequency;
    double dLength;
    double dAmplitude;
    double dDecay = 0.0;
    double dOctave = 0.25;
    double dBell = 0.0;
};

constexpr double ATTACK = 0.004;
constexpr double RELEASE = 0.010;

void AddNote(std::vector<double>& adMix, const Note& note, int nSampleRate) {
    const size_t nFirst = static_cast<size_t>(note.dStart * nSampleRate);
    const size_t nCount = static_cast<size_t>(note.dLength * nSampleRate);
    if (adMix.size() < nFirst + nCount) adMix.resize(nFirst + nCount, 0.0);
    const double dTwoPi = 2.0 * std::numbers::pi;
    for (size_t n = 0; n < nCount; ++n) {
        const double t = static_cast<double>(n) / nSampleRate;
        const double dLeft = note.dLength - t;
        // Soft edges: a click-free start and end whatever the decay.
        double dLevel = std::min({1.0, t / ATTACK, dLeft / RELEASE});
        if (note.dDecay > 0.0) dLevel *= std::exp(-t / note.dDecay);
        const double dPhase = dTwoPi * note.dFrequency * t;
        const double dWave = std::sin(dPhase) + note.dOctave * std::sin(2.0 * dPhase) +
                             note.dBell * std::sin(2.76 * dPhase);
        adMix[nFirst + n] += note.dAmplitude * dLevel * dWave;
    }
}

std::vector<int16_t> Render(const std::vector<Note>& notes, int nSampleRate) {
    std::vector<double> adMix;
    for (const Note& note : notes) AddNote(adMix, note, nSampleRate);
    // Scale down only if the notes together would clip.
    double dPeak = 0.0;
    for (double d : adMix) dPeak = std::max(dPeak, std::abs(d));
    const double dScale = dPeak > 0.9 ? 0.9 / dPeak : 1.0;
    std::vector<int16_t> anSamples(adMix.size());
    std::transform(adMix.begin(), adMix.end(), anSamples.begin(), [&](double d) {
        return static_cast<int16_t>(std::lround(d * dScale * 32767.0));
    });
    return anSamples;
}

// Pitches of the equal-tempered scale.
constexpr double G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, B5 = 987.77, C6 = 1046.50,
                 E6 = 1318.51;

std::vector<Note> NotesOf(int nResource) {
    switch (nResource) {
        case WAVE_CLICK:
            // A short tick, gone in a few milliseconds.
            return {{0.0, 1800.0, 0.025, 0.8, 0.004, 0.0, 0.3}};
        case WAVE_SOLVED:
            // A rising major arpeggio.
            return {{0.00, C5, 0.14, 0.35, 0.15},
                    {0.10, E5, 0.14, 0.35, 0.15},
                    {0.20, G5, 0.14, 0.35, 0.15},
                    {0.30, C6, 0.40, 0.40, 0.20}};
        case WAVE_SOLVED_HARD:
            // A longer fanfare ending on a held chord.
            return {{0.00, G4, 0.11, 0.35},      {0.12, C5, 0.11, 0.35},
                    {0.24, E5, 0.11, 0.35},      {0.36, G5, 0.26, 0.40},
                    {0.64, E5, 0.11, 0.35},      {0.76, G5, 0.70, 0.40, 0.5},
                    {0.76, C5, 0.70, 0.25, 0.5}, {0.76, E5, 0.70, 0.25, 0.5},
                    {0.76, C6, 0.70, 0.15, 0.5}};
        case WAVE_ALMOST_DONE:
            // Two bell strokes.
            return {{0.00, E6, 0.70, 0.35, 0.22, 0.1, 0.3}, {0.18, B5, 0.80, 0.35, 0.25, 0.1, 0.3}};
        default:
            return {};
    }
}

}  // namespace

std::vector<int16_t> SynthesizeWave(int nResource, int nSampleRate) {
    return Render(NotesOf(nResource), nSampleRate);
}

std::vector<int16_t> SynthesizeBeep(int nFrequency, int nMilliseconds, int nSampleRate) {
    if (nFrequency <= 0 || nMilliseconds <= 0) return {};
    const double dLength = std::min(nMilliseconds, 10000) / 1000.0;
    Note beep{0.0, static_cast<double>(nFrequency), dLength, 0.35};
    beep.dOctave = 0.0;
    return Render({beep}, nSampleRate);
}

}  // namespace platform
