// Small sets of digits 1..9 and the enabled candidates of one cell, as the solving steps use them.
#pragma once

#include <string>

class CDigitSet {
public:
    int m_nCount;
    bool m_abHas[10];  // index 0 is never set

    void Reset();
    void Add(int nDigit);
    void Unite(const CDigitSet& other);
    // "{2,7}"; an empty set gives "{}".
    std::string Format() const;
};

struct CCellCandidates {
    CDigitSet m_set;
    int m_nRow;
    int m_nCol;
};
