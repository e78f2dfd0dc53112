/*
 * Supplies the weighted choices for random keyboard input and turns single steps into text and
 * back. The tables are built on first use and handed out by reference, so a caller may hold a
 * pointer into them while it works. A weight means something only against the sum of its table,
 * which the soak run adds up at each pick. StepLine and ParseStepLine must keep the same field
 * order, or a recorded run can't be replayed.
 */
#include "tests/e2e/soak_actions.h"

#include <sstream>

namespace e2e {

// The weights add up to 57, so a plain digit (12) is about one key in five.
const std::vector<CSoakKey>& SoakKeys() {
    static const std::vector<CSoakKey> s_aKeys = {
        {"{digit}", 12},
        {"KP_{digit}", 2},
        {"shift+{digit}", 6},
        {"{arrow}", 10},
        {"shift+{arrow}", 4},
        {"Delete", 3},
        {"BackSpace", 1},
        {"Escape", 3},
        {"ctrl+z", 4},
        {"ctrl+y", 3},
        {"ctrl+shift+z", 2},
        {"ctrl+n", 1},
        {"ctrl+o", 1},
        {"ctrl+s", 2},
        {"ctrl+h", 2},
        {"Pause", 1},
    };
    return s_aKeys;
}

// The weights add up to 42. CSoakRun::ChooseMenuItem has already pressed Down once when these keys
// start, so arrows count from the menu's first item: "Help web swe" needs one more Down for the
// second. A change in the order of the program's menus shifts them.
const std::vector<CSoakMenuItem>& SoakMenuItems() {
    static const std::vector<CSoakMenuItem> s_aItems = {
        {"File New", 0, {"n"}, 1},
        {"File Open", 0, {"o"}, 1},
        {"File Save", 0, {"s"}, 1},
        {"File Save As", 0, {"a"}, 1},
        {"File Export Html", 0, {"e"}, 1},
        {"File Print Preview", 0, {"v"}, 2},
        {"Edit Undo", 1, {"u"}, 2},
        {"Edit Redo", 1, {"r"}, 2},
        {"Edit Clear Solution", 1, {"c"}, 1},
        {"Edit Erase All", 1, {"e"}, 1},
        // The last items of Edit, counted from the bottom.
        {"Edit Copy Position", 1, {"Up", "Up", "Up", "Return"}, 1},
        {"Edit Copy Puzzle", 1, {"Up", "Up", "Return"}, 1},
        {"Edit Paste Puzzle", 1, {"Up", "Return"}, 1},
        {"View Toolbar", 2, {"t"}, 1},
        {"View Status Bar", 2, {"s"}, 1},
        {"View Candidates", 2, {"c"}, 3},
        {"View Red lines", 2, {"r"}, 1},
        {"View color scheme blue", 2, {"Down", "Down", "Down", "Down", "Right", "Return"}, 1},
        {"View color scheme pink", 2, {"Down", "Down", "Down", "Down", "Right", "Down", "Return"}, 1},
        {"View color scheme 3x3w", 2,
         {"Down", "Down", "Down", "Down", "Right", "Down", "Down", "Return"}, 2},
        // The last items of View, counted from the bottom (Up from the first item wraps).
        {"View Show clock", 2, {"Up", "Return"}, 1},
        {"View Show conflicts", 2, {"Up", "Up", "Return"}, 1},
        {"Game Play", 3, {"p"}, 2},
        {"Game Auto", 3, {"a"}, 2},
        {"Game Prefer Symetric", 3, {"s"}, 1},
        {"Game Hint", 3, {"h"}, 2},
        {"Game Check figures", 3, {"c"}, 1},
        // The last items of Game, counted from the bottom.
        {"Game Pause", 3, {"Up", "Up", "Return"}, 1},
        {"Game Explain Puzzle", 3, {"Up", "Return"}, 1},
        {"Help About", 4, {"a"}, 1},
        {"Help web swe", 4, {"Down", "Return"}, 1},
        {"Help web eng", 4, {"Down", "Down", "Return"}, 1},
        {"Help updates", 4, {"Down", "Down", "Down", "Return"}, 1},
    };
    return s_aItems;
}

const std::vector<std::vector<std::string>>& SoakMessageAnswers() {
    static const std::vector<std::vector<std::string>> s_aAnswers = {
        {"Return"}, {"Escape"}, {"Tab", "Return"}, {"Tab", "Tab", "Return"},
        {"Right", "Return"}, {"Left", "space"},
    };
    return s_aAnswers;
}

// Nothing is escaped, so an argument must hold no tab or line break.
std::string StepLine(const CSoakStep& step) {
    std::string str = std::to_string(step.nPauseMs) + "\t" + step.strVerb;
    for (const std::string& strArg : step.astrArgs) str += "\t" + strArg;
    return str;
}

std::optional<CSoakStep> ParseStepLine(const std::string& strLine) {
    if (strLine.empty() || strLine[0] == '#') return std::nullopt;
    std::vector<std::string> astrFields;
    std::istringstream in(strLine);
    // An empty last argument is lost here: after the final tab getline finds nothing more. A
    // "close" of an untitled window therefore comes back without arguments, which Execute reads as
    // the empty title.
    for (std::string strField; std::getline(in, strField, '\t');) astrFields.push_back(strField);
    if (astrFields.size() < 2) return std::nullopt;
    CSoakStep step;
    // stoi throws when the field does not begin with a number or the number does not fit an int;
    // either way the line counts as no step.
    try {
        step.nPauseMs = std::stoi(astrFields[0]);
    } catch (...) {
        return std::nullopt;
    }
    step.strVerb = astrFields[1];
    step.astrArgs.assign(astrFields.begin() + 2, astrFields.end());
    return step;
}

}  // namespace e2e
