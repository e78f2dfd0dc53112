/*
 * Builds the positions and reads the data files that the explaining solver's tests work on. A
 * handmade position starts with all candidates open and is then narrowed, first by setting whole
 * cells and then by striking a digit from the rest of a unit. Recorded positions and rated puzzles
 * are parsed line by line from files whose paths are compile-time macros.
 */
#include "tests/explain/explain_support.h"

#include <fstream>
#include <sstream>

#include "explain/step_text.h"

namespace explain_test {

explain::CPosition OpenPosition(bool bUnique) {
    explain::CPosition position;
    position.bUnique = bUnique;
    for (auto& n : position.anCandidates) n = engine::ALL_DIGITS;
    return position;
}

// Reads the characters at places 1 and 3 only, so the name must have one-digit row and column
// numbers.
int Cell(const std::string& strName) { return (strName[1] - '1') * 9 + (strName[3] - '1'); }

// Replaces the cell's mask instead of narrowing it, so it can bring back a digit that Confine
// struck out; call it before Confine.
void Only(explain::CPosition& position, const std::string& strCell, const std::string& strDigits) {
    engine::DigitMask n = 0;
    for (char ch : strDigits) n |= engine::BitOf(ch - '0');
    position.anCandidates[Cell(strCell)] = n;
}

void Confine(explain::CPosition& position, int nDigit, const std::string& strUnit,
             const std::vector<std::string>& cells) {
    int k = strUnit[1] - '1';
    // Rows are units 0 to 8, columns 9 to 17, boxes 18 to 26: "b5" gives k = 4 and unit 22.
    int nUnit = strUnit[0] == 'r' ? k : strUnit[0] == 'c' ? 9 + k : 18 + k;
    for (int i = 0; i < 9; ++i) {
        int c = engine::GEOMETRY.anUnitCells[nUnit][i];
        bool bKeep = false;
        for (const std::string& s : cells) bKeep |= Cell(s) == c;
        if (!bKeep) position.anCandidates[c] &= static_cast<engine::DigitMask>(~engine::BitOf(nDigit));
    }
}

// r1c1, r1c2, r4c1 hold only 1 and 2, r4c2 also 3; 1 and 2 are kept out of the lines and the box
// the pairs share, so no pair removes anything first.
void UniqueRectangle(explain::CPosition& p) {
    Only(p, "r1c1", "12");
    Only(p, "r1c2", "12");
    Only(p, "r4c1", "12");
    Only(p, "r4c2", "123");
    for (int d = 1; d <= 2; ++d) {
        Confine(p, d, "b1", {"r1c1", "r1c2"});
        Confine(p, d, "r1", {"r1c1", "r1c2"});
        Confine(p, d, "c1", {"r1c1", "r4c1"});
    }
}

bool RecordedPosition(const std::string& strTechnique, explain::CPosition& position) {
    std::ifstream in(NUMORA_TECHNIQUE_POSITIONS);
    std::string strLine;
    while (std::getline(in, strLine)) {
        // The bar in the prefix keeps a name from matching a longer one that begins with it.
        if (strLine.rfind(strTechnique + "|", 0) != 0) continue;
        // The candidates are OR-ed in below, so anything left in the caller's position would mix
        // with the recorded one.
        position = explain::CPosition{};
        position.bUnique = true;
        // The cells follow the second bar; the field between the two bars is skipped.
        std::istringstream cells(strLine.substr(strLine.find('|', strTechnique.size() + 1) + 1));
        std::string strCell;
        for (int c = 0; c < 81; ++c) {
            if (!(cells >> strCell)) return false;
            // "=5" is a placed 5, while "27" is an empty cell with candidates 2 and 7.
            if (strCell[0] == '=')
                position.anFigures[c] = strCell[1] - '0';
            else
                for (char ch : strCell) position.anCandidates[c] |= engine::BitOf(ch - '0');
        }
        return true;
    }
    return false;
}

std::string Conclusions(const explain::CStep& step) { return explain::ConclusionText(step); }

std::vector<RatedPuzzle> ReadRatedPuzzles(std::string* pError) {
    std::ifstream in(NUMORA_RATED_PUZZLES);
    std::vector<RatedPuzzle> out;
    if (!in) {
        *pError = std::string("the rated puzzle file is missing: ") + NUMORA_RATED_PUZZLES +
                  " (the shared data folder beside the checkout)";
        return out;
    }
    std::string strLine;
    while (std::getline(in, strLine)) {
        std::istringstream fields(strLine);
        RatedPuzzle puzzle{};
        std::string strDigits;
        // Lines that lack a field or whose grid is not 81 characters are passed over without an
        // error.
        if (!(fields >> puzzle.strHash >> strDigits >> puzzle.dRating) || strDigits.size() != 81) continue;
        for (int i = 0; i < 81; ++i) puzzle.anCells[i] = strDigits[i] - '0';
        out.push_back(puzzle);
    }
    if (out.empty()) *pError = std::string("no puzzles in ") + NUMORA_RATED_PUZZLES;
    return out;
}

// GCC defines a macro for this and Clang answers through __has_feature. The second test is nested
// because a compiler without __has_feature could not parse the call.
bool UnderSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

}  // namespace explain_test
