// Keyboard play with real key presses: a whole puzzle solved without the mouse, the keys against
// the same actions with the mouse through undo and redo, the accelerators with modifiers, and
// the unlock code typed after keyboard play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/colours.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

// Starts the program on a saved game of PUZZLE, with the pointer resting beside the board (the
// keyboard focus follows the pointer under Xvfb).
std::optional<CBoardGeometry> StartOnPuzzle(CSession& session, const std::string& strName) {
    const std::string strGame = session.Path(strName);
    if (!WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE)))) return std::nullopt;
    if (!session.Start({strGame})) return std::nullopt;
    std::optional<CBoardGeometry> board = session.FindBoard();
    if (board && !session.MoveAway(*board)) return std::nullopt;
    if (board) session.WaitMainStill();
    return board;
}

// A figure in the cell window: pixels of the scheme's figure colour (candidates hidden).
bool ShowsFigure(CSession& session, const CBoardGeometry& board, int nRow, int nCol,
                 const CColor& clr = g_aSchemes[2].cellFigure) {
    const CBox square = board.CellRect(nRow, nCol);
    return session.Grab(square).CountNear(square.Offset(-square.left, -square.top), clr, 60) > 30;
}

}  // namespace

TEST(EndToEndKeyboard, PuzzleSolvedWithTheKeyboardAlone) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnPuzzle(session, "keys.sud");
    ASSERT_TRUE(board);
    // The first arrow key shows the cursor: Left then Right leaves it on (0, 0).
    ASSERT_TRUE(session.Keys({"Left", "Right"}));
    int nEmpty = 0;
    for (int nRow = 0; nRow < 9; ++nRow) {
        std::vector<std::string> keys;
        for (int nCol = 0; nCol < 9; ++nCol) {
            const int nCell = 9 * nRow + nCol;
            if (PUZZLE[nCell] == '0') {
                // The keypad on odd rows, the main row on even ones.
                keys.push_back(nRow % 2 ? std::string("KP_") + SOLUTION[nCell]
                                        : std::string(1, SOLUTION[nCell]));
                ++nEmpty;
            }
            keys.push_back("Right");  // the ninth goes on to the next row's column 0
        }
        ASSERT_TRUE(session.Keys(keys));
    }
    EXPECT_TRUE(CSession::WaitUntil([&] { return session.CountSounds("wave 134") == 1; }, 5000))
        << "the solved sound was not requested";
    EXPECT_EQ(nEmpty, session.CountSounds("wave 132"));
    session.WaitMainStill();
    session.ShotMain("solved-by-keys");
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (PUZZLE[nCell] == '0') {
            // Solved: every figure in the highlight colour.
            EXPECT_TRUE(ShowsFigure(session, *board, nCell / 9, nCell % 9,
                                    g_aSchemes[2].highlight))
                << "square " << nCell;
        }
    }
}

// Shift+1, a digit and Delete, then undo and redo one by one; the mouse does the same through
// the cell's menu and a click on the candidate. The saved games agree after every step.
TEST(EndToEndKeyboard, ShiftDigitAndDeleteMatchTheMouseThroughUndoAndRedo) {
    std::vector<std::string> aByKeys, aByMouse;
    const std::vector<std::string> astrSteps = {"ctrl+z", "ctrl+z", "ctrl+z",
                                                "ctrl+y", "ctrl+y", "ctrl+y"};
    {
        CSession session;
        std::optional<CBoardGeometry> board = StartOnPuzzle(session, "keys.sud");
        ASSERT_TRUE(board);
        ASSERT_TRUE(session.Menu('v', {"c"}));          // View, Candidates
        ASSERT_TRUE(session.Keys({"Right", "Right"}));  // (0, 2)
        ASSERT_TRUE(session.Keys({"4"}));
        ASSERT_TRUE(CSession::WaitUntil([&] { return ShowsFigure(session, *board, 0, 2); }, 3000));
        aByKeys.push_back(SavedWithCtrlS(session, "keys.sud"));
        ASSERT_TRUE(session.Keys({"Delete"}));
        aByKeys.push_back(SavedWithCtrlS(session, "keys.sud"));
        ASSERT_TRUE(session.Keys({"shift+1"}));
        aByKeys.push_back(SavedWithCtrlS(session, "keys.sud"));
        for (const std::string& strKey : astrSteps) {
            ASSERT_TRUE(session.Keys({strKey}));
            aByKeys.push_back(SavedWithCtrlS(session, "keys.sud"));
        }
        session.ShotMain("keys-done");
    }
    {
        CSession session;
        std::optional<CBoardGeometry> board = StartOnPuzzle(session, "mouse.sud");
        ASSERT_TRUE(board);
        ASSERT_TRUE(session.Menu('v', {"c"}));
        CGrid grid = GridFromText(PUZZLE);
        ASSERT_TRUE(session.ClickCandidate(*board, grid, 0, 2, 4));
        aByMouse.push_back(SavedWithCtrlS(session, "mouse.sud"));
        // The cell's menu, worked from the keyboard once the pointer has left it.
        auto chooseFromCellMenu = [&](int x, int y, int nItem) {
            const int nBefore = session.PopupCount();
            session.Click(x, y, 3);
            if (!CSession::WaitUntil([&] { return session.PopupCount() > nBefore; }, 5000))
                return false;
            const auto quiet = board->QuietPoint();
            session.MoveTo(quiet.first, quiet.second);
            std::vector<std::string> keys(nItem, "Down");
            keys.push_back("Return");
            session.Keys(keys);
            return CSession::WaitUntil([&] { return session.PopupCount() <= nBefore; }, 5000);
        };
        const CBox square = board->CellRect(0, 2);
        ASSERT_TRUE(chooseFromCellMenu((square.left + square.right) / 2,
                                       (square.top + square.bottom) / 2, 1));  // "Erase digit"
        aByMouse.push_back(SavedWithCtrlS(session, "mouse.sud"));
        const std::optional<CBox> candidate = board->CandidateRect(grid, 0, 2, 1);
        ASSERT_TRUE(candidate);
        session.MoveTo((candidate->left + candidate->right) / 2,
                       (candidate->top + candidate->bottom) / 2);
        ASSERT_TRUE(chooseFromCellMenu((candidate->left + candidate->right) / 2,
                                       (candidate->top + candidate->bottom) / 2,
                                       2));  // "disable 1"
        aByMouse.push_back(SavedWithCtrlS(session, "mouse.sud"));
        for (const std::string& strKey : astrSteps) {
            // The mouse player's undo and redo are the menu's.
            ASSERT_TRUE(session.Menu('e', {strKey == "ctrl+z" ? "u" : "r"}));
            aByMouse.push_back(SavedWithCtrlS(session, "mouse.sud"));
        }
        session.ShotMain("mouse-done");
    }
    ASSERT_EQ(aByMouse.size(), aByKeys.size());
    for (size_t i = 0; i < aByKeys.size(); ++i)
        EXPECT_TRUE(aByKeys[i] == aByMouse[i]) << "the games differ after step " << i;
    // The steps changed something: the first three files all differ.
    EXPECT_NE(aByKeys[0], aByKeys[1]);
    EXPECT_NE(aByKeys[1], aByKeys[2]);
}

// With the cursor shown, keys with modifiers still reach the accelerators: undo by Ctrl+Z and
// Alt+Backspace, redo by Ctrl+Y and Ctrl+Shift+Z.
TEST(EndToEndKeyboard, ModifiedKeysStillReachTheAccelerators) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnPuzzle(session, "keys.sud");
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.Keys({"Right", "Right", "4"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return ShowsFigure(session, *board, 0, 2); }, 3000));
    struct {
        const char* szKey;
        bool bFigure;
    } aSteps[] = {{"ctrl+z", false},       {"ctrl+y", true}, {"alt+BackSpace", false},
                  {"ctrl+shift+z", true},  {"ctrl+4", true}, {"shift+Delete", true},
                  {"ctrl+BackSpace", true}};
    for (const auto& step : aSteps) {
        ASSERT_TRUE(session.Keys({step.szKey}));
        EXPECT_TRUE(CSession::WaitUntil(
            [&] { return ShowsFigure(session, *board, 0, 2) == step.bFigure; }, 3000))
            << step.szKey;
        session.WaitMainStill(200, 3000);
    }
}

// Digits typed in play also land in the code buffer; the code still unlocks, and greets once.
TEST(EndToEndKeyboard, UnlockCodeAfterKeyboardPlayGreetsOnce) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnPuzzle(session, "keys.sud");
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.Keys({"Right", "Right", "4", "Delete", "Left", "1", "2"}));
    ASSERT_TRUE(session.Type("QELVANTOR"));
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return session.WindowTitled("SuDoKu Numora").has_value(); }, 5000))
        << "no greeting";
    session.ShotMain("greeting");
    ASSERT_TRUE(session.Keys({"Return"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("SuDoKu Numora"); }, 5000));
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.Type("xyz"));
    session.WaitMainStill(300, 3000);
    EXPECT_FALSE(session.WindowTitled("SuDoKu Numora")) << "greeted a second time";
}
