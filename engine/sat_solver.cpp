/*
 * Searches for values that satisfy a growing set of clauses. SolveWithin drives it: Propagate
 * follows forced literals, Analyze turns a conflict into a learnt clause, Undo steps back, and the
 * literal that clause forces is assigned so that the search goes on from there. They share the
 * trail, which m_anLevelStart cuts into levels, and a level and a reason kept per variable.
 * Literals at level 0 hold for good, so AddClause, ProbeLiterals and SolveWithin first undo down
 * to it. Once m_bOk is false, those three return at once.
 */
#include "engine/sat_solver.h"

#include <algorithm>

namespace engine {
namespace {

// Each analysed conflict divides the bump by this rather than shrinking every activity. After ten
// conflicts a bump weighs about 2.87 times the first, so recent conflicts count for more.
constexpr double ACTIVITY_DECAY = 0.9;
constexpr double ACTIVITY_LIMIT = 1e100;
constexpr int RESTART_UNIT = 32;  // conflicts per step of the Luby sequence

// The Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, ... at index n (from 0).
long long Luby(long long n) {
    // Finds the smallest complete block of size 2^k - 1 that holds n, then descends into its
    // sub-blocks. For n = 5 the block is 7 with nSeq 2; one step gives size 3, nSeq 1 and n = 5 %
    // 3 = 2, the block's last place, so the result is 2.
    long long nSize = 1, nSeq = 0;
    while (nSize < n + 1) nSize = 2 * nSize + 1, ++nSeq;
    while (nSize - 1 != n) {
        nSize = (nSize - 1) >> 1;
        --nSeq;
        n %= nSize;
    }
    return 1ll << nSeq;
}

}  // namespace

// The watch and binary lists are indexed by literal, so each variable adds two of them. The
// activity and heap position must exist before HeapInsert reads them.
int CSatSolver::NewVar(bool bDecision) {
    int nVar = Vars();
    m_anValue.push_back(0);
    m_anLevel.push_back(0);
    m_anReason.push_back(NO_REASON);
    m_abPhase.push_back(false);
    m_afActivity.push_back(0.0);
    m_anSeen.push_back(0);
    m_abModel.push_back(false);
    m_aWatches.emplace_back();
    m_aWatches.emplace_back();
    m_aBinary.emplace_back();
    m_aBinary.emplace_back();
    m_anHeapPos.push_back(-1);
    m_abDecision.push_back(bDecision);
    if (bDecision) HeapInsert(nVar);
    return nVar;
}

// Undo clears the value but leaves the old level behind, so the level means something only while
// the variable has a value.
bool CSatSolver::FalseForGood(int nLit) const {
    return LitValue(nLit) == -1 && m_anLevel[nLit >> 1] == 0;
}

// Sorting puts equal literals side by side and a literal next to its opposite (2v and 2v + 1), so
// one pass is enough. With nothing fixed, 7, 4, 4 is stored as 4, 7, while 4, 5 cannot fail and is
// accepted without being stored.
bool CSatSolver::AddClause(const int* anGiven, std::size_t nCount) {
    if (!m_bOk) return false;
    Undo(0);
    std::vector<int>& anLits = m_anScratch;
    anLits.assign(anGiven, anGiven + nCount);
    std::sort(anLits.begin(), anLits.end());
    size_t j = 0;
    for (size_t i = 0; i < anLits.size(); ++i) {
        int nLit = anLits[i];
        // After Undo(0) all values are permanent: a true literal satisfies the clause for good,
        // and a false one can never help it and is dropped.
        if (LitValue(nLit) == 1 || (j > 0 && anLits[j - 1] == (nLit ^ 1))) return true;
        if (LitValue(nLit) == -1 || (j > 0 && anLits[j - 1] == nLit)) continue;
        anLits[j++] = nLit;
    }
    anLits.resize(j);
    if (anLits.empty()) return m_bOk = false;
    if (anLits.size() == 1) {
        Assign(anLits[0], NO_REASON);
        return m_bOk = Propagate() == NO_REASON;
    }
    if (anLits.size() == 2) {
        AddBinary(anLits[0], anLits[1]);
        return true;
    }
    // At least three literals remain and all are open, so the first two can serve as watches as
    // they stand.
    uint32_t nClause = static_cast<uint32_t>(m_anArena.size());
    m_anArena.push_back(static_cast<int>(anLits.size()));
    m_anArena.insert(m_anArena.end(), anLits.begin(), anLits.end());
    Attach(nClause);
    return true;
}

void CSatSolver::AddBinary(int a, int b) {
    m_aBinary[a].push_back(b);
    m_aBinary[b].push_back(a);
}

// The result points into the arena or into a member pair that a later call may overwrite, so use
// it before calling again. CONFLICT_PAIR has the BINARY bit set too and must be tested first.
// Arena offsets must stay below that bit.
const int* CSatSolver::ClauseLits(uint32_t nClause, int nImplied, int& nSize) {
    if (nClause == CONFLICT_PAIR) {
        nSize = 2;
        return m_anConflictPair;
    }
    if (nClause & BINARY) {
        m_anPair[0] = nImplied;
        m_anPair[1] = static_cast<int>(nClause & ~BINARY);
        nSize = 2;
        return m_anPair;
    }
    nSize = m_anArena[nClause];
    return &m_anArena[nClause + 1];
}

// Watchers keep an offset, not a pointer, because the arena may move when it grows. Each takes the
// other watched literal as its blocker.
void CSatSolver::Attach(uint32_t nClause) {
    const int* anLits = &m_anArena[nClause + 1];
    m_aWatches[anLits[0]].push_back({nClause, anLits[1]});
    m_aWatches[anLits[1]].push_back({nClause, anLits[0]});
}

// The literal must be open. It gets the current level, so a decision needs its level start pushed
// before this call.
void CSatSolver::Assign(int nLit, uint32_t nReason) {
    int nVar = nLit >> 1;
    m_anValue[nVar] = (nLit & 1) ? -1 : 1;
    m_anLevel[nVar] = Level();
    m_anReason[nVar] = nReason;
    m_anTrail.push_back(nLit);
}

// The watched literals of a clause are its first two; a reason clause has its implied literal
// first.
uint32_t CSatSolver::Propagate() {
    // The trail doubles as the queue: entries before m_nHead have had their consequences drawn.
    while (m_nHead < m_anTrail.size()) {
        int nFalse = m_anTrail[m_nHead++] ^ 1;
        for (int nOther : m_aBinary[nFalse]) {
            int nValue = LitValue(nOther);
            if (nValue == 1) continue;
            if (nValue == -1) {
                m_anConflictPair[0] = nOther;
                m_anConflictPair[1] = nFalse;
                m_nHead = m_anTrail.size();
                return CONFLICT_PAIR;
            }
            Assign(nOther, BINARY | static_cast<uint32_t>(nFalse));
        }
        // This reference survives the push_back below, because a replacement watch is never the
        // false literal and so goes to another list. Index j packs the watchers that stay, while i
        // reads ahead.
        std::vector<CWatcher>& aWatch = m_aWatches[nFalse];
        size_t i = 0, j = 0;
        while (i < aWatch.size()) {
            CWatcher watch = aWatch[i++];
            if (LitValue(watch.nBlocker) == 1) {
                aWatch[j++] = watch;
                continue;
            }
            int* anLits = &m_anArena[watch.nClause + 1];
            int nSize = m_anArena[watch.nClause];
            // Puts the false watch second, so that the literal this clause may imply stands first,
            // as Analyze and Redundant expect of a reason.
            if (anLits[0] == nFalse) std::swap(anLits[0], anLits[1]);
            int nFirst = anLits[0];
            CWatcher kept{watch.nClause, nFirst};
            if (nFirst != watch.nBlocker && LitValue(nFirst) == 1) {
                aWatch[j++] = kept;
                continue;
            }
            bool bMoved = false;
            for (int k = 2; k < nSize; ++k) {
                // A true or open literal can take over the watch; its watcher then lives in that
                // literal's list and is not kept here.
                if (LitValue(anLits[k]) == -1) continue;
                anLits[1] = anLits[k];
                anLits[k] = nFalse;
                m_aWatches[anLits[1]].push_back(kept);
                bMoved = true;
                break;
            }
            if (bMoved) continue;
            aWatch[j++] = kept;
            // All other literals are false. If the first is too, this is a conflict, and the
            // unread watchers must be moved down before the list is cut, or their clauses would
            // lose a watch.
            if (LitValue(nFirst) == -1) {
                while (i < aWatch.size()) aWatch[j++] = aWatch[i++];
                aWatch.resize(j);
                m_nHead = m_anTrail.size();
                return watch.nClause;
            }
            Assign(nFirst, watch.nClause);
        }
        aWatch.resize(j);
    }
    return NO_REASON;
}

// A literal of a learnt clause that the clause does not need: following reasons back from it
// ends only in literals of the clause or fixed for good. nLevels: the clause's levels as a bit
// set (level mod 32), which cuts off at once a walk that reaches a level the clause lacks.
// Literals found redundant on the way stay marked (and go to m_anCleared) for later questions.
bool CSatSolver::Redundant(int nLit, uint32_t nLevels) {
    std::vector<int>& anStack = m_anStack;
    anStack.assign(1, nLit);
    // Marks added from here on belong to this question alone and are taken back if it fails.
    size_t nTop = m_anCleared.size();
    while (!anStack.empty()) {
        int nNow = anStack.back();
        anStack.pop_back();
        int nSize = 0;
        // nNow is false, so its opposite is the literal the reason implied; it stands at index 0
        // and the loop skips it.
        const int* anLits = ClauseLits(m_anReason[nNow >> 1], nNow ^ 1, nSize);
        for (int k = 1; k < nSize; ++k) {
            int nVar = anLits[k] >> 1;
            if (m_anSeen[nVar] || m_anLevel[nVar] == 0) continue;
            // Levels 3 and 35 share bit 3. Such a clash only lets a walk go on longer, since it
            // still has to end in marked or level 0 literals.
            if (m_anReason[nVar] != NO_REASON && (nLevels & (1u << (m_anLevel[nVar] & 31))) != 0) {
                m_anSeen[nVar] = 1;
                anStack.push_back(anLits[k]);
                m_anCleared.push_back(anLits[k]);
            } else {
                for (size_t i = nTop; i < m_anCleared.size(); ++i) m_anSeen[m_anCleared[i] >> 1] = 0;
                m_anCleared.resize(nTop);
                return false;
            }
        }
    }
    return true;
}

// Starting from the conflict, replaces current-level literals by their reasons, newest first,
// until one is left. Its opposite becomes anLearnt[0], which is forced once the search is back at
// nBackLevel. Needs a level above 0 and all marks clear, and leaves them clear.
void CSatSolver::Analyze(uint32_t nConflict, std::vector<int>& anLearnt, int& nBackLevel) {
    anLearnt.assign(1, 0);
    int nOpen = 0;  // literals of the current level still to resolve away
    int nLit = -1;
    size_t nIndex = m_anTrail.size();
    do {
        int nSize = 0;
        const int* anLits = ClauseLits(nConflict, nLit, nSize);
        for (int k = nLit == -1 ? 0 : 1; k < nSize; ++k) {
            int nVar = anLits[k] >> 1;
            if (m_anSeen[nVar] || m_anLevel[nVar] == 0) continue;
            Bump(nVar);
            m_anSeen[nVar] = 1;
            if (m_anLevel[nVar] >= Level())
                ++nOpen;
            else
                anLearnt.push_back(anLits[k]);
        }
        // Walks the trail backwards to the newest marked literal, so a literal is resolved only
        // after everything that was derived from it.
        while (!m_anSeen[m_anTrail[--nIndex] >> 1]) {
        }
        nLit = m_anTrail[nIndex];
        nConflict = m_anReason[nLit >> 1];
        m_anSeen[nLit >> 1] = 0;
    } while (--nOpen > 0);
    anLearnt[0] = nLit ^ 1;

    // Copied before the clause shrinks, so that the marks of dropped literals are cleared as well.
    // They stay marked during the loop, because later redundancy questions may end in them.
    m_anCleared.assign(anLearnt.begin(), anLearnt.end());
    uint32_t nLevels = 0;
    for (size_t i = 1; i < anLearnt.size(); ++i) nLevels |= 1u << (m_anLevel[anLearnt[i] >> 1] & 31);
    size_t j = 1;
    for (size_t i = 1; i < anLearnt.size(); ++i)
        if (m_anReason[anLearnt[i] >> 1] == NO_REASON || !Redundant(anLearnt[i], nLevels))
            anLearnt[j++] = anLearnt[i];
    anLearnt.resize(j);
    for (int n : m_anCleared) m_anSeen[n >> 1] = 0;

    nBackLevel = 0;
    if (anLearnt.size() > 1) {
        size_t nMax = 1;
        for (size_t i = 2; i < anLearnt.size(); ++i)
            if (m_anLevel[anLearnt[i] >> 1] > m_anLevel[anLearnt[nMax] >> 1]) nMax = i;
        // The second watch must be the literal with the highest remaining level: it is the first
        // of the rest to reopen when the search steps back further.
        std::swap(anLearnt[1], anLearnt[nMax]);
        nBackLevel = m_anLevel[anLearnt[1] >> 1];
    }
}

// Keeps levels up to nLevel and reopens everything above. Values are saved as phases, and decision
// variables that PickBranchVar had popped return to the heap, so an open decision variable is
// always found there.
void CSatSolver::Undo(int nLevel) {
    if (Level() <= nLevel) return;
    for (size_t i = m_anTrail.size(); i-- > static_cast<size_t>(m_anLevelStart[nLevel]);) {
        int nVar = m_anTrail[i] >> 1;
        m_abPhase[nVar] = (m_anTrail[i] & 1) == 0;
        m_anValue[nVar] = 0;
        m_anReason[nVar] = NO_REASON;
        if (m_anHeapPos[nVar] < 0 && m_abDecision[nVar]) HeapInsert(nVar);
    }
    m_anTrail.resize(m_anLevelStart[nLevel]);
    m_anLevelStart.resize(nLevel);
    m_nHead = m_anTrail.size();
}

void CSatSolver::Bump(int nVar) {
    // Activities and the bump shrink by the same factor, which reverses no order, so the heap
    // needs no rebuilding.
    if ((m_afActivity[nVar] += m_fBump) > ACTIVITY_LIMIT) {
        for (double& f : m_afActivity) f *= 1 / ACTIVITY_LIMIT;
        m_fBump *= 1 / ACTIVITY_LIMIT;
    }
    if (m_anHeapPos[nVar] >= 0) HeapUp(m_anHeapPos[nVar]);
}

// Variables that propagation has assigned are still in the heap and are thrown away here; Undo
// reinserts them. Returns -1 when no decision variable is open.
int CSatSolver::PickBranchVar() {
    while (!m_anHeap.empty()) {
        int nVar = HeapPop();
        if (m_anValue[nVar] == 0) return nVar;
    }
    return -1;
}

// Each probe opens a level of its own and is undone whatever happens. A literal fixed in one round
// can make an earlier probe fail, which is why rounds repeat.
bool CSatSolver::ProbeLiterals(int nRounds) {
    if (!m_bOk) return false;
    Undo(0);
    for (bool bFound = true; bFound && nRounds-- > 0;) {
        bFound = false;
        for (int nVar = 0; nVar < Vars(); ++nVar) {
            if (!m_abDecision[nVar] || m_anValue[nVar] != 0) continue;
            m_anLevelStart.push_back(static_cast<int>(m_anTrail.size()));
            Assign(Pos(nVar), NO_REASON);
            bool bConflict = Propagate() != NO_REASON;
            Undo(0);
            if (!bConflict) continue;
            bFound = true;
            // The probe is undone, so this assignment falls at level 0 and is permanent; a
            // conflict now means that neither value works.
            Assign(Neg(nVar), NO_REASON);
            if (Propagate() != NO_REASON) return m_bOk = false;
        }
    }
    return true;
}

// Assumption i is decided at level i + 1, below all free decisions, so what is learnt never
// depends on an assumption and stays valid for later questions.
int CSatSolver::SolveWithin(const std::vector<int>& anAssumptions, long long nBudget) {
    if (!m_bOk) return 0;
    Undo(0);
    const long long nStop = nBudget < 0 ? -1 : m_nConflicts + nBudget;
    std::vector<int> anLearnt;
    for (long long nRestart = 0;; ++nRestart) {
        long long nLimit = Luby(nRestart) * RESTART_UNIT;
        for (long long nHere = 0;;) {
            uint32_t nConflict = Propagate();
            if (nConflict != NO_REASON) {
                ++m_nConflicts;
                ++nHere;
                if (Level() == 0) {
                    m_bOk = false;
                    return 0;
                }
                // The search stops before this conflict is analysed, so it adds no clause; earlier
                // ones remain.
                if (m_nConflicts == nStop) {
                    Undo(0);
                    return -1;
                }
                int nBackLevel = 0;
                Analyze(nConflict, anLearnt, nBackLevel);
                Undo(nBackLevel);
                if (anLearnt.size() == 1) {
                    Assign(anLearnt[0], NO_REASON);
                } else if (anLearnt.size() == 2) {
                    AddBinary(anLearnt[0], anLearnt[1]);
                    // The second literal is false after the step back, so the first is forced with
                    // it as the reason.
                    Assign(anLearnt[0], BINARY | static_cast<uint32_t>(anLearnt[1]));
                } else {
                    uint32_t nClause = static_cast<uint32_t>(m_anArena.size());
                    m_anArena.push_back(static_cast<int>(anLearnt.size()));
                    m_anArena.insert(m_anArena.end(), anLearnt.begin(), anLearnt.end());
                    Attach(nClause);
                    Assign(anLearnt[0], nClause);
                }
                m_fBump /= ACTIVITY_DECAY;
                continue;
            }
            // Limits run 32, 32, 64 conflicts and so on. A restart drops the decisions but keeps
            // learnt clauses, activities and phases.
            if (nHere >= nLimit) {
                Undo(0);
                break;
            }
            int nNext = -1;
            while (Level() < static_cast<int>(anAssumptions.size())) {
                int nAssumed = anAssumptions[Level()];
                if (LitValue(nAssumed) == 1) {
                    // An assumption that already holds still opens an empty level, so that Level()
                    // keeps counting the assumptions dealt with.
                    m_anLevelStart.push_back(static_cast<int>(m_anTrail.size()));
                } else if (LitValue(nAssumed) == -1) {
                    // The clauses refute this assumption given the earlier ones. m_bOk stays true,
                    // since other assumptions may still succeed.
                    Undo(0);
                    return 0;
                } else {
                    nNext = nAssumed;
                    break;
                }
            }
            if (nNext < 0) {
                int nVar = PickBranchVar();
                if (nVar < 0) {
                    // A variable still open here, which can only be a non-decision one, is
                    // recorded as false.
                    for (int v = 0; v < Vars(); ++v) m_abModel[v] = m_anValue[v] == 1;
                    m_anLastDecisions.clear();
                    for (int nStart : m_anLevelStart)
                        if (static_cast<size_t>(nStart) < m_anTrail.size() &&
                            m_anReason[m_anTrail[nStart] >> 1] == NO_REASON)
                            m_anLastDecisions.push_back(m_anTrail[nStart]);
                    Undo(0);
                    return 1;
                }
                nNext = m_abPhase[nVar] ? Pos(nVar) : Neg(nVar);
            }
            m_anLevelStart.push_back(static_cast<int>(m_anTrail.size()));
            Assign(nNext, NO_REASON);
        }
    }
}

// Moves parents down into the gap and writes the variable once at the end; m_anHeapPos must follow
// each move, as Bump looks positions up there.
void CSatSolver::HeapUp(int nPos) {
    int nVar = m_anHeap[nPos];
    while (nPos > 0) {
        int nParent = (nPos - 1) / 2;
        if (!HeapLess(nVar, m_anHeap[nParent])) break;
        m_anHeap[nPos] = m_anHeap[nParent];
        m_anHeapPos[m_anHeap[nPos]] = nPos;
        nPos = nParent;
    }
    m_anHeap[nPos] = nVar;
    m_anHeapPos[nVar] = nPos;
}

void CSatSolver::HeapDown(int nPos) {
    int nVar = m_anHeap[nPos];
    int nSize = static_cast<int>(m_anHeap.size());
    for (;;) {
        int nChild = 2 * nPos + 1;
        if (nChild >= nSize) break;
        if (nChild + 1 < nSize && HeapLess(m_anHeap[nChild + 1], m_anHeap[nChild])) ++nChild;
        if (!HeapLess(m_anHeap[nChild], nVar)) break;
        m_anHeap[nPos] = m_anHeap[nChild];
        m_anHeapPos[m_anHeap[nPos]] = nPos;
        nPos = nChild;
    }
    m_anHeap[nPos] = nVar;
    m_anHeapPos[nVar] = nPos;
}

void CSatSolver::HeapInsert(int nVar) {
    m_anHeap.push_back(nVar);
    HeapUp(static_cast<int>(m_anHeap.size()) - 1);
}

int CSatSolver::HeapPop() {
    int nTop = m_anHeap[0];
    // Marked as absent first. If it was the only entry the heap is now empty, and no position may
    // be written again.
    m_anHeapPos[nTop] = -1;
    m_anHeap[0] = m_anHeap.back();
    m_anHeap.pop_back();
    if (!m_anHeap.empty()) {
        m_anHeapPos[m_anHeap[0]] = 0;
        HeapDown(0);
    }
    return nTop;
}

}  // namespace engine
