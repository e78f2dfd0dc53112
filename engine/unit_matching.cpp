#include "engine/unit_matching.h"

#include <bit>

namespace engine {
namespace {

// Kuhn's augmenting paths on a 9 x 9 bipartite graph held as masks: anAdj[u] is the set of
// right nodes left node u may take.
struct CMatching {
    const uint16_t* anAdj;
    int anOwner[9];  // left node holding each right node, or -1
    uint16_t nSeen;

    bool Augment(int u) {
        for (unsigned m = anAdj[u] & ~nSeen; m != 0; m = anAdj[u] & ~nSeen) {
            int v = std::countr_zero(m);
            nSeen = static_cast<uint16_t>(nSeen | (1u << v));
            if (anOwner[v] < 0 || Augment(anOwner[v])) {
                anOwner[v] = u;
                return true;
            }
        }
        return false;
    }
};

// True when every left node of nNeed gets a right node of its own.
bool CoversAll(const uint16_t* anAdj, unsigned nNeed) {
    CMatching matching{anAdj, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0};
    for (; nNeed != 0; nNeed &= nNeed - 1) {
        int u = std::countr_zero(nNeed);
        if (anAdj[u] == 0) return false;
        matching.nSeen = 0;
        if (!matching.Augment(u)) return false;
    }
    return true;
}

// Where one digit may still go, unit against crossing unit.
struct CPlaces {
    uint16_t anRowCol[9], anRowBox[9];
    uint16_t anColRow[9], anColBox[9];
    uint16_t anBoxRow[9], anBoxCol[9];
};

}  // namespace

bool DigitsFit(const DigitMask* anCand, uint32_t nClean) {
    CPlaces aPlaces[9] = {};
    DigitMask anPlaced[27] = {};
    for (int i = 0; i < 81; ++i) {
        int r = RowOf(i), c = ColOf(i), b = BoxOf(i);
        DigitMask m = anCand[i];
        if (m & SOLVED) {
            anPlaced[r] |= m;
            anPlaced[9 + c] |= m;
            anPlaced[18 + b] |= m;
            continue;
        }
        for (; m != 0; m &= m - 1) {
            CPlaces& places = aPlaces[std::countr_zero(m)];
            places.anRowCol[r] |= static_cast<uint16_t>(1u << c);
            places.anRowBox[r] |= static_cast<uint16_t>(1u << b);
            places.anColRow[c] |= static_cast<uint16_t>(1u << r);
            places.anColBox[c] |= static_cast<uint16_t>(1u << b);
            places.anBoxRow[b] |= static_cast<uint16_t>(1u << r);
            places.anBoxCol[b] |= static_cast<uint16_t>(1u << c);
        }
    }
    for (int nDigit = 0; nDigit < 9; ++nDigit) {
        // The clean units still without the digit, bit per unit as in nClean.
        uint32_t nNeed = 0;
        for (int nUnit = 0; nUnit < 27; ++nUnit)
            if (!(anPlaced[nUnit] & (1u << nDigit))) nNeed |= 1u << nUnit;
        nNeed &= nClean;
        unsigned nRows = nNeed & 0x1FF, nCols = (nNeed >> 9) & 0x1FF, nBoxes = nNeed >> 18;
        const CPlaces& places = aPlaces[nDigit];
        if (!CoversAll(places.anRowCol, nRows) || !CoversAll(places.anRowBox, nRows) ||
            !CoversAll(places.anColRow, nCols) || !CoversAll(places.anColBox, nCols) ||
            !CoversAll(places.anBoxRow, nBoxes) || !CoversAll(places.anBoxCol, nBoxes))
            return false;
    }
    return true;
}

}  // namespace engine
