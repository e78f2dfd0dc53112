// Symmetry kinds of a puzzle's givens: each kind is a group of maps of the square, and the
// generator takes cells away and puts them back in whole orbits, so the givens stay closed under
// every map of the kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class ESymmetry : uint8_t {
    NONE,
    POINT,         // (8-r, 8-c): the half turn
    ROTATE90,      // (c, 8-r) and its powers
    MIRROR,        // (r, 8-c)
    FLIP,          // (8-r, c)
    DIAGONAL,      // (c, r)
    ANTIDIAGONAL,  // (8-c, 8-r)
    MIRRORS,       // mirror and flip (and so the half turn)
    DIAGONALS,     // diagonal and antidiagonal (and so the half turn)
    ALL,           // every symmetry of the square
    COUNT
};

// The cells that go and come back together with nCell: nCell first, then its images, each once.
struct COrbit {
    int anCells[8];
    int nCount;
};

const COrbit& OrbitOf(ESymmetry eKind, int nCell);

// The command-line name of a kind ("none", "point", "rotate90", ...).
std::string_view SymmetryName(ESymmetry eKind);
// The kind of an exact name, or none.
std::optional<ESymmetry> SymmetryOfName(std::string_view strName);

// True when the set of cells is closed under every map of the kind.
bool IsClosedUnder(ESymmetry eKind, const bool abCells[81]);

}  // namespace engine
