/*
 * Builds the spoken text for a square, a unit and the whole board by appending one fragment per
 * fact, with no state kept between calls.
 */
#include "view/cell_names.h"

namespace {

std::string Trimmed(const std::string& str) {
    // Gives npos for a text that is empty or all blanks, where substr would throw without the
    // early return.
    const size_t nFirst = str.find_first_not_of(' ');
    if (nFirst == std::string::npos) return std::string();
    return str.substr(nFirst, str.find_last_not_of(' ') - nFirst + 1);
}

}  // namespace

std::string CellAccessibleName(const CCellFacts& facts) {
    std::string str = "Row " + std::to_string(facts.nRow + 1) + ", column " +
                      std::to_string(facts.nCol + 1) + ": ";
    // Nothing of the square shows while paused, so nothing is said of it.
    if (facts.bHidden) return str + "hidden";
    if (facts.nFigure != 0) {
        str += std::to_string(facts.nFigure);
        if (facts.bGiven) str += ", given";
    } else {
        str += "empty";
        if (facts.bCandidatesShown) {
            std::string strList;
            // Digits index the array directly, and each brings its own leading blank.
            for (int d = 1; d <= 9; ++d)
                if (facts.abCandidates[d]) strList += " " + std::to_string(d);
            str += strList.empty() ? ", no candidates" : ", candidates" + strList;
        }
    }
    if (facts.bPressed) str += ", pressed";
    // Wrong outranks conflict: a figure that is both is spoken as wrong.
    if (facts.bWrong)
        str += ", wrong";
    else if (facts.bConflict)
        str += ", conflict";
    if (facts.bHintMark) str += ", hint";
    if (!facts.strHint.empty()) str += ", hint: " + facts.strHint;
    return str;
}

std::string UnitAccessibleText(const std::string& strUnit, const std::vector<CCellFacts>& aFacts) {
    std::string str = strUnit + ":";
    for (size_t i = 0; i < aFacts.size(); ++i) {
        const CCellFacts& facts = aFacts[i];
        str += i == 0 ? " " : ", ";
        // Hidden is tested first, so a paused figure is not given away.
        str += facts.bHidden ? "hidden" : facts.nFigure ? std::to_string(facts.nFigure) : "empty";
    }
    return str;
}

std::string BoardAccessibleDescription(const std::vector<std::string>& astrLines) {
    std::string str;
    for (size_t i = 0; i < astrLines.size(); ++i) {
        // Trimmed before the tests, so a line of blanks counts as empty and back() sees the
        // heading's colon.
        const std::string strLine = Trimmed(astrLines[i]);
        // The heading "Properties:" says nothing a listener needs.
        if (strLine.empty() || (i == 0 && strLine.back() == ':')) continue;
        if (!str.empty()) str += "; ";
        str += strLine;
    }
    return str;
}
