// The link graph of a position, built once per step and shared by every chain search: nodes are
// candidates and groups (a digit in two or three cells of one box and one line), strong links
// join two nodes of which one must be true, weak links two nodes that cannot both be true.
#pragma once

#include <utility>
#include <vector>

#include "explain/grid.h"

namespace explain {

struct CNode {
    CCellSet cells;
    int nDigit;
    int nCell;  // the cell of a one-cell node, -1 for a group
};

enum ELinkKind : uint8_t {
    LINK_UNIT,  // strong: the digit's only two places in a unit; weak: the same digit, seen
    LINK_CELL,  // strong: a cell's only two digits; weak: two digits of one cell
};

struct CLink {
    int nTo;
    ELinkKind eKind;
};

class CLinkGraph {
public:
    // Builds on first use; the grid must outlive the graph and stay unchanged.
    explicit CLinkGraph(const CGrid& grid) : m_grid(grid) {}
    void Build();
    bool Built() const { return m_bBuilt; }

    const CGrid& Grid() const { return m_grid; }
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    const CNode& Node(int n) const { return m_nodes[n]; }
    const CLink* StrongBegin(int n) const { return m_strong.data() + m_anStrongStart[n]; }
    const CLink* StrongEnd(int n) const { return m_strong.data() + m_anStrongStart[n + 1]; }
    const CLink* WeakBegin(int n) const { return m_weak.data() + m_anWeakStart[n]; }
    const CLink* WeakEnd(int n) const { return m_weak.data() + m_anWeakStart[n + 1]; }
    // The cells that see every cell of a node.
    const CCellSet& SeeAll(int n) const { return m_seeAll[n]; }

private:
    int NodeFor(const CCellSet& cells, int nDigit);
    void AddStrong(std::vector<std::pair<int, CLink>>& pairs, int a, int b, ELinkKind eKind);

    const CGrid& m_grid;
    bool m_bBuilt = false;
    std::vector<CNode> m_nodes;
    int m_anNodeOf[81][10];
    std::vector<int> m_groups[10];
    std::vector<int> m_anStrongStart, m_anWeakStart;
    std::vector<CLink> m_strong, m_weak;
    std::vector<CCellSet> m_seeAll;
};

}  // namespace explain
