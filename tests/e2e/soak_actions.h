// What the random-input soak may do to the program, as tables, and its action log.
//
// Keys and menu items are the only ways into the menus: the generator never sends Alt (a random
// mnemonic could reach Exit), and it never chooses Print to a printer or Exit. A new key or menu
// item is one more line in its table.
//
// The log holds one step a line: the pause before it in milliseconds, the verb and its arguments,
// separated by tabs. Steps are what reaches the X server (keys, clicks, drags, window sizes), so a
// replay sends the same input with the same pauses.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A key or chord for xdotool; "{digit}" stands for a random 1..9 and "{arrow}" for a random
// arrow key.
struct CSoakKey {
    const char* szKeys;
    int nWeight;
};
const std::vector<CSoakKey>& SoakKeys();

// A menu item: F10 opens the first menu of the menu bar, Right moves to menu nMenu (0 File,
// 1 Edit, 2 View, 3 Game, 4 Help) and Down to its first item; then the keys choose the item (a
// mnemonic letter of the open menu, or the arrows and Return where the item has none).
struct CSoakMenuItem {
    const char* szName;
    int nMenu;
    std::vector<std::string> astrKeys;
    int nWeight;
};
const std::vector<CSoakMenuItem>& SoakMenuItems();

// How a message box is answered: one of these key sequences at random.
const std::vector<std::vector<std::string>>& SoakMessageAnswers();

struct CSoakStep {
    int nPauseMs = 0;
    std::string strVerb;  // key, click, drag, move, resize, close, end
    std::vector<std::string> astrArgs;
};

std::string StepLine(const CSoakStep& step);
// nullopt for comments (lines starting with '#') and blank lines.
std::optional<CSoakStep> ParseStepLine(const std::string& strLine);

}  // namespace e2e
