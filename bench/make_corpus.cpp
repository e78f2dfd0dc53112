// Writes the benchmark corpora, one puzzle per line (81 characters, '.' for empty), from the
// engine's own generator with a fixed seed:
//   mixed.txt  generated puzzles as they come
//   hard.txt   generated puzzles rated 5, 6 or 7 ("6+")
//   many.txt   generated solutions with few givens, each with more than 100 solutions
// Usage: make_corpus OUTPUT_DIR [COUNT]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/board.h"
#include "engine/random.h"

namespace {

std::string LineOf(const CBoard& board) {
    std::string strLine(81, '.');
    for (int i = 0; i < 81; ++i)
        if (board.m_abGiven[i]) strLine[i] = static_cast<char>('0' + board.m_aSolution[i]);
    return strLine;
}

bool WriteLines(const std::string& strPath, const std::string& strText) {
    std::FILE* pFile = std::fopen(strPath.c_str(), "w");
    if (pFile == nullptr) {
        std::fprintf(stderr, "error: %s: cannot write\n", strPath.c_str());
        return false;
    }
    bool bOk = std::fwrite(strText.data(), 1, strText.size(), pFile) == strText.size();
    return std::fclose(pFile) == 0 && bOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_corpus OUTPUT_DIR [COUNT]\n");
        return 2;
    }
    std::string strDir = argv[1];
    int nCount = argc > 2 ? std::atoi(argv[2]) : 2000;
    engine::Srand(20261215u);

    std::string strMixed, strHard, strMany;
    int nMixed = 0, nHard = 0, nMany = 0;
    while (nMixed < nCount || nHard < nCount || nMany < nCount) {
        CBoard board;
        if (!board.Generate(engine::Rand() % 2 == 0)) continue;
        int nScore = 0;
        int nRating = board.Rate(&nScore);
        if (nMixed < nCount) strMixed += LineOf(board) + "\n", ++nMixed;
        if (nRating >= 5 && nHard < nCount) strHard += LineOf(board) + "\n", ++nHard;
        if (nMany < nCount) {
            // Keep a random fifth to a quarter of the full solution.
            int nKeep = 17 + engine::Rand() % 5;
            for (int i = 0; i < 81; ++i) board.m_abGiven[i] = engine::Rand() % 81 < nKeep;
            if (board.CountGivenSolutions(100) > 100) strMany += LineOf(board) + "\n", ++nMany;
        }
    }
    bool bOk = WriteLines(strDir + "/mixed.txt", strMixed) &&
               WriteLines(strDir + "/hard.txt", strHard) &&
               WriteLines(strDir + "/many.txt", strMany);
    return bOk ? 0 : 1;
}
