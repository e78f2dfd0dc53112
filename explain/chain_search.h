// Shortest alternating chains on the link graph. A chain is read from its first node being false:
// false, strong link, true, weak link, false, ... up to its last node, true. So one of its two
// ends is true, and whatever sees both ends can go.
#pragma once

#include <vector>

#include "explain/link_graph.h"
#include "explain/step.h"

namespace explain {

// Which nodes and links a search may use.
struct CChainMode {
    int nDigit = 0;             // one digit only (X-chains), or 0 for all
    bool bGroups = false;       // group nodes
    bool bUnitStrong = true;    // strong links within a unit
    bool bCellStrong = true;    // strong links within a cell
    bool bCellWeak = true;      // weak links between two digits of a cell
    bool bBivalueOnly = false;  // nodes only in cells of two candidates (XY-chains)
    DigitMask nPair = 0;        // nodes only in cells whose candidates are exactly this pair
};

class CChainSearch {
public:
    CChainSearch(const CLinkGraph& graph, const CChainMode& mode);

    // The shortest chain of 4..nMaxNodes nodes that removes anything, by a breadth-first search
    // from every node at once, 64 start nodes to a machine word; among equally short ones the
    // one with the lowest end node, then the lowest start node. Empty when there is none.
    std::vector<int> ShortestUseful(int nMaxNodes);

    // The chain as a step's chain (nodes on and off, links strong and weak).
    CChain ChainOf(const std::vector<int>& path) const;

    // Everything the chain's two ends remove: a candidate that sees both ends, the other digits of
    // a cell that holds both ends, a digit of one end in the other end's cell when they see
    // each other.
    std::vector<CCandidate> Eliminations(const std::vector<int>& path) const;

private:
    bool Removes(int a, int b) const;
    std::vector<int> PathBetween(int a, int b, int nNodes);

    const CLinkGraph& m_graph;
    CChainMode m_mode;
    std::vector<char> m_abAllowed;
    std::vector<int> m_anStamp, m_anParent, m_anDepth, m_queue;
    int m_nStamp = 0;
};

}  // namespace explain
