// Hint and Check with real keys: Ctrl+H three times on a board whose next explained step is an
// X-Wing (its candidates coloured and its units marked, then its eliminations struck, then the
// step saved as one history entry a conclusion), a hard puzzle played to the end by Ctrl+H alone,
// Explain Puzzle's list read through the clipboard, a wrong figure and a switched-off candidate
// found first, and Check's red figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/candidate_masks.h"
#include "explain/step_text.h"
#include "tests/e2e/colours.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"
#include "tests/support/hint_fixture.h"

using namespace e2e;

namespace {

// Its 27th explained step is an X-Wing on 1 that removes four candidates.
constexpr const char* X_WING_PUZZLE =
    ".5..3..7...7...8..6.42.75.9..........7.5.6.4.5.28.97.3..6...2....5.9.4..72.....96";
// Rated 8.8 on the explained scale (a contradiction forcing net), "6+" on the twelve steps.
constexpr const char* HARD_PUZZLE =
    "..5.7....674..9......2.5.9...7..48.1.4.....3.5.18..7...1.6.2......9..275....4.6..";

// A hint's colours: the pattern's first role, its base and cover units, a removed candidate's
// chip, the tile of a cell it names; a conflict's red.
const CColor CLR_FIRST_CHIP{140, 190, 255};
const CColor CLR_UNIT{190, 235, 200};
const CColor CLR_COVER{255, 200, 150};
const CColor CLR_STRUCK_CHIP{255, 170, 190};
const CColor CLR_HINT_TILE{255, 250, 140};
const CColor CLR_CONFLICT{255, 0, 0};

std::optional<CBoardGeometry> StartOnGame(CSession& session, const std::string& strName,
                                          const CSudGame& game) {
    const std::string strGame = session.Path(strName);
    if (!WriteFileBytes(strGame, SudBytes(game))) return std::nullopt;
    if (!session.Start({strGame})) return std::nullopt;
    std::optional<CBoardGeometry> board = session.FindBoard();
    if (board && !session.MoveAway(*board)) return std::nullopt;
    if (board) session.WaitMainStill();
    return board;
}

std::optional<CBoardGeometry> StartOnGame(CSession& session, const std::string& strName,
                                          const std::string& strPuzzle) {
    std::optional<CBoardGeometry> board = StartOnGame(session, strName, GameFromPuzzle(strPuzzle));
    if (board && !session.WaitForGivens(*board, GridFromText(strPuzzle))) return std::nullopt;
    return board;
}

int Share(const CImage& image, const CBox& square, const CColor& clr, int nTolerance) {
    return image.CountNear(square, clr, nTolerance) * 100 / (square.Width() * square.Height());
}

bool ShowsHintTile(const CImage& image, const CBox& square) {
    return Share(image, square, CLR_HINT_TILE, 3) > 40;
}

// Presses a key and waits until the window shows something new and holds still.
bool PressAndWait(CSession& session, const std::string& strKey) {
    const CImage before = session.GrabMain();
    if (!session.Keys({strKey})) return false;
    if (!CSession::WaitUntil([&] { return !(session.GrabMain() == before); }, 5000)) return false;
    return session.WaitMainStill();
}

}  // namespace

TEST(EndToEndHint, ThreePressesShowThePatternWhatItRemovesThenTakeIt) {
    const std::optional<test_support::CHintBoard> fixture =
        test_support::BoardBefore(X_WING_PUZZLE, explain::ETechnique::X_WING);
    ASSERT_TRUE(fixture);
    const explain::CStep& step = fixture->step;
    CSudGame game = GameFromPuzzle(X_WING_PUZZLE);
    for (int nCell = 0; nCell < 81; ++nCell) {
        game.cells[nCell] = fixture->anCells[nCell];
        game.disabled[nCell] = fixture->anDisabled[nCell];
    }
    CSession session;
    std::optional<CBoardGeometry> board = StartOnGame(session, "x-wing.sud", game);
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.Menu('v', {"c"}));  // View, Candidates
    ASSERT_TRUE(session.WaitMainStill());
    CImage image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board->CellRect(nCell / 9, nCell % 9);
        ASSERT_EQ(0, image.CountNear(square, CLR_FIRST_CHIP, 6)) << "a chip before any hint, " << nCell;
        ASSERT_EQ(0, image.CountNear(square, CLR_CONFLICT, 40)) << "red before any hint, " << nCell;
    }

    bool abPattern[81] = {}, abUnit[81] = {}, abCover[81] = {}, abRemoved[81] = {};
    for (const explain::CMark& mark : step.marks) abPattern[mark.nCell] = true;
    for (const explain::CUnitMark& unit : step.units)
        for (int nCell = 0; nCell < 81; ++nCell)
            (unit.eRole == explain::EUnitRole::COVER ? abCover : abUnit)[nCell] |= engine::UnitHas(unit.nUnit, nCell);
    for (const explain::CCandidate& gone : step.eliminate) abRemoved[gone.nCell] = true;

    ASSERT_TRUE(PressAndWait(session, "ctrl+h")) << "the first Ctrl+H showed nothing";
    session.ShotMain("hint-pattern");
    EXPECT_EQ(explain::PlacePhrase(step), session.LastMessage());
    image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board->CellRect(nCell / 9, nCell % 9);
        EXPECT_EQ(abPattern[nCell], image.CountNear(square, CLR_FIRST_CHIP, 6) > 20) << nCell;
        EXPECT_EQ(abUnit[nCell], image.CountNear(square, CLR_UNIT, 6) > 20) << nCell;
        EXPECT_EQ(abCover[nCell] && !abUnit[nCell], image.CountNear(square, CLR_COVER, 6) > 20) << nCell;
        EXPECT_EQ(0, image.CountNear(square, CLR_CONFLICT, 40)) << nCell;
    }
    if (const char* szPath = std::getenv("NUMORA_E2E_HINT_SCREENSHOT"); szPath && *szPath) {
        std::optional<CTopWindow> window = session.MainWindow();
        ASSERT_TRUE(window);
        ASSERT_TRUE(session.Grab(window->box).SavePng(szPath));
    }

    ASSERT_TRUE(PressAndWait(session, "ctrl+h")) << "the second Ctrl+H showed nothing";
    session.ShotMain("hint-conclusion");
    image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell)
        EXPECT_EQ(abRemoved[nCell],
                  image.CountNear(board->CellRect(nCell / 9, nCell % 9), CLR_STRUCK_CHIP, 6) > 5)
            << nCell;

    ASSERT_TRUE(PressAndWait(session, "ctrl+h")) << "the third Ctrl+H changed nothing";
    session.ShotMain("hint-taken");
    image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board->CellRect(nCell / 9, nCell % 9);
        EXPECT_EQ(0, image.CountNear(square, CLR_FIRST_CHIP, 6)) << nCell;
        EXPECT_EQ(0, image.CountNear(square, CLR_STRUCK_CHIP, 6)) << nCell;
    }

    // Saved: one history entry a removed candidate, and the candidates switched off.
    const std::optional<CSudGame> saved = ParseSud(SavedWithCtrlS(session, "x-wing.sud"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(step.eliminate.size(), saved->history.size());
    EXPECT_EQ(static_cast<int>(step.eliminate.size()), saved->nHistoryPos);
    for (const explain::CCandidate& gone : step.eliminate)
        EXPECT_TRUE((saved->disabled[gone.nCell] >> gone.nDigit) & 1) << gone.nCell;
}

// A puzzle the twelve steps rate "6+", played to the end with Ctrl+H alone: every step shown and
// taken, never "No known step", no figure given away.
TEST(EndToEndHint, AHardPuzzlePlayedToTheEndByHintsAlone) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnGame(session, "hard.sud", HARD_PUZZLE);
    ASSERT_TRUE(board);
    const size_t nBefore = session.StatusTexts().size();
    int nPresses = 0;
    for (; nPresses < 600 && session.CountSounds("wave 137") + session.CountSounds("wave 134") == 0;
         ++nPresses) {
        ASSERT_TRUE(session.Keys({"ctrl+h"}));
        session.WaitMainStill(60, 3000);
    }
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return session.CountSounds("wave 137") + session.CountSounds("wave 134") == 1; }, 5000))
        << "not solved after " << nPresses << " presses";
    session.ShotMain("solved-by-hints");
    const std::vector<std::string> astrTexts = session.StatusTexts();
    for (size_t i = nBefore; i < astrTexts.size(); ++i)
        EXPECT_EQ(std::string::npos, astrTexts[i].find("No known step")) << astrTexts[i];
    const std::optional<CSudGame> saved = ParseSud(SavedWithCtrlS(session, "hard.sud"));
    ASSERT_TRUE(saved);
    // The solution, every figure placed as a step's conclusion.
    int nPlaced = 0;
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_NE(0, saved->cells[nCell]) << nCell;
        nPlaced += HARD_PUZZLE[nCell] == '.' ? 1 : 0;
    }
    EXPECT_GT(static_cast<int>(saved->history.size()), nPlaced) << "no candidate was removed";
}

// Explain Puzzle lists the step the hint shows: its first line after the rating is the sentence
// the second press of Ctrl+H gives. The list is read the way a player copies it.
TEST(EndToEndHint, ExplainPuzzleListsTheStepTheHintShows) {
    if (!HaveTool("xclip")) FAIL() << "xclip is missing: install the Debian package xclip";
    CSession session;
    std::optional<CBoardGeometry> board = StartOnGame(session, "explain.sud", HARD_PUZZLE);
    ASSERT_TRUE(board);
    // Game: Explain Puzzle is the last item.
    ASSERT_TRUE(session.Menu('g', {"End", "Return"}));
    std::optional<CTopWindow> window;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (window = session.WindowTitled("Explain Puzzle")).has_value(); }, 10000));
    ASSERT_TRUE(session.WaitStill(window->box));
    session.Shot("explain-window", session.Grab(window->box));
    ASSERT_TRUE(session.Click(window->box.CentreX(), window->box.top + 60));
    ASSERT_TRUE(session.Keys({"ctrl+a", "ctrl+c"}));
    CToolResult copied;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] {
            copied = RunTool({"xclip", "-o", "-selection", "clipboard"}, {}, 5000);
            return copied.nExitCode == 0 && copied.strOutput.find("\n1. ") != std::string::npos;
        },
        5000))
        << "the clipboard holds \"" << copied.strOutput << "\"";
    EXPECT_EQ(0u, copied.strOutput.find("Rating 8.8, hardest step: ")) << copied.strOutput;
    // The click may have chosen a step's line: the first Escape then gives the game back, the
    // next one closes the window.
    ASSERT_TRUE(session.Keys({"Escape"}));
    if (!CSession::WaitUntil([&] { return !session.WindowTitled("Explain Puzzle"); }, 2000)) {
        ASSERT_TRUE(session.Keys({"Escape"}));
    }
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("Explain Puzzle"); }, 5000));
    ASSERT_TRUE(session.MoveAway(*board));

    ASSERT_TRUE(PressAndWait(session, "ctrl+h"));
    const std::string strPhrase = session.LastMessage();
    ASSERT_TRUE(PressAndWait(session, "ctrl+h"));
    std::string strSentence = session.LastMessage();
    // A sentence cut to the pane ends in "…": its start is what the list must hold.
    const std::string strEllipsis = "\xE2\x80\xA6";
    if (strSentence.size() >= 3 && strSentence.compare(strSentence.size() - 3, 3, strEllipsis) == 0)
        strSentence.resize(strSentence.size() - 3);
    // "<conclusions>: <technique>: <sentence>. In words: ...": the list holds the sentence.
    for (int nColon = 0; nColon < 2; ++nColon) {
        const size_t nAt = strSentence.find(": ");
        ASSERT_NE(std::string::npos, nAt) << strSentence;
        strSentence.erase(0, nAt + 2);
    }
    strSentence = strSentence.substr(0, strSentence.find(". In words: "));
    const size_t nFirst = copied.strOutput.find("\n1. ");
    const std::string strLine =
        copied.strOutput.substr(nFirst + 4, copied.strOutput.find('\n', nFirst + 1) - nFirst - 4);
    EXPECT_EQ(0u, strLine.find(strPhrase.substr(0, strPhrase.find(' ')))) << strLine;
    EXPECT_NE(std::string::npos, strLine.find(": " + strSentence)) << strLine << " / " << strSentence;
}

// A figure typed wrong, then a candidate the solution needs switched off: each is what the
// first press names, with its tile marked, and no step's unit is marked.
TEST(EndToEndHint, WrongFigureAndSwitchedOffCandidateComeFirst) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnGame(session, "faults.sud", PUZZLE);
    ASSERT_TRUE(board);
    // The cursor to (0, 2), whose solution is 4, and a 1 typed there.
    ASSERT_TRUE(session.Keys({"Left", "Right", "Right", "Right", "1"}));
    ASSERT_TRUE(session.WaitMainStill());
    ASSERT_TRUE(PressAndWait(session, "ctrl+h"));
    session.ShotMain("wrong-figure");
    CImage image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board->CellRect(nCell / 9, nCell % 9);
        EXPECT_EQ(nCell == 2, ShowsHintTile(image, square)) << "square " << nCell;
        EXPECT_EQ(0, image.CountNear(square, CLR_UNIT, 6)) << "square " << nCell;
    }

    // The figure erased (the marks go with that move), candidates shown, candidate 4 of
    // (0, 2) switched off.
    ASSERT_TRUE(session.Keys({"Delete"}));
    ASSERT_TRUE(session.WaitMainStill());
    image = session.GrabMain();
    EXPECT_FALSE(ShowsHintTile(image, board->CellRect(0, 2))) << "the mark outlived a move";
    ASSERT_TRUE(session.Menu('v', {"c"}));  // View, Candidates
    ASSERT_TRUE(session.Keys({"shift+4"}));
    ASSERT_TRUE(session.WaitMainStill());
    ASSERT_TRUE(PressAndWait(session, "ctrl+h"));
    session.ShotMain("switched-off-candidate");
    image = session.GrabMain();
    for (int nCell = 0; nCell < 81; ++nCell) {
        const CBox square = board->CellRect(nCell / 9, nCell % 9);
        EXPECT_EQ(nCell == 2, ShowsHintTile(image, square)) << "square " << nCell;
        EXPECT_EQ(0, image.CountNear(square, CLR_UNIT, 6)) << "square " << nCell;
    }
}

// Check through the Game menu: the two wrong figures red, the right one not, until the next move.
TEST(EndToEndHint, CheckDrawsWrongFiguresRedUntilTheNextMove) {
    CSession session;
    std::optional<CBoardGeometry> board = StartOnGame(session, "check.sud", PUZZLE);
    ASSERT_TRUE(board);
    // (0, 2) right (4), (0, 3) wrong (2 for 6), (0, 5) wrong (6 for 8).
    ASSERT_TRUE(session.Keys(
        {"Left", "Right", "Right", "Right", "4", "Right", "2", "Right", "Right", "6"}));
    ASSERT_TRUE(session.WaitMainStill());
    CImage image = session.GrabMain();
    for (int nCol : {2, 3, 5})
        ASSERT_EQ(0, image.CountNear(board->CellRect(0, nCol), CLR_CONFLICT, 40)) << nCol;

    ASSERT_TRUE(session.Menu('g', {"c"}));  // Game, Check figures
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("checked");
    image = session.GrabMain();
    EXPECT_EQ(0, image.CountNear(board->CellRect(0, 2), CLR_CONFLICT, 40));
    EXPECT_LT(30, image.CountNear(board->CellRect(0, 3), CLR_CONFLICT, 40));
    EXPECT_LT(30, image.CountNear(board->CellRect(0, 5), CLR_CONFLICT, 40));

    // The next move: (1, 1) gets its 7, and the red goes.
    ASSERT_TRUE(session.Keys({"Down", "Left", "Left", "Left", "Left", "7"}));
    ASSERT_TRUE(session.WaitMainStill());
    session.ShotMain("after-a-move");
    image = session.GrabMain();
    for (int nCol : {3, 5})
        EXPECT_EQ(0, image.CountNear(board->CellRect(0, nCol), CLR_CONFLICT, 40)) << nCol;
}

// The last figure solves the board: Ctrl+H then has nothing to say (no "no known step" text, no
// change), while a full board with one wrong figure still gets that figure named.
TEST(EndToEndHint, RestsOnASolvedBoardButNamesAWrongFigureOnAFullOne) {
    // Full, but (0, 2) holds a 1 where the solution has 4: no key could put it there, a file can.
    CSudGame game = GameFromPuzzle(PUZZLE);
    game.cells = GridFromText(SOLUTION);
    game.cells[2] = 1;
    CSession session;
    const std::string strGame = session.Path("last.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(game)));
    ASSERT_TRUE(session.Start({strGame}));
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());

    ASSERT_TRUE(PressAndWait(session, "ctrl+h"));
    EXPECT_TRUE(ShowsHintTile(session.GrabMain(), board->CellRect(0, 2)));
    EXPECT_EQ("The figure in row 1, column 3 is not the solution's.", session.LastMessage());

    // The cursor to (0, 2): its 1 erased, the 4 typed.
    ASSERT_TRUE(session.Keys({"Left", "Right", "Right", "Right", "Delete", "4"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return session.LastMessage() == "Solved!"; }, 5000))
        << session.LastMessage();
    session.WaitMainStill();
    const std::string strSolved = SavedWithCtrlS(session, "last.sud");
    for (int nPress = 0; nPress < 3; ++nPress) ASSERT_TRUE(session.Keys({"ctrl+h"}));
    session.WaitMainStill(300, 3000);
    session.ShotMain("hint-after-solved");
    for (const std::string& strText : session.StatusTexts())
        EXPECT_EQ(std::string::npos, strText.find("No known step")) << strText;
    // Nothing was taken as a step: a save after the presses writes the same game.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    session.WaitMainStill(300, 3000);
    EXPECT_TRUE(ReadFileBytes(strGame) == strSolved) << "Hint changed the solved game";
}
