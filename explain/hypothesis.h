// What follows from assuming a candidate true (or false): the facts that singles force, each with
// the fact it came from, until nothing more follows or two facts clash. The static form uses only
// the strong links of the position it started from (a forcing chain); the dynamic form also
// those that earlier facts create (a forcing net). At a nesting level above one, when singles
// stall, a forcing net of the level below may remove a candidate and the facts go on.
#pragma once

#include <vector>

#include "explain/grid.h"
#include "explain/step.h"

namespace explain {

struct CFact {
    int nCell;
    int nDigit;
    bool bOn;
    int nParent;  // index of the fact it follows from; -1 for the assumption, -2 for a nested net
    int nDepth;   // facts from the assumption, itself 1
};

class CHypothesis {
public:
    // nLevel 0: static (chains); 1: dynamic (nets); 2 and more: nested nets. Every assumption
    // followed, here or in a nested net, takes one from *pBudget; with none left, nested nets
    // stop looking (so a step on a nearly empty board ends in bounded time).
    CHypothesis(const CGrid& grid, int nLevel, long* pBudget);

    // Assumes the candidates (all true, or all false) and follows. False when a clash follows.
    bool Run(const CCandidate* pPremises, int nPremises, bool bOn);

    const std::vector<CFact>& Facts() const { return m_facts; }
    // The index of a fact, or -1 when it does not follow.
    int FactOf(int nCell, int nDigit, bool bOn) const {
        int k = (nCell * 10 + nDigit) * 2 + (bOn ? 1 : 0);
        return m_anStamp[k] == m_nStamp ? m_anIndex[k] : -1;
    }
    // After a clash: the facts that clash (the second may be -1 when the first alone empties a
    // cell or leaves a digit no place in a unit).
    int ClashA() const { return m_nClashA; }
    int ClashB() const { return m_nClashB; }
    // The facts from the assumption to a fact, in order.
    CChain PathTo(int nFact) const;

    // With recording on, Run keeps the position each nested net that removed a candidate ran
    // in, so that a proof can follow that net again (explain/proof.h).
    struct CInnerRun {
        int nFact;
        CGrid grid;
    };
    void Record() { m_bRecord = true; }
    const std::vector<CInnerRun>& InnerRuns() const { return m_innerRuns; }
    const CGrid& Base() const { return m_base; }
    int Level() const { return m_nLevel; }

private:
    bool Push(int nCell, int nDigit, bool bOn, int nParent);
    bool Follow();
    int Nested();

    const CGrid& m_base;
    int m_nLevel;
    long* m_pBudget;
    DigitMask m_anCand[81];
    CCellSet m_aPos[10];
    CCellSet m_solved;
    DigitMask m_anPlaced[27];
    std::vector<CFact> m_facts;
    std::vector<int> m_anStamp, m_anIndex;
    int m_nStamp = 0;
    size_t m_nHead = 0;
    int m_nClashA = -1, m_nClashB = -1;
    bool m_bRecord = false;
    std::vector<CInnerRun> m_innerRuns;
};

}  // namespace explain
