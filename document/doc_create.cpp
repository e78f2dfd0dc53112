// The two creation runs: CreatePuzzle (ten seconds of generating and rating, progress in the
// property lines) and CreateYearFiles (the batch of rated puzzle files).
#include <cstdio>
#include <queue>
#include <string>

#include "document/doc_sudoku.h"
#include "engine/random.h"
#include "platform/services.h"

namespace {

constexpr unsigned CREATION_SECONDS = 10;
constexpr unsigned BEEP_AFTER_SECONDS = 8;
constexpr int HISTOGRAM_SHOWN = 8;

std::string Format(const char* szFormat, int a, int b) {
    char sz[128];
    std::snprintf(sz, sizeof sz, szFormat, a, b);
    return sz;
}

// Marks the document busy for the life of a run.
class CBusyScope {
public:
    explicit CBusyScope(bool& bBusy) : m_bBusy(bBusy) { m_bBusy = true; }
    ~CBusyScope() { m_bBusy = false; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    bool& m_bBusy;
};

}  // namespace

int CDocSuDoKu::CreatePuzzle(int nMaxRating, bool bAnnounce) {
    if (m_bBusy) return 0;
    platform::CWaitCursor wait;
    CBusyScope busy(m_bBusy);
    engine::Srand(static_cast<uint32_t>(engine::Rand()));
    m_board.Generate(m_bPreferSymmetric);
    int nBestScore = 0;
    int nBestRating = m_board.Rate(&nBestScore);
    if (nBestRating > nMaxRating) nBestScore = 0;
    uint32_t nStart = platform::TickCount();
    int anHistogram[100] = {};
    bool bBeeped = false;
    for (int nPass = 0;; ++nPass) {
        CBoard local;
        if (!local.Generate(m_bPreferSymmetric)) platform::ShowMessage("Not ok");
        int nScore = 0;
        int nRating = local.Rate(&nScore);
        if (nRating <= nMaxRating && nScore > nBestScore) {
            m_board = local;
            nBestRating = nRating;
            nBestScore = nScore;
        }
        anHistogram[nRating] += 1;
        m_astrProperties[0] = "Creating puzzle..";
        unsigned nSeconds = (platform::TickCount() - nStart) / 1000u;
        if (nSeconds >= BEEP_AFTER_SECONDS && !bBeeped) {
            platform::PlayWave(platform::WAVE_ALMOST_DONE);
            bBeeped = true;
            platform::Sleep(10);
        }
        platform::PumpPendingMessages();
        m_astrProperties[1] = Format(" puzzle %d after %d seconds", nPass, static_cast<int>(nSeconds));
        m_astrProperties[2] = Format(" difficulty %d (best found is %d)", nRating, nBestRating);
        m_astrProperties[3] = "---";
        m_astrProperties[4] = " #puzzles in each difficulty level";
        for (int i = 0; i < HISTOGRAM_SHOWN; ++i)
            m_astrProperties[5 + i] = Format(" %d: %d", i, anHistogram[i]);
        m_nPropertyCount = 5 + HISTOGRAM_SHOWN;
        UpdateAllViews(HINT_PROGRESS);
        if (nSeconds >= CREATION_SECONDS) break;
    }
    if (bAnnounce) {
        char sz[128];
        std::snprintf(sz, sizeof sz, "Found a board of difficulty %d. Enjoy!", nBestRating);
        platform::ShowMessage(sz, platform::MB_OK, platform::HELP_CONTEXT_HINT);
    }
    return 0;
}

void CDocSuDoKu::CreateYearFiles() {
    // Replaced by the threaded batch core; a plain loop on a board of its own meanwhile.
    if (m_bBusy) return;
    platform::CWaitCursor wait;
    CBusyScope busy(m_bBusy);
    struct Record {
        int nScore;
        std::string strKey;
        bool operator<(const Record& other) const { return nScore < other.nScore; }
    };
    std::priority_queue<Record> aQueues[10];
    CBoard board;
    for (int n = 0; n < 140000; ++n) {
        board.Generate(m_bPreferSymmetric);
        int nScore = 0;
        int nRating = board.Rate(&nScore);
        aQueues[nRating].push({nScore, board.GetPatternKey()});
    }
    bool bAll = true;
    for (int i = 0; i < 10; ++i) {
        std::string strName = "file" + std::to_string(i) + ".txt";
        FILE* pFile = std::fopen(strName.c_str(), "w");
        if (!pFile) {
            platform::ShowMessage("Could not create the file " + strName);
            bAll = false;
            continue;
        }
        for (int nLines = 0; nLines < 200 && !aQueues[i].empty(); ++nLines) {
            std::fprintf(pFile, "%d %s\n", aQueues[i].top().nScore, aQueues[i].top().strKey.c_str());
            aQueues[i].pop();
        }
        if (std::fclose(pFile) != 0) bAll = false;
    }
    if (bAll) platform::ShowMessage("files created");
}
