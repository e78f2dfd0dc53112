#include "engine/symmetry.h"

#include <array>

namespace engine {
namespace {

constexpr int KINDS = static_cast<int>(ESymmetry::COUNT);

// The eight symmetries of the square as maps of (row, col), the identity first.
constexpr int MapCell(int nMap, int nCell) {
    const int r = nCell / 9, c = nCell % 9;
    switch (nMap) {
        case 1: return c * 9 + (8 - r);          // quarter turn
        case 2: return (8 - r) * 9 + (8 - c);    // half turn
        case 3: return (8 - c) * 9 + r;          // three quarters
        case 4: return r * 9 + (8 - c);          // mirror
        case 5: return (8 - r) * 9 + c;          // flip
        case 6: return c * 9 + r;                // diagonal
        case 7: return (8 - c) * 9 + (8 - r);    // antidiagonal
        default: return nCell;
    }
}

// Bit m set for each map m of the kind's group, in the order of ESymmetry.
constexpr unsigned MAPS_OF_KIND[KINDS] = {
    0x01,  // none
    0x05,  // point
    0x0F,  // rotate90
    0x11,  // mirror
    0x21,  // flip
    0x41,  // diagonal
    0x81,  // antidiagonal
    0x35,  // mirrors
    0xC5,  // diagonals
    0xFF,  // all
};

constexpr std::string_view NAMES[KINDS] = {"none",     "point",        "rotate90", "mirror",    "flip",
                                           "diagonal", "antidiagonal", "mirrors",  "diagonals", "all"};

using COrbitTable = std::array<std::array<COrbit, 81>, KINDS>;

COrbitTable MakeOrbits() {
    COrbitTable table{};
    for (int k = 0; k < KINDS; ++k)
        for (int nCell = 0; nCell < 81; ++nCell) {
            COrbit& orbit = table[k][nCell];
            orbit.nCount = 0;
            for (int m = 0; m < 8; ++m) {
                if ((MAPS_OF_KIND[k] & (1u << m)) == 0) continue;
                int nImage = MapCell(m, nCell);
                bool bSeen = false;
                for (int i = 0; i < orbit.nCount; ++i) bSeen = bSeen || orbit.anCells[i] == nImage;
                if (!bSeen) orbit.anCells[orbit.nCount++] = nImage;
            }
        }
    return table;
}

}  // namespace

const COrbit& OrbitOf(ESymmetry eKind, int nCell) {
    static const COrbitTable TABLE = MakeOrbits();
    return TABLE[static_cast<int>(eKind)][nCell];
}

std::string_view SymmetryName(ESymmetry eKind) { return NAMES[static_cast<int>(eKind)]; }

std::optional<ESymmetry> SymmetryOfName(std::string_view strName) {
    for (int k = 0; k < KINDS; ++k)
        if (NAMES[k] == strName) return static_cast<ESymmetry>(k);
    return std::nullopt;
}

bool IsClosedUnder(ESymmetry eKind, const bool abCells[81]) {
    for (int m = 0; m < 8; ++m) {
        if ((MAPS_OF_KIND[static_cast<int>(eKind)] & (1u << m)) == 0) continue;
        for (int nCell = 0; nCell < 81; ++nCell)
            if (abCells[nCell] != abCells[MapCell(m, nCell)]) return false;
    }
    return true;
}

}  // namespace engine
