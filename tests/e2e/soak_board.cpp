#include "tests/e2e/soak_board.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/e2e/colours.h"
#include "tests/e2e/session.h"

namespace e2e {
namespace {

// Figure pixels: dark, or strongly coloured (the conflict red, the eye catcher's orange, the
// figures' blue); tiles, colour marks and the tinted boxes are light and pale.
bool IsInk(const CColor& c) {
    const int nMax = std::max({c.r, c.g, c.b}), nMin = std::min({c.r, c.g, c.b});
    return nMax - nMin > 70 || (c.r + c.g + c.b) / 3 < 140;
}

// The middle of a square, where a figure stands; the keyboard cursor's frame lies outside it.
CBox Inner(const CBox& square) {
    return square.Inflate(-(square.Width() / 5));
}

// A colour mark fills the bottom-right quarter of a cell window's tile under its figure. Its
// colour, read in the corner the figure leaves free, is no ink there; none when no mark shows
// (a white mark is no ink anyway).
struct CMark {
    CBox box;
    std::optional<CColor> colour;
};

CMark MarkOf(const CImage& image, const CBox& square) {
    CMark mark;
    mark.box = {square.left + square.Width() / 2 - 1, square.top + square.Height() / 2 - 1,
                square.right, square.bottom};
    const CColor corner = image.At(square.right - 6, square.bottom - 6);
    if (IsInk(corner)) mark.colour = corner;
    return mark;
}

bool IsFigureInk(const CImage& image, const CMark& mark, int x, int y) {
    const CColor c = image.At(x, y);
    if (!IsInk(c)) return false;
    const bool bInMark = x >= mark.box.left && y >= mark.box.top;
    return !(bInMark && mark.colour && c.Near(*mark.colour, 40));
}

// The figure's pixels inside the square as a mask, read nShift pixels right and down of the
// middle (a pressed cell draws its figure one pixel right and down).
std::vector<bool> Mask(const CImage& image, const CBox& square, int nShift = 0) {
    const CMark mark = MarkOf(image, square);
    std::vector<bool> ab;
    const CBox inner = Inner(square);
    for (int y = inner.top + nShift; y < inner.bottom + nShift; ++y)
        for (int x = inner.left + nShift; x < inner.right + nShift; ++x)
            ab.push_back(IsFigureInk(image, mark, x, y));
    return ab;
}

int Ink(const CImage& image, const CBox& square) {
    const std::vector<bool> mask = Mask(image, square);
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

// How far the figure of a square is from the first figure's mask, whichever of the two is
// pressed: a selection the player made may still stand when the board is read.
int DifferingPressedOrNot(const CImage& image, const CBox& square, const std::vector<bool>& first) {
    int n = Differing(Mask(image, square), first);
    for (int nShift : {1, -1}) n = std::min(n, Differing(Mask(image, square, nShift), first));
    return n;
}

// "Show conflicts" draws repeated figures, givens too, in red: their antialiased edges differ
// from a blue figure's, so they are checked for being there but not compared by their look.
bool IsConflictRed(const CImage& image, const CBox& square) {
    return image.Count(Inner(square), [](const CColor& c) {
               return c.r > 180 && c.g < 100 && c.b < 100;
           }) > 10;
}

// A cell window's inner tile as a hint leaves it in scheme "3x3w": pale yellow on the cell the
// hint names, the band's grey across the unit it names.
bool ShowsHintedTile(const CImage& image, const CBox& square) {
    const CBox inner = Inner(square);
    return image.CountNear(inner, g_clrLightYellow, 3) + image.CountNear(inner, g_clrBandTile, 3) >=
           inner.Width() * inner.Height() / 4;
}

// The view's own figure: no cell window's tile under it, in any colour.
bool ShowsGivenInk(const CImage& image, const CBox& square) {
    if (ShowsHintedTile(image, square)) return false;
    return ShowsGiven(image, square) ||
           (IsConflictRed(image, square) && !ShowsCellWindow(image, square));
}

std::string Cell(int nCell) {
    return "(" + std::to_string(nCell / 9) + ", " + std::to_string(nCell % 9) + ")";
}

}  // namespace

int EmptyCellsInk(const CImage& image, const CBoardGeometry& board, const CSudGame& game) {
    int nInk = 0;
    for (int nCell = 0; nCell < 81; ++nCell)
        if (game.cells[nCell] == 0) nInk += Ink(image, board.CellRect(nCell / 9, nCell % 9));
    return nInk;
}

std::vector<std::string> BoardMismatches(const CImage& image, const CBoardGeometry& board,
                                         const CSudGame& game) {
    std::vector<std::string> astr;
    const int nSquare = board.CellSize() * board.CellSize();
    // Per kind (0 given, 1 the player's) and digit: the first cell's mask.
    std::vector<bool> aMasks[2][10];
    int anFirst[2][10];
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board.CellRect(nCell / 9, nCell % 9);
        const int nDigit = game.cells[nCell];
        const bool bGiven = game.given[nCell] && nDigit != 0;
        const int nInk = Ink(image, square);
        if (bGiven != ShowsGivenInk(image, square)) {
            astr.push_back(Cell(nCell) + (bGiven ? ": a given in the file, not on the screen"
                                                 : ": a given on the screen, not in the file"));
            continue;
        }
        if (nDigit == 0) {
            if (nInk > 3) astr.push_back(Cell(nCell) + ": empty in the file, a figure on the screen");
            continue;
        }
        if (nInk < nSquare / 80) {
            astr.push_back(Cell(nCell) + ": figure " + std::to_string(nDigit) +
                           " in the file, none on the screen");
            continue;
        }
        if (IsConflictRed(image, square)) continue;
        const int nKind = bGiven ? 0 : 1;
        std::vector<bool> mask = Mask(image, square);
        if (aMasks[nKind][nDigit].empty()) {
            aMasks[nKind][nDigit] = std::move(mask);
            anFirst[nKind][nDigit] = nCell;
        } else if (DifferingPressedOrNot(image, square, aMasks[nKind][nDigit]) > nInk / 4) {
            astr.push_back(Cell(nCell) + ": figure " + std::to_string(nDigit) +
                           " in the file, drawn unlike the " + std::to_string(nDigit) + " of " +
                           Cell(anFirst[nKind][nDigit]));
        }
    }
    // Two digits never look alike.
    for (int nKind = 0; nKind < 2; ++nKind)
        for (int d1 = 1; d1 <= 9; ++d1)
            for (int d2 = d1 + 1; d2 <= 9; ++d2) {
                const auto& a = aMasks[nKind][d1];
                const auto& b = aMasks[nKind][d2];
                if (a.empty() || b.empty()) continue;
                const int nInk = static_cast<int>(std::count(a.begin(), a.end(), true));
                const int nSecond = anFirst[nKind][d2];
                if (DifferingPressedOrNot(image, board.CellRect(nSecond / 9, nSecond % 9), a) <=
                    nInk / 4)
                    astr.push_back("the " + std::to_string(d1) + " of " +
                                   Cell(anFirst[nKind][d1]) + " looks like the " +
                                   std::to_string(d2) + " of " + Cell(anFirst[nKind][d2]));
            }
    return astr;
}

}  // namespace e2e
