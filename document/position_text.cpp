// Reading positions from text: the line scanner the command line and the file readers share, and
// the order in which a pasted or opened text is tried.
#include "document/position_text.h"


#include "document/doc_sudoku.h"
#include "document/puzzle_line.h"
#include "engine/candidate_masks.h"
#include "engine/exact_counter.h"

namespace {

using engine::DigitMask;

bool IsDigit19(char ch) {
    return ch >= '1' && ch <= '9';
}

// The classes of the bytes, by table: every reader looks at each byte of the text many times.
enum : unsigned char { CELL_CHAR = 1, FRAME_CHAR = 2 };
struct CCharClasses {
    unsigned char an[256];
    constexpr CCharClasses() : an{} {
        for (char ch = '0'; ch <= '9'; ++ch) an[static_cast<unsigned char>(ch)] = CELL_CHAR;
        // Import's empty marks.
        for (char ch : {'.', 'x', 'X', '?'}) an[static_cast<unsigned char>(ch)] = CELL_CHAR;
        // The frames programs print around and inside a grid.
        for (char ch : {'|', '+', '-', ':', '*', '\'', ' ', '\t', '\r'})
            an[static_cast<unsigned char>(ch)] = FRAME_CHAR;
    }
};
constexpr CCharClasses CHAR_CLASSES{};

// A cell character of Import's rule: a figure, or one of the empty marks.
bool IsCellChar(char ch) {
    return CHAR_CLASSES.an[static_cast<unsigned char>(ch)] == CELL_CHAR;
}

// What may stand in a line of a grid besides its cells.
bool IsFrameChar(char ch) {
    return CHAR_CLASSES.an[static_cast<unsigned char>(ch)] == FRAME_CHAR;
}

bool IsGridLine(std::string_view strLine) {
    for (char ch : strLine)
        if (CHAR_CLASSES.an[static_cast<unsigned char>(ch)] == 0) return false;
    return true;
}

std::string_view Trimmed(std::string_view str) {
    size_t nFirst = str.find_first_not_of(" \t\r");
    if (nFirst == std::string_view::npos) return {};
    size_t nLast = str.find_last_not_of(" \t\r");
    return str.substr(nFirst, nLast - nFirst + 1);
}

// A line of exactly 81 cell characters (spaces around it aside): a puzzle, or the givens of the
// grid below it.
bool IsPuzzleLine(std::string_view strLine) {
    std::string_view str = Trimmed(strLine);
    if (str.size() != 81) return false;
    for (char ch : str)
        if (!IsCellChar(ch)) return false;
    return true;
}

// Nine characters a cell, each a digit or an off mark.
bool IsCandidateLine(std::string_view strLine) {
    std::string_view str = Trimmed(strLine);
    if (str.size() != 729) return false;
    for (char ch : str)
        if (!(ch >= '0' && ch <= '9') && ch != '.') return false;
    return true;
}

// The groups of digits 1..9 of a grid, and its cells as Import's rule counts them.
struct CGridScan {
    DigitMask anGroups[81] = {};
    bool abFigure[81] = {};  // a group of one digit
    int nGroups = 0;
    bool bMulti = false;  // some group has several digits
    int aCells[81] = {};
    int nCells = 0;

    // Adds the groups of a text that does not split one (a line, or a whole text); returns how
    // many it had.
    int AddGroups(std::string_view str) {
        int nAdded = 0;
        for (size_t i = 0; i < str.size();) {
            if (!IsDigit19(str[i])) {
                ++i;
                continue;
            }
            size_t nEnd = i;
            DigitMask nMask = 0;
            while (nEnd < str.size() && IsDigit19(str[nEnd]))
                nMask |= engine::BitOf(str[nEnd++] - '0');
            if (nGroups < 81) {
                anGroups[nGroups] = nMask;
                abFigure[nGroups] = nEnd - i == 1;
            }
            if (nEnd - i > 1) bMulti = true;
            ++nGroups;
            ++nAdded;
            i = nEnd;
        }
        return nAdded;
    }
    void AddCells(std::string_view str) {
        for (char ch : str) {
            if (!IsCellChar(ch)) continue;
            if (nCells < 81) aCells[nCells] = IsDigit19(ch) ? ch - '0' : 0;
            ++nCells;
        }
    }
};

// A line of a frame alone: no digit, at least one frame character besides spaces.
bool IsFrameLine(std::string_view strLine) {
    bool bFrame = false;
    for (char ch : strLine) {
        if (ch == '.' || ch == ' ' || ch == '\t' || ch == '\r') continue;
        if (!IsFrameChar(ch)) return false;
        bFrame = true;
    }
    return bFrame;
}

// What the lines from a start hold: a candidate grid (one line of 81 groups, or nine lines of
// nine groups among frame lines), nine rows of cells, or neither.
enum class EBlock { Grid, Rows, None };
struct CBlock {
    EBlock eKind = EBlock::None;
    size_t nEnd = 0;  // past the block's last line; for None, where to look again
    int nFound = 0;   // None: the cells counted before the block failed
    CGridScan scan;
};

// More lines without a group than this in a row (frames, blank lines) end a grid.
constexpr int GRID_MAX_BARE_LINES = 6;

// bGivensAbove: a puzzle line stands above, so a grid needs no group of several digits (a solved
// board copied out of the program has none). bGridOnly: rows are not wanted, so the scan ends as
// soon as no grid can come of the lines.
CBlock ScanBlock(const std::vector<std::string_view>& lines, size_t nStart, bool bGivensAbove,
                 bool bGridOnly) {
    CBlock block;
    CGridScan& scan = block.scan;
    bool bGridAlive = true;  // every line with groups so far has nine of them
    int nGroupLines = 0;
    int nBareLines = 0;   // lines without a group since the last one with groups
    size_t nRowsEnd = 0;  // past the line where the cells reached exactly 81
    size_t i = nStart;
    auto Finish = [&](size_t nStop, int nFound) {
        if (nRowsEnd != 0) {
            block.eKind = EBlock::Rows;
            block.nEnd = nRowsEnd;
        } else {
            block.nEnd = nStop;
            block.nFound = nFound;
        }
        return block;
    };
    for (; i < lines.size() && i < nStart + GRID_MAX_LINES; ++i) {
        std::string_view strLine = lines[i];
        // Blank lines may stand between bands, comments between a file's rows.
        if (IsSkippedLine(strLine)) {
            if (++nBareLines > GRID_MAX_BARE_LINES) bGridAlive = false;
            if (bGridOnly && !bGridAlive) return block;
            continue;
        }
        if (!IsGridLine(strLine)) {
            if (i == nStart) return Finish(i + 1, ParsePuzzleLine(strLine, scan.aCells));
            return Finish(i, scan.nCells);
        }
        const int nCellsBefore = scan.nCells;
        const int nGroupsBefore = scan.nGroups;
        const int nAdded = scan.AddGroups(strLine);
        scan.AddCells(strLine);
        const bool bGridFound =
            (scan.bMulti || bGivensAbove) && ((nAdded == 81 && nGroupsBefore == 0) ||
                                              (nAdded == 9 && bGridAlive && nGroupLines == 8));
        if (bGridFound) {
            block.eKind = EBlock::Grid;
            block.nEnd = i + 1;
            // The frame's closing line belongs to the grid.
            while (block.nEnd < lines.size() && IsFrameLine(lines[block.nEnd])) ++block.nEnd;
            return block;
        }
        if (nAdded != 0) {
            nBareLines = 0;
            if (nAdded == 9 && bGridAlive && nGroupLines < 9)
                ++nGroupLines;
            else
                bGridAlive = false;
        } else if (++nBareLines > GRID_MAX_BARE_LINES) {
            bGridAlive = false;
        }
        if (bGridOnly && !bGridAlive) return block;
        if (scan.nCells == 81 && nRowsEnd == 0) nRowsEnd = i + 1;
        // Once no grid can come of the lines, the cells decide.
        if (!bGridAlive && (nRowsEnd != 0 || scan.nCells > 81))
            return Finish(i == nStart ? i + 1 : i, i == nStart ? scan.nCells : nCellsBefore);
    }
    return Finish(i == nStart ? i + 1 : i, scan.nCells);
}

const char* UnitName(int nUnit) {
    return nUnit < 9 ? "row" : nUnit < 18 ? "column" : "box";
}

// Why the givens cannot be played, or "" when they can.
std::string GivensRefusal(const int aGivens[81]) {
    for (int nUnit = 0; nUnit < 27; ++nUnit) {
        DigitMask nSeen = 0;
        for (int k = 0; k < 9; ++k) {
            int d = aGivens[engine::GEOMETRY.anUnitCells[nUnit][k]];
            if (d == 0) continue;
            if (nSeen & engine::BitOf(d))
                return "the givens clash: " + std::to_string(d) + " twice in " + UnitName(nUnit) +
                       " " + std::to_string(nUnit % 9 + 1);
            nSeen |= engine::BitOf(d);
        }
    }
    if (engine::CountCompletions(aGivens, 1) == 0) return "the givens have no solution";
    return "";
}

std::string CellName(int nCell) {
    return "row " + std::to_string(nCell / 9 + 1) + ", column " + std::to_string(nCell % 9 + 1);
}

// Switches off what the text leaves out: anCandidates[i] are the digits it names in empty cell i.
void SetCandidates(CPositionText& out, const DigitMask anCandidates[81]) {
    int aBoard[81];
    for (int i = 0; i < 81; ++i) aBoard[i] = out.aGivens[i] != 0 ? out.aGivens[i] : out.aFigures[i];
    engine::CUnitMasks units{};
    units.Load(aBoard);
    for (int i = 0; i < 81; ++i) {
        for (int d = 1; d <= 9; ++d) out.abEnabled[i][d] = true;
        if (aBoard[i] != 0) continue;
        const DigitMask nOff = units.Free(i) & static_cast<DigitMask>(~anCandidates[i]);
        for (int d = 1; d <= 9; ++d)
            if (nOff & engine::BitOf(d)) out.abEnabled[i][d] = false;
    }
}

// The position of per-cell digit sets (bFigure: a figure), under an optional line of givens.
EReadResult MakePosition(ETextForm eForm, const DigitMask anSets[81], const bool abFigure[81],
                         const int* pGivens, CPositionText& out, std::string& strWhy) {
    CPositionText position;
    position.eForm = eForm;
    DigitMask anCandidates[81] = {};
    for (int i = 0; i < 81; ++i) {
        const int nFigure = abFigure[i] ? engine::LowestDigit(anSets[i]) : 0;
        if (pGivens != nullptr && pGivens[i] != 0) {
            if (nFigure != pGivens[i]) {
                strWhy = CellName(i) + ": the grid does not show the given " +
                         std::to_string(pGivens[i]) + " of the puzzle line above it";
                return EReadResult::Refused;
            }
            position.aGivens[i] = nFigure;
        } else if (nFigure != 0) {
            (pGivens != nullptr ? position.aFigures : position.aGivens)[i] = nFigure;
        } else if (anSets[i] == 0) {
            strWhy = CellName(i) + " has no candidate";
            return EReadResult::Refused;
        } else {
            anCandidates[i] = anSets[i];
        }
    }
    strWhy = GivensRefusal(position.aGivens);
    if (!strWhy.empty()) return EReadResult::Refused;
    SetCandidates(position, anCandidates);
    out = position;
    return EReadResult::Read;
}

// A 729 line: a cell with one candidate on is a figure.
EReadResult ReadCandidateLine(std::string_view strLine, const int* pGivens, CPositionText& out,
                              std::string& strWhy) {
    std::string_view str = Trimmed(strLine);
    DigitMask anSets[81] = {};
    bool abFigure[81] = {};
    for (int i = 0; i < 81; ++i) {
        for (int k = 0; k < 9; ++k) {
            char ch = str[i * 9 + k];
            if (IsDigit19(ch)) anSets[i] |= engine::BitOf(ch - '0');
        }
        abFigure[i] = engine::CountDigits(anSets[i]) == 1;
    }
    return MakePosition(ETextForm::CandidateLine, anSets, abFigure, pGivens, out, strWhy);
}

EReadResult ReadGrid(const CGridScan& scan, const int* pGivens, CPositionText& out,
                     std::string& strWhy) {
    return MakePosition(ETextForm::CandidateGrid, scan.anGroups, scan.abFigure, pGivens, out,
                        strWhy);
}

// Givens alone, every candidate on.
void MakeRows(ETextForm eForm, const int aCells[81], CPositionText& out) {
    CPositionText position;
    position.eForm = eForm;
    for (int i = 0; i < 81; ++i) position.aGivens[i] = aCells[i];
    out = position;
}

// A row of a file: nine cells, '|' between boxes or not (".sdk": "..3.1.6..", ".ss":
// "..3|.1.|6..").
bool ReadFileRow(std::string_view strLine, int* aRow) {
    std::string_view str = Trimmed(strLine);
    int n = 0;
    for (char ch : str) {
        if (ch == '|') continue;
        if (!((ch >= '0' && ch <= '9') || ch == '.') || n == 9) return false;
        aRow[n++] = ch == '.' ? 0 : ch - '0';
    }
    return n == 9;
}

// A line between bands: dashes, with '+' or '|' where the boxes meet.
bool IsRuleLine(std::string_view strLine) {
    std::string_view str = Trimmed(strLine);
    return str.size() >= 3 && str.find_first_not_of("-+|*") == std::string_view::npos &&
           str[0] == '-';
}

// Nine rows of a .sdk or .ss file from nStart, rule lines only between bands.
bool ReadFileRows(const std::vector<std::string_view>& lines, size_t nStart, int aCells[81]) {
    size_t i = nStart;
    for (int r = 0; r < 9; ++r, ++i) {
        if ((r == 3 || r == 6) && i < lines.size() && IsRuleLine(lines[i])) ++i;
        if (i >= lines.size() || !ReadFileRow(lines[i], aCells + r * 9)) return false;
    }
    return true;
}

size_t NextContentLine(const std::vector<std::string_view>& lines, size_t nLine) {
    while (nLine < lines.size() && IsSkippedLine(lines[nLine])) ++nLine;
    return nLine;
}

}  // namespace

CPositionText::CPositionText() {
    for (auto& abCell : abEnabled)
        for (bool& b : abCell) b = true;
}

std::vector<std::string_view> SplitLines(std::string_view strText) {
    std::vector<std::string_view> lines;
    size_t nStart = 0;
    while (nStart < strText.size()) {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string_view::npos) nEnd = strText.size();
        std::string_view strLine = strText.substr(nStart, nEnd - nStart);
        if (!strLine.empty() && strLine.back() == '\r') strLine.remove_suffix(1);
        lines.push_back(strLine);
        nStart = nEnd + 1;
    }
    return lines;
}

namespace {

// ReadNextPosition; bGridOnly looks for a candidate grid or a 729 line alone, and quickly says
// Unknown for anything else.
EReadResult ReadPosition(const std::vector<std::string_view>& lines, size_t& nLine,
                         CPositionText& out, std::string& strWhy, bool bGridOnly) {
    strWhy.clear();
    const size_t nStart = NextContentLine(lines, nLine);
    nLine = nStart;
    if (nStart >= lines.size()) return EReadResult::Unknown;
    std::string_view strFirst = lines[nStart];
    if (IsCandidateLine(strFirst)) {
        nLine = nStart + 1;
        return ReadCandidateLine(strFirst, nullptr, out, strWhy);
    }
    int aCells[81] = {};
    if (IsPuzzleLine(strFirst)) {
        ParsePuzzleLine(strFirst, aCells);
        // Directly above: no blank line between.
        const size_t nBelow = nStart + 1;
        if (nBelow < lines.size() && IsCandidateLine(lines[nBelow])) {
            nLine = nBelow + 1;
            return ReadCandidateLine(lines[nBelow], aCells, out, strWhy);
        }
        if (nBelow < lines.size() && !IsSkippedLine(lines[nBelow])) {
            CBlock block = ScanBlock(lines, nBelow, true, bGridOnly);
            if (block.eKind == EBlock::Grid) {
                nLine = block.nEnd;
                return ReadGrid(block.scan, aCells, out, strWhy);
            }
        }
        nLine = nStart + 1;
        if (bGridOnly) return EReadResult::Unknown;
        MakeRows(ETextForm::Rows, aCells, out);
        return EReadResult::Read;
    }
    if (bGridOnly) {
        // A grid begins with a frame, a row of nine groups or a line of 81.
        CGridScan first;
        const int nGroups = first.AddGroups(strFirst);
        if (!IsGridLine(strFirst) || (nGroups != 0 && nGroups != 9 && nGroups != 81))
            return EReadResult::Unknown;
    }
    if (ParsePuzzleLine(strFirst, aCells) == 81) {
        nLine = nStart + 1;
        MakeRows(ETextForm::Rows, aCells, out);
        return EReadResult::Read;
    }
    CBlock block = ScanBlock(lines, nStart, false, bGridOnly);
    nLine = block.nEnd;
    if (block.eKind == EBlock::Grid) return ReadGrid(block.scan, nullptr, out, strWhy);
    if (block.eKind == EBlock::Rows) {
        MakeRows(ETextForm::Rows, block.scan.aCells, out);
        return EReadResult::Read;
    }
    strWhy = "expected 81 cells, found " + std::to_string(block.nFound);
    return EReadResult::Unknown;
}

}  // namespace

EReadResult ReadNextPosition(const std::vector<std::string_view>& lines, size_t& nLine,
                             CPositionText& out, std::string& strWhy) {
    return ReadPosition(lines, nLine, out, strWhy, false);
}

EReadResult ReadPositionText(std::string_view strText, CPositionText& out, std::string& strWhy) {
    strWhy.clear();
    const std::vector<std::string_view> lines = SplitLines(strText);
    // A grid or a 729 line anywhere, whatever stands before and after it.
    for (size_t nStart = 0; nStart < lines.size(); ++nStart) {
        if (IsSkippedLine(lines[nStart])) continue;
        size_t nLine = nStart;
        CPositionText position;
        std::string strReason;
        EReadResult eResult = ReadPosition(lines, nLine, position, strReason, true);
        if (eResult == EReadResult::Unknown || position.eForm == ETextForm::Rows) continue;
        if (eResult == EReadResult::Refused) {
            strWhy = strReason;
            return eResult;
        }
        out = position;
        return eResult;
    }
    // The groups of the whole text, whatever separates them.
    CGridScan whole;
    whole.AddGroups(strText);
    if (whole.nGroups == 81 && whole.bMulti) return ReadGrid(whole, nullptr, out, strWhy);
    // Import's own rule.
    const std::string strCells = CDocSuDoKu::ReduceImportText(std::string(strText));
    if (strCells.size() == 81) {
        int aCells[81];
        for (int i = 0; i < 81; ++i) aCells[i] = strCells[i] - '0';
        MakeRows(ETextForm::Cells, aCells, out);
        return EReadResult::Read;
    }
    // A file's rows among other lines (metadata, a header, what a forum post says around them),
    // or its first puzzle line of several.
    for (size_t nStart = 0; nStart < lines.size(); ++nStart) {
        int aCells[81];
        if (IsPuzzleLine(lines[nStart])) {
            ParsePuzzleLine(lines[nStart], aCells);
        } else if (!ReadFileRows(lines, nStart, aCells)) {
            continue;
        }
        MakeRows(ETextForm::Rows, aCells, out);
        return EReadResult::Read;
    }
    return EReadResult::Unknown;
}
