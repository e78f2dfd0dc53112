/*
 * Keeps digit flags and their running count in step; Reset must run before first use, since no
 * constructor clears them.
 */
#include "engine/digit_set.h"

void CDigitSet::Reset() {
    m_nCount = 0;
    for (bool& bHas : m_abHas) bHas = false;
}

void CDigitSet::Add(int nDigit) {
    if (!m_abHas[nDigit]) {
        m_abHas[nDigit] = true;
        ++m_nCount;
    }
}

void CDigitSet::Unite(const CDigitSet& other) {
    // Going through Add counts shared digits once: {2,7} united with {7,9} gives a count of 3.
    for (int d = 1; d <= 9; ++d)
        if (other.m_abHas[d]) Add(d);
}

std::string CDigitSet::Format() const {
    std::string str = "{";
    bool bFirst = true;
    for (int d = 1; d <= 9; ++d) {
        if (!m_abHas[d]) continue;
        // Written before each digit but the first, so no comma trails.
        if (!bFirst) str += ',';
        str += static_cast<char>('0' + d);
        bFirst = false;
    }
    return str + "}";
}
