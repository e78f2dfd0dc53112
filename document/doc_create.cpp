// The two creation runs: CreatePuzzle (ten seconds of generating and rating, progress in the
// property lines) and CreateYearFiles (the batch of rated puzzle files).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "document/doc_sudoku.h"
#include "document/format_text.h"
#include "engine/batch.h"
#include "engine/creation.h"
#include "engine/random.h"
#include "platform/services.h"

namespace {

constexpr unsigned CREATION_SECONDS = 10;
constexpr unsigned BEEP_AFTER_SECONDS = 8;
constexpr unsigned BEEP_PAUSE_MS = 10;
constexpr int HISTOGRAM_SHOWN = 8;  // ratings 0..7

// Marks the document busy for the life of a run, so that commands arriving through the message
// pump leave the board alone; the application hears of both changes.
class CBusyScope {
public:
    CBusyScope(CDocSuDoKu& doc, bool& bBusy) : m_doc(doc), m_bBusy(bBusy) {
        m_bBusy = true;
        m_doc.OnBusyChanged();
    }
    ~CBusyScope() {
        m_bBusy = false;
        m_doc.OnBusyChanged();
    }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    CDocSuDoKu& m_doc;
    bool& m_bBusy;
};

}  // namespace

// Shows each pass of the creation run in the property lines and keeps the window alive.
class CCreationProgress : public engine::ICreationListener {
public:
    explicit CCreationProgress(CDocSuDoKu& doc) : m_doc(doc) {}

    void OnGenerateFailed() override { platform::ShowMessage("Not ok"); }

    void OnPass(const engine::CreationProgress& progress) override {
        m_nPasses = progress.nPass + 1;
        std::string* astr = m_doc.m_astrProperties;
        astr[0] = "Creating puzzle..";
        if (progress.nSeconds >= BEEP_AFTER_SECONDS && !m_bBeeped) {
            platform::PlayWave(platform::WAVE_ALMOST_DONE);
            m_bBeeped = true;
            platform::Sleep(BEEP_PAUSE_MS);
        }
        // The pump reports false once the program is closing: the run then ends after the
        // next pass instead of going on for the rest of its ten seconds.
        if (!platform::PumpPendingMessages()) m_bStopped = true;
        astr[1] = FormatText(" puzzle %d after %d seconds", progress.nPass,
                             static_cast<int>(progress.nSeconds));
        astr[2] =
            FormatText(" difficulty %d (best found is %d)", progress.nRating, progress.nBestRating);
        astr[3] = "---";
        astr[4] = " #puzzles in each difficulty level";
        for (int i = 0; i < HISTOGRAM_SHOWN; ++i)
            astr[5 + i] = FormatText(" %d: %d", i, progress.anHistogram[i]);
        m_doc.m_nPropertyCount = 5 + HISTOGRAM_SHOWN;
        // The run ends after this pass (its time is up, or it was stopped, which reads as the
        // end of its time): the views show these lines at once, before the announcement.
        if (progress.nSeconds >= CREATION_SECONDS) m_doc.m_bCreationRunning = false;
        m_doc.UpdateAllViews(HINT_PROGRESS);
    }

    bool IsStopped() const { return m_bStopped; }
    int Passes() const { return m_nPasses; }

private:
    CDocSuDoKu& m_doc;
    bool m_bBeeped = false;
    bool m_bStopped = false;
    int m_nPasses = 0;
};

int CDocSuDoKu::CreatePuzzle(int nMaxRating, bool bAnnounce) {
    if (m_bBusy) return 0;
    platform::CWaitCursor wait;
    CBusyScope busy(*this, m_bBusy);
    CCreationProgress listener(*this);
    // The run's clock: the tick count, until the program is closing; from then on it reads the
    // end of the run's time, so the run stops at its next time test and keeps the best puzzle
    // found so far.
    auto fnTick = [&listener, nEnd = uint32_t(0), bStarted = false]() mutable {
        uint32_t nNow = platform::TickCount();
        if (!bStarted) {
            bStarted = true;
            nEnd = nNow + CREATION_SECONDS * 1000u;
        }
        return listener.IsStopped() ? nEnd : nNow;
    };
    const uint32_t nBegin = platform::TickCount();
    m_bCreationRunning = true;
    int nBestRating = engine::RunCreation(m_board, nMaxRating, m_bPreferSymmetric,
                                          CREATION_SECONDS, fnTick, listener);
    m_bCreationRunning = false;
    // For measuring the run's pace against the engine's outside the program.
    if (std::getenv("NUMORA_TRACE_CREATION")) {
        std::fprintf(stderr, "creation: %d passes in %u ms\n", listener.Passes(),
                     static_cast<unsigned>(platform::TickCount() - nBegin));
        std::fflush(stderr);
    }
    // Nobody is left to read the announcement of a run that stopped for the closing program.
    if (bAnnounce && !listener.IsStopped()) {
        platform::ShowMessage(FormatText("Found a board of difficulty %d. Enjoy!", nBestRating),
                              platform::MB_OK, platform::HELP_CONTEXT_HINT);
    }
    return 0;
}

void CDocSuDoKu::CreateYearFiles() { CreateYearFiles(engine::BATCH_DEFAULT_PUZZLES, ""); }

void CDocSuDoKu::CreateYearFiles(long long nPuzzles, const std::string& strDir) {
    if (m_bBusy) return;
    platform::CWaitCursor wait;
    CBusyScope busy(*this, m_bBusy);
    // The workers make their puzzles on boards of their own: the game on the board stays.
    engine::BatchOptions options;
    options.nPuzzles = nPuzzles;
    options.nThreads = static_cast<int>(std::thread::hardware_concurrency());
    if (options.nThreads < 1) options.nThreads = 1;
    options.nSeed = (static_cast<uint64_t>(engine::Rand()) << 32) ^ platform::TickCount();
    options.bSymmetric = m_bPreferSymmetric;
    engine::BatchResult result = engine::RunBatch(options);
    std::vector<std::string> aReasons;
    std::vector<std::string> aFailed = engine::WriteBatchFiles(result, strDir, &aReasons);
    if (aFailed.empty()) {
        platform::ShowMessage("files created");
        return;
    }
    std::string strText = "Could not write these files:";
    for (size_t i = 0; i < aFailed.size(); ++i)
        strText += "\n" + aFailed[i] + (i < aReasons.size() ? ": " + aReasons[i] : std::string());
    platform::ShowMessage(strText);
}
