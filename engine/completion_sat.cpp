#include "engine/completion_sat.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/candidate_masks.h"
#include "engine/sat_solver.h"

namespace engine {
namespace {

// One variable per empty cell and digit that no given peer holds: "this cell takes this digit".
struct CCompletionClauses {
    CSatSolver sat;
    int anVar[81][10];  // -1: no such variable (a filled cell, or a digit a given peer holds)
    bool bOk = true;

    CCompletionClauses(const int* aGrid, bool bCountsAgree) {
        CUnitMasks units{};
        uint32_t nClean = (1u << 27) - 1;  // units whose givens are distinct
        for (int i = 0; i < 81; ++i) {
            if (aGrid[i] == 0) continue;
            DigitMask nBit = BitOf(aGrid[i]);
            if (units.anRow[RowOf(i)] & nBit) nClean &= ~(1u << RowOf(i));
            if (units.anCol[ColOf(i)] & nBit) nClean &= ~(1u << (9 + ColOf(i)));
            if (units.anBox[BoxOf(i)] & nBit) nClean &= ~(1u << (18 + BoxOf(i)));
            units.Add(i, aGrid[i]);
        }
        std::vector<int> anSome;
        anSome.reserve(9);
        for (int i = 0; i < 81; ++i) {
            for (int d = 0; d < 10; ++d) anVar[i][d] = -1;
            if (aGrid[i] != 0) continue;
            DigitMask nFree = units.Free(i);
            anSome.clear();
            for (int d = 1; d <= 9; ++d) {
                if (!(nFree & BitOf(d))) continue;
                anVar[i][d] = sat.NewVar();
                anSome.push_back(CSatSolver::Pos(anVar[i][d]));
            }
            // Some digit, and no two.
            bOk = bOk && sat.AddClause(anSome);
            for (std::size_t a = 0; a < anSome.size(); ++a)
                for (std::size_t b = a + 1; b < anSome.size(); ++b)
                    bOk = bOk && sat.AddClause({anSome[a] ^ 1, anSome[b] ^ 1});
        }
        // No digit twice among peers.
        for (int i = 0; i < 81; ++i)
            for (uint8_t nPeer : GEOMETRY.anPeers[i])
                for (int d = 1; d <= 9 && nPeer > i; ++d)
                    if (anVar[i][d] >= 0 && anVar[nPeer][d] >= 0)
                        bOk = bOk && sat.AddClause({CSatSolver::Neg(anVar[i][d]),
                                                    CSatSolver::Neg(anVar[nPeer][d])});
        // A unit with distinct givens ends up holding every digit once: each digit it lacks goes
        // into one of its empty cells. Implied by the clauses above, and what makes counting
        // arguments short.
        for (int u = 0; u < 27; ++u) {
            if (!(nClean & (1u << u))) continue;
            DigitMask nHeld = u < 9 ? units.anRow[u] : u < 18 ? units.anCol[u - 9] : units.anBox[u - 18];
            for (int d = 1; d <= 9; ++d) {
                if (nHeld & BitOf(d)) continue;
                anSome.clear();
                for (uint8_t nCell : GEOMETRY.anUnitCells[u])
                    if (anVar[nCell][d] >= 0) anSome.push_back(CSatSolver::Pos(anVar[nCell][d]));
                bOk = bOk && sat.AddClause(anSome);
            }
        }
        if (bCountsAgree)
            for (int d = 1; d <= 9; ++d) AddCountsAgree(units, nClean, d);
    }

    // Literals here may also be the constants LIT_TRUE and LIT_FALSE.
    static constexpr int LIT_TRUE = -1, LIT_FALSE = -2;
    static int Not(int nLit) { return nLit == LIT_TRUE ? LIT_FALSE : nLit == LIT_FALSE ? LIT_TRUE : nLit ^ 1; }

    void Clause(std::initializer_list<int> anLits) {
        anScratch.clear();
        for (int nLit : anLits) {
            if (nLit == LIT_TRUE) return;
            if (nLit != LIT_FALSE) anScratch.push_back(nLit);
        }
        bOk = bOk && sat.AddClause(anScratch);
    }

    // Unary count of the inputs: element j is "at least j of them are true" (j = 0..n), each an
    // equivalence, so every value stays a function of the inputs.
    std::vector<int> Counter(const std::vector<int>& anInputs) {
        std::vector<int> anPrev = {LIT_TRUE};
        for (int x : anInputs) {
            std::vector<int> anNext(anPrev.size() + 1);
            anNext[0] = LIT_TRUE;
            for (std::size_t j = 1; j <= anPrev.size(); ++j) {
                int a = j < anPrev.size() ? anPrev[j] : LIT_FALSE;  // j among the earlier ones
                int b = anPrev[j - 1];                               // j - 1 among them
                if (a == LIT_TRUE || (a == LIT_FALSE && b == LIT_FALSE)) {
                    anNext[j] = a;
                } else if (a == LIT_FALSE && b == LIT_TRUE) {
                    anNext[j] = x;
                } else {
                    int nAtLeast = CSatSolver::Pos(sat.NewVar(false));  // <=> a or (b and x)
                    Clause({Not(a), nAtLeast});
                    Clause({Not(b), Not(x), nAtLeast});
                    Clause({Not(nAtLeast), a, b});
                    Clause({Not(nAtLeast), a, x});
                    anNext[j] = nAtLeast;
                }
            }
            anPrev.swap(anNext);
        }
        return anPrev;
    }

    // The new places of digit d, counted row by row, column by column and box by box, are the
    // same number: each lies in one row, one column and one box. A unit holding d takes none, one
    // with distinct givens lacking d takes exactly one, one with clashing givens lacking d at
    // most one. Implied by the other clauses, but a proof that needs it (one clash leaves a row
    // more wanting d than columns that can take it) is a pigeonhole, which costs learnt clauses
    // exponentially many conflicts without it.
    void AddCountsAgree(const CUnitMasks& units, uint32_t nClean, int d) {
        int anBase[3] = {0, 0, 0};
        std::vector<int> anMaybe[3];
        for (int u = 0; u < 27; ++u) {
            int nKind = u / 9;
            DigitMask nHeld = nKind == 0 ? units.anRow[u] : nKind == 1 ? units.anCol[u - 9] : units.anBox[u - 18];
            if (nHeld & BitOf(d)) continue;
            if (nClean & (1u << u)) {
                ++anBase[nKind];
                continue;
            }
            // "The clashing unit takes d": a variable equal to its cells' d-variables' or.
            anScratch.clear();
            for (uint8_t nCell : GEOMETRY.anUnitCells[u])
                if (anVar[nCell][d] >= 0) anScratch.push_back(CSatSolver::Pos(anVar[nCell][d]));
            if (anScratch.empty()) continue;
            std::vector<int> anPlaces = anScratch;
            int nTakes = CSatSolver::Pos(sat.NewVar(false));
            anPlaces.push_back(nTakes ^ 1);
            bOk = bOk && sat.AddClause(anPlaces);
            anPlaces.pop_back();
            for (int nPlace : anPlaces) Clause({nPlace ^ 1, nTakes});
            anMaybe[nKind].push_back(nTakes);
        }
        if (anMaybe[0].empty() && anMaybe[1].empty() && anMaybe[2].empty() &&
            anBase[0] == anBase[1] && anBase[1] == anBase[2])
            return;
        std::vector<int> anCount[3];
        for (int k = 0; k < 3; ++k) anCount[k] = Counter(anMaybe[k]);
        auto atLeast = [&](int k, int t) {
            if (t <= anBase[k]) return LIT_TRUE;
            std::size_t j = static_cast<std::size_t>(t - anBase[k]);
            return j < anCount[k].size() ? anCount[k][j] : LIT_FALSE;
        };
        for (int t = 1; t <= 9; ++t) {
            for (int k = 0; k < 2; ++k) {
                Clause({Not(atLeast(k, t)), atLeast(k + 1, t)});
                Clause({Not(atLeast(k + 1, t)), atLeast(k, t)});
            }
        }
    }

    std::vector<int> anScratch;

    int DigitOf(int nCell) const {
        for (int d = 1; d <= 9; ++d)
            if (anVar[nCell][d] >= 0 && sat.Value(anVar[nCell][d])) return d;
        return 0;
    }

    void ReadModel(const int* aGrid, int* aOut) const {
        for (int i = 0; i < 81; ++i) aOut[i] = aGrid[i] != 0 ? aGrid[i] : DigitOf(i);
    }
};

// The same question asked of two encodings in turn on a conflict budget that doubles, until one
// settles it (grids with distinct givens have just the one: the counts add nothing there). The counts make pigeonhole refutations short, but on other grids the clauses they
// add make the search a hundred times longer; which kind a question is cannot be told before.
// The cell variables are numbered alike in both, and only they are ever decided, so a model or a
// clause over them holds for either.
struct CTwoEncodings {
    CCompletionClauses plain;
    std::optional<CCompletionClauses> counted;  // only for clashing givens: otherwise the same
    const CCompletionClauses* pLast = &plain;  // the one that settled the last question

    explicit CTwoEncodings(const int* aGrid) : plain(aGrid, false) {
        if (DigitsClash(aGrid)) counted.emplace(aGrid, true);
    }

    bool bProbed = false;  // each cell's digits were tried on their own (done once)

    bool Ok() const { return plain.bOk && (!counted || counted->bOk); }

    bool Ask(const std::vector<int>& anAssumptions) {
        for (long long nBudget = FIRST_BUDGET;; nBudget *= 2) {
            if (nBudget > FIRST_BUDGET && !bProbed) {
                // A question that takes longer is worth trying each cell's digits on their own
                // first: some fail by propagation alone, and a refutation gets much shorter.
                bProbed = true;
                plain.bOk = plain.sat.ProbeLiterals(1);
                if (counted) counted->bOk = counted->sat.ProbeLiterals(1);
                if (!Ok()) return false;
            }
            for (CCompletionClauses* pOne : {&plain, counted ? &*counted : nullptr}) {
                if (pOne == nullptr) continue;
                int n = pOne->sat.SolveWithin(anAssumptions, nBudget);
                if (n < 0) continue;
                pLast = pOne;
                return n == 1;
            }
        }
    }

    bool AddClause(const std::vector<int>& anLits) {
        bool bPlain = plain.sat.AddClause(anLits);
        return (!counted || counted->sat.AddClause(anLits)) && bPlain;
    }

    static constexpr long long FIRST_BUDGET = 64;
};

// The last grid found to have no completion, per thread. Loading or importing a game asks about
// the same givens twice (Solve, then the property lines' count), and a refutation is the costly
// answer.
struct CLastRefuted {
    bool bValid = false;
    int aGrid[81];

    bool Is(const int* aOther) const {
        return bValid && std::equal(aGrid, aGrid + 81, aOther);
    }
    void Set(const int* aOther) {
        std::copy(aOther, aOther + 81, aGrid);
        bValid = true;
    }
};
thread_local CLastRefuted t_lastRefuted;

}  // namespace

void ForgetRefutation() {
    t_lastRefuted.bValid = false;
}

int CountCompletionsSat(const int* aGrid, int nCap, int* aFirst) {
    if (t_lastRefuted.Is(aGrid)) return 0;
    CTwoEncodings clauses(aGrid);
    int nFound = 0;
    while (clauses.Ok() && nFound <= nCap && clauses.Ask({})) {
        if (nFound++ == 0 && aFirst != nullptr) clauses.pLast->ReadModel(aGrid, aFirst);
        // The decisions and the clauses imply every other value: ruling out this set of
        // decisions rules out exactly this completion.
        std::vector<int> anBlock;
        for (int nLit : clauses.pLast->sat.LastDecisions()) anBlock.push_back(nLit ^ 1);
        if (!clauses.AddClause(anBlock)) break;
    }
    if (nFound == 0) t_lastRefuted.Set(aGrid);
    return nFound > nCap ? nCap + 1 : nFound;
}

bool FirstCompletionSat(int* aGrid, const unsigned char* anOrder, int nOrder) {
    if (t_lastRefuted.Is(aGrid)) return false;
    CTwoEncodings clauses(aGrid);
    if (!clauses.Ok() || !clauses.Ask({})) {
        t_lastRefuted.Set(aGrid);
        return false;
    }
    int aBest[81];
    clauses.pLast->ReadModel(aGrid, aBest);
    // Walk the order: the completion in hand answers for its own digit at each cell; a smaller
    // digit is asked for as long as one is possible, and each yes brings a new completion.
    for (int k = 0; k < nOrder; ++k) {
        int nCell = anOrder[k];
        for (;;) {
            bool bSmallerOpen = false;
            std::vector<int> anAssume;
            for (int d = 1; d <= 9; ++d) {
                int nVar = clauses.plain.anVar[nCell][d];
                if (nVar < 0) continue;
                if (d < aBest[nCell])
                    bSmallerOpen |= !clauses.plain.sat.FalseForGood(CSatSolver::Pos(nVar)) &&
                                    !(clauses.counted &&
                                      clauses.counted->sat.FalseForGood(CSatSolver::Pos(nVar)));
                else
                    anAssume.push_back(CSatSolver::Neg(nVar));
            }
            if (!bSmallerOpen || !clauses.Ask(anAssume)) break;
            clauses.pLast->ReadModel(aGrid, aBest);
        }
        clauses.AddClause({CSatSolver::Pos(clauses.plain.anVar[nCell][aBest[nCell]])});
    }
    for (int i = 0; i < 81; ++i) aGrid[i] = aBest[i];
    return true;
}

}  // namespace engine
