// The property lines' work on any 81-cell grid, clashing givens included: count up to 100, solve,
// and rate a unique puzzle. The first 81 bytes are the cells ('1'..'9' a given, anything else
// empty, missing bytes empty), so most inputs are sparse grids, where searches are longest.
//
// Besides the checks, the target keeps the slowest inputs it has met: with NUMORA_FUZZ_SLOWEST set
// to a file name it rewrites that file, slowest first, whenever the list changes.
#include <algorithm>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/board.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr size_t SLOWEST_KEPT = 20;

struct CSlowInput {
    double fMs;
    std::string strGrid;
};

void NoteTime(double fMs, const std::string& strGrid) {
    static std::vector<CSlowInput>* pSlowest = new std::vector<CSlowInput>;
    static const char* szFile = std::getenv("NUMORA_FUZZ_SLOWEST");
    std::vector<CSlowInput>& slowest = *pSlowest;
    if (szFile == nullptr) return;
    if (slowest.size() == SLOWEST_KEPT && fMs <= slowest.back().fMs) return;
    for (const CSlowInput& kept : slowest)
        if (kept.strGrid == strGrid) return;
    slowest.push_back({fMs, strGrid});
    std::sort(slowest.begin(), slowest.end(),
              [](const CSlowInput& a, const CSlowInput& b) { return a.fMs > b.fMs; });
    if (slowest.size() > SLOWEST_KEPT) slowest.pop_back();
    if (FILE* pFile = std::fopen(szFile, "w")) {
        for (const CSlowInput& kept : slowest)
            std::fprintf(pFile, "%.3f ms %s\n", kept.fMs, kept.strGrid.c_str());
        std::fclose(pFile);
    }
}

double CpuMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// A completion keeps the givens and writes into each empty cell a digit that no peer holds.
bool IsCompletionOf(const int* aSolution, const int* aGivens) {
    for (int i = 0; i < 81; ++i) {
        if (aGivens[i] != 0) {
            if (aSolution[i] != aGivens[i]) return false;
            continue;
        }
        if (aSolution[i] < 1 || aSolution[i] > 9) return false;
        int r = i / 9, c = i % 9, nTop = r - r % 3, nLeft = c - c % 3;
        for (int j = 0; j < 81; ++j) {
            int r2 = j / 9, c2 = j % 9;
            bool bPeer = j != i && (r2 == r || c2 == c ||
                                    (r2 >= nTop && r2 < nTop + 3 && c2 >= nLeft && c2 < nLeft + 3));
            if (bPeer && aSolution[j] == aSolution[i]) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    int aGivens[81];
    std::string strGrid(81, '.');
    for (int i = 0; i < 81; ++i) {
        uint8_t b = static_cast<size_t>(i) < nSize ? pData[i] : 0;
        aGivens[i] = b >= '1' && b <= '9' ? b - '0' : 0;
        if (aGivens[i] != 0) strGrid[i] = static_cast<char>(b);
    }
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = board.m_aCells[i] = aGivens[i];
        board.m_abGiven[i] = aGivens[i] != 0;
    }

    // Processor time: a long run shares the machine at the lowest priority.
    const double fStart = CpuMilliseconds();
    const int nCount = board.CountGivenSolutions(100);
    const int nSolved = board.Solve();
    int nScore = 0;
    const int nRating = nCount == 1 ? board.Rate(&nScore) : 0;
    NoteTime(CpuMilliseconds() - fStart, strGrid);

    Check(nCount >= 0 && nCount <= 101, "a count up to the cap, or one above it");
    const int nCapTwo = board.CountGivenSolutions(2);
    Check(nCount <= 2 ? nCapTwo == nCount : nCapTwo > 2, "a smaller cap agrees");
    Check(nSolved == (nCount > 0 ? 1 : 0), "solved exactly when there is a completion");
    if (nSolved == 1)
        Check(IsCompletionOf(board.m_aSolution, aGivens), "the solution completes the givens");
    else
        for (int i = 0; i < 81; ++i)
            Check(board.m_aSolution[i] == aGivens[i], "no completion leaves the givens");
    if (nCount == 1) Check(nRating >= 0 && nRating <= 7 && nScore >= 0, "a rating 0..7");
    return 0;
}
