// A small conflict-driven clause-learning satisfiability solver: two watched literals, first-UIP
// learning, activity-ordered decisions with saved phases, restarts, and solving under assumptions
// so that one instance answers a run of related questions and keeps what it learnt.
//
// It exists for completion questions on grids whose givens clash, where a search that only
// propagates can wander for a long time through dead ends that one learnt clause would close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class CSatSolver {
public:
    // A literal is 2 * variable for the variable true and 2 * variable + 1 for it false.
    static int Pos(int nVar) { return 2 * nVar; }
    static int Neg(int nVar) { return 2 * nVar + 1; }

    int NewVar();
    int Vars() const { return static_cast<int>(m_anValue.size()); }

    // Adds a clause between questions. False once the clauses contradict each other outright.
    bool AddClause(std::vector<int> anLits);

    // True when the clauses hold together with every assumption literal; the values are then
    // kept for Value() and the decisions that led to them for LastDecisions().
    bool Solve(const std::vector<int>& anAssumptions = {});

    bool Value(int nVar) const { return m_abModel[nVar]; }
    // The decided literals of the last model: with the clauses they imply all its other values.
    const std::vector<int>& LastDecisions() const { return m_anLastDecisions; }
    // Whether the literal is false whatever the question (fixed by the clauses alone).
    bool FalseForGood(int nLit) const;

    long long Conflicts() const { return m_nConflicts; }

private:
    static constexpr uint32_t NO_REASON = UINT32_MAX;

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
    uint32_t Propagate();
    void Analyze(uint32_t nConflict, std::vector<int>& anLearnt, int& nBackLevel);
    bool Redundant(int nLit) const;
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
    std::vector<int8_t> m_anValue;
    std::vector<int> m_anLevel;
    std::vector<uint32_t> m_anReason;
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
