// A small conflict-driven clause-learning satisfiability solver: two watched literals, first-UIP
// learning, activity-ordered decisions with saved phases, restarts, and solving under assumptions
// so that one instance answers a run of related questions and keeps what it learnt.
//
// It exists for completion questions on grids whose givens clash, where a search that only
// propagates can wander for a long time through dead ends that one learnt clause would close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

class CSatSolver {
public:
    // A literal is 2 * variable for the variable true and 2 * variable + 1 for it false.
    static int Pos(int nVar) { return 2 * nVar; }
    static int Neg(int nVar) { return 2 * nVar + 1; }

    // A variable that is not a decision variable is never branched on: it must follow from the
    // others by propagation once they all have values (an auxiliary defined by equivalences).
    int NewVar(bool bDecision = true);
    int Vars() const { return static_cast<int>(m_anValue.size()); }

    // Adds a clause between questions. False once the clauses contradict each other outright.
    bool AddClause(const int* anLits, std::size_t nCount);
    bool AddClause(std::initializer_list<int> anLits) { return AddClause(anLits.begin(), anLits.size()); }
    bool AddClause(const std::vector<int>& anLits) { return AddClause(anLits.data(), anLits.size()); }

    // True when the clauses hold together with every assumption literal; the values are then
    // kept for Value() and the decisions that led to them for LastDecisions().
    bool Solve(const std::vector<int>& anAssumptions = {}) { return SolveWithin(anAssumptions, -1) == 1; }
    // The same within nBudget more conflicts (-1 for no bound): 1 true, 0 false, -1 not settled
    // (what was learnt is kept for the next question).
    int SolveWithin(const std::vector<int>& anAssumptions, long long nBudget);

    // Tries each open decision variable true on its own; one that leads to a conflict by
    // propagation alone is fixed false for good. Repeats while that finds something, at most
    // nRounds times. False once the clauses contradict each other outright.
    bool ProbeLiterals(int nRounds);

    bool Value(int nVar) const { return m_abModel[nVar]; }
    // The decided literals of the last model: with the clauses they imply all its other values.
    const std::vector<int>& LastDecisions() const { return m_anLastDecisions; }
    // Whether the literal is false whatever the question (fixed by the clauses alone).
    bool FalseForGood(int nLit) const;

    long long Conflicts() const { return m_nConflicts; }

private:
    // A reason or conflict is a clause's offset in the arena, or for a clause of two literals,
    // which live in per-literal lists instead, BINARY | its other literal. A conflict of two
    // literals is CONFLICT_PAIR, with them in m_anConflictPair.
    static constexpr uint32_t NO_REASON = UINT32_MAX;
    static constexpr uint32_t CONFLICT_PAIR = UINT32_MAX - 1;
    static constexpr uint32_t BINARY = 0x80000000u;

    struct CWatcher {
        uint32_t nClause;  // offset of the clause in the arena
        int nBlocker;      // some other literal of it: when true, the clause needs no look
    };

    int LitValue(int nLit) const {  // 1 true, -1 false, 0 open
        int v = m_anValue[nLit >> 1];
        return (nLit & 1) ? -v : v;
    }
    int Level() const { return static_cast<int>(m_anLevelStart.size()); }
    void Assign(int nLit, uint32_t nReason);
    void Attach(uint32_t nClause);
    void AddBinary(int a, int b);
    // The literals of a reason (nImplied first) or of a conflict.
    const int* ClauseLits(uint32_t nClause, int nImplied, int& nSize);
    uint32_t Propagate();
    void Analyze(uint32_t nConflict, std::vector<int>& anLearnt, int& nBackLevel);
    bool Redundant(int nLit, uint32_t nLevels);
    void Undo(int nLevel);
    int PickBranchVar();
    void Bump(int nVar);

    // The activity heap: variables by activity, largest on top.
    bool HeapLess(int a, int b) const { return m_afActivity[a] > m_afActivity[b]; }
    void HeapUp(int nPos);
    void HeapDown(int nPos);
    void HeapInsert(int nVar);
    int HeapPop();

    std::vector<int> m_anArena;  // clauses as [size, literals...]
    std::vector<std::vector<CWatcher>> m_aWatches;  // per literal: clauses watching it
    std::vector<std::vector<int>> m_aBinary;  // per literal: what each two-literal clause with it
                                              // implies once it is false
    std::vector<int> m_anScratch;
    std::vector<int> m_anStack, m_anCleared;  // for Redundant
    int m_anPair[2] = {0, 0};
    int m_anConflictPair[2] = {0, 0};
    std::vector<int8_t> m_anValue;
    std::vector<int> m_anLevel;
    std::vector<uint32_t> m_anReason;
    std::vector<bool> m_abDecision;
    std::vector<bool> m_abPhase;  // the last value of each variable, tried first
    std::vector<double> m_afActivity;
    std::vector<int> m_anHeap, m_anHeapPos;
    std::vector<int> m_anTrail;
    std::vector<int> m_anLevelStart;
    std::vector<uint8_t> m_anSeen;
    std::vector<bool> m_abModel;
    std::vector<int> m_anLastDecisions;
    std::size_t m_nHead = 0;
    double m_fBump = 1.0;
    long long m_nConflicts = 0;
    bool m_bOk = true;
};

}  // namespace engine
