// A logical step as a value: what it concludes and the evidence behind it. The board view draws
// the same value that the sentence (explain/step_text.h) is made from, so neither stores text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "explain/cell_set.h"

namespace explain {

enum class EFamily : uint8_t {
    SINGLE,
    INTERSECTION,
    SUBSET,
    FISH,
    SINGLE_DIGIT,
    WING,
    COLOURING,
    UNIQUENESS,
    CHAIN,
    ALS,
    FORCING,
};

// The fixed list of techniques, in the order the path tries them when two are equally difficult.
enum class ETechnique : uint8_t {
    FULL_HOUSE,
    HIDDEN_SINGLE,
    NAKED_SINGLE,
    POINTING,
    CLAIMING,
    NAKED_PAIR,
    HIDDEN_PAIR,
    NAKED_TRIPLE,
    HIDDEN_TRIPLE,
    NAKED_QUAD,
    HIDDEN_QUAD,
    X_WING,
    SWORDFISH,
    JELLYFISH,
    FINNED_X_WING,
    FINNED_SWORDFISH,
    FINNED_JELLYFISH,
    SASHIMI_X_WING,
    SASHIMI_SWORDFISH,
    SASHIMI_JELLYFISH,
    SKYSCRAPER,
    TWO_STRING_KITE,
    TURBOT_FISH,
    EMPTY_RECTANGLE,
    XY_WING,
    XYZ_WING,
    W_WING,
    WXYZ_WING,
    VWXYZ_WING,
    REMOTE_PAIR,
    SIMPLE_COLOURING,
    UNIQUE_RECTANGLE_1,
    UNIQUE_RECTANGLE_2,
    UNIQUE_RECTANGLE_3,
    UNIQUE_RECTANGLE_4,
    BUG_PLUS_1,
    BUG_PLUS_N,
    X_CHAIN,
    XY_CHAIN,
    AIC,
    GROUPED_AIC,
    ALS_XZ,
    ALS_XY_WING,
    CELL_FORCING_CHAIN,
    UNIT_FORCING_CHAIN,
    CELL_FORCING_NET,
    UNIT_FORCING_NET,
    CONTRADICTION_FORCING_NET,
    NESTED_FORCING_NET,
    COUNT
};

struct CTechniqueInfo {
    std::string_view strName;
    EFamily eFamily;
};

const CTechniqueInfo& InfoOf(ETechnique eTechnique);
std::string_view TechniqueName(ETechnique eTechnique);
std::string_view FamilyName(EFamily eFamily);

// One candidate: cell 0..80 (row * 9 + column), digit 1..9.
struct CCandidate {
    int nCell;
    int nDigit;
    bool operator==(const CCandidate&) const = default;
};

enum class ERole : uint8_t {
    DEFINING,  // a cell or candidate of the pattern itself (the base of a fish, a subset's cells)
    FIN,       // a fish's fin
    PIVOT,     // a wing's pivot, the cell a forcing net branches on
    PINCER,    // a wing's pincers, the ends of a pattern that the eliminations see
    COLOUR_A,  // the two colours of a colouring
    COLOUR_B,
};

// A marked cell (nDigit 0) or candidate.
struct CMark {
    int nCell;
    int nDigit;
    ERole eRole;
    bool operator==(const CMark&) const = default;
};

enum class EUnitRole : uint8_t { BASE, COVER };

struct CUnitMark {
    int nUnit;  // 0..8 rows, 9..17 columns, 18..26 boxes
    EUnitRole eRole;
    bool operator==(const CUnitMark&) const = default;
};

// A chain node: a digit in one cell, or in a group of cells of one box and one line (true when
// the digit is in any of them). bOn: the node is true on this reading of the chain (an
// alternating chain is read from its first node being false).
struct CChainNode {
    CCellSet cells;
    int nDigit;
    bool bOn;
    bool bStrongToNext;  // the link to the next node: strong (=) or weak (-)
    bool operator==(const CChainNode&) const = default;
};

// Nodes in order; a node's order number is its index.
struct CChain {
    std::vector<CChainNode> nodes;
    bool operator==(const CChain&) const = default;
};

// One node of a forcing step's proof: a candidate set true (on) or false (off) on one branch.
// An assumption starts a branch and needs nothing; an on node needs the off nodes that took
// every other candidate of its cell, or every other place of its digit in one unit (candidates
// already gone in the position need none); an off node needs the on node that sees it. A node
// that an inner net sets names it (nInner) and needs the nodes that net reads as gone.
struct CProofNode {
    CCandidate cand;
    bool bOn = false;
    bool bAssume = false;
    int nInner = -1;           // index into the step's inner nets, or -1
    std::vector<int> because;  // indexes of earlier nodes of the same branch
    bool operator==(const CProofNode&) const = default;
};

enum class EClash : uint8_t {
    NONE,
    CELL,   // a cell left with no candidate
    UNIT,   // a unit left with no place for a digit
    TWICE,  // a digit placed twice in a unit
};

// How a contradiction ends: the nodes that together leave no way out.
struct CClash {
    EClash eKind = EClash::NONE;
    int nCell = -1;  // CELL
    int nUnit = -1;  // UNIT, TWICE
    int nDigit = 0;  // UNIT, TWICE
    std::vector<int> nodes;
    bool operator==(const CClash&) const = default;
};

struct CStep;

// A forcing step's whole proof, pruned to what its conclusion needs: the nodes branch by branch,
// each after the nodes it needs; a contradiction's clash; the nets a nested net uses inside, each
// read in the position its node's branch has reached (the position less the candidates its
// node's because names).
struct CProof {
    std::vector<CProofNode> nodes;
    CClash clash;
    std::vector<CStep> inner;
    bool operator==(const CProof&) const;
};

struct CStep {
    ETechnique eTechnique = ETechnique::COUNT;
    int nDifficulty = 0;  // in tenths: 32 is 3.2
    std::vector<CCandidate> place;
    std::vector<CCandidate> eliminate;
    std::vector<CMark> marks;
    std::vector<CUnitMark> units;
    // An alternating chain; for a forcing step, one branch per chain, each starting at the
    // assumption it follows.
    std::vector<CChain> chains;
    DigitMask nDigits = 0;  // the digits the pattern is about
    DigitMask nSubset = 0;  // the digits of the naked subset a Unique Rectangle Type 3 forms
    CProof proof;           // forcing steps only
    bool operator==(const CStep&) const = default;
};

inline bool CProof::operator==(const CProof& o) const {
    return nodes == o.nodes && clash == o.clash && inner == o.inner;
}

inline EFamily FamilyOf(const CStep& step) { return InfoOf(step.eTechnique).eFamily; }

}  // namespace explain
