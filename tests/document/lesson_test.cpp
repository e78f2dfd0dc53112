// Learning games: the game starts where a technique is first needed, Check answers about the
// step in its order of precedence, Undo stops at the start, and the file holds a plain game.
#include <gtest/gtest.h>

#include <cstring>

#include "app/lesson_of_start.h"
#include "document/doc_sudoku.h"
#include "document/puzzle_line.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;

// Its path's first X-Wing: "4 in columns 6 and 7 lies only in rows 3 and 7 => r3c8<>4, r7c4<>4,
// r7c5<>4", after 20 easier steps, among them pointings and naked pairs that remove candidates.
const char* const X_WING_PUZZLE =
    "43.........2.397..75.26.....2...6......79...4.75..23.8.......322....71..14...3.8.";
const char* const X_WING_SENTENCE =
    "4 in columns 6 and 7 lies only in rows 3 and 7 => r3c8<>4, r7c4<>4, r7c5<>4";

class LessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ParsePuzzleLine(X_WING_PUZZLE, anGivens), 81);
        std::optional<create::CLessonStart> found =
            create::LessonStart(anGivens, explain::ETechnique::X_WING);
        ASSERT_TRUE(found);
        start = *found;
        lesson = LessonOf(anGivens, start);
        doc.StartLesson(lesson);
    }
    // The candidates the board shows in an empty cell: free among the figures and switched on.
    engine::DigitMask Shown(int nCell) const {
        engine::CUnitMasks units{};
        units.Load(doc.m_board.m_aCells);
        return units.Free(nCell) & engine::EnabledMask(doc.m_board.m_abEnabled[nCell]);
    }
    void SwitchOff(int nCell, int nDigit) { doc.SetCandidate(nCell / 9, nCell % 9, nDigit, false); }
    void Enter(int nCell, int nDigit) { doc.SetDigit(nCell / 9, nCell % 9, nDigit); }

    platform::fakes::CFakePlatform fakes;
    int anGivens[81] = {};
    create::CLessonStart start;
    CLesson lesson;
    CDocSuDoKu doc;
};

constexpr int Cell(int nRow, int nCol) {
    return 9 * (nRow - 1) + nCol - 1;
}

TEST_F(LessonTest, TheStepIsTheOneThePathNeeds) {
    EXPECT_EQ(start.nStepsBefore, 20);
    EXPECT_EQ(lesson.strTechnique, "X-Wing");
    EXPECT_EQ(lesson.strSentence, X_WING_SENTENCE);
    EXPECT_TRUE(lesson.place.empty());
    ASSERT_EQ(lesson.eliminate.size(), 3u);
    EXPECT_EQ(
        LessonPrompt(lesson),
        "Find a X-Wing: remove what it removes (or enter what it places), then Check figures.");
}

// The givens are the puzzle's, the earlier figures the player's, the earlier removals switched
// off: the board shows exactly the position before the step, with nothing to undo.
TEST_F(LessonTest, TheGameStartsAtThePositionBeforeTheStep) {
    EXPECT_TRUE(doc.IsLearning());
    EXPECT_FALSE(doc.m_bConfigure);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    int nEarlier = 0, nOff = 0;
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(doc.m_board.m_abGiven[nCell], anGivens[nCell] != 0) << nCell;
        EXPECT_EQ(doc.m_board.m_aCells[nCell], start.position.anFigures[nCell]) << nCell;
        nEarlier += !anGivens[nCell] && start.position.anFigures[nCell] ? 1 : 0;
        if (doc.m_board.m_aCells[nCell] != 0) continue;
        EXPECT_EQ(Shown(nCell), start.position.anCandidates[nCell]) << nCell;
        for (int d = 1; d <= 9; ++d) nOff += doc.m_board.m_abEnabled[nCell][d] ? 0 : 1;
    }
    EXPECT_GT(nEarlier, 0);
    // What the pointings and naked pairs before the X-Wing removed, less the three that r4c9=1
    // took from their cells anyway.
    EXPECT_EQ(nOff, 8);
    // The board's own solution, as after any load.
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_NE(doc.m_board.m_aSolution[nCell], 0);
}

struct CCheckCase {
    const char* szWhat;
    std::vector<std::pair<int, int>> aOff;     // candidates switched off
    std::vector<std::pair<int, int>> aFigure;  // figures entered
    std::string strAnswer;
};

// The first removal or figure the step does not make, in reading order; then how many are still
// missing; then the step found.
TEST_F(LessonTest, CheckAnswersInItsOrderOfPrecedence) {
    // r3c8<>4, r7c4<>4 and r7c5<>4 are the step's; wrong removals and figures are made in the
    // first empty cell (before them in reading order) and the last (after them).
    int nWrongFirst = 0, nWrongLate = 80;
    while (doc.m_board.m_aCells[nWrongFirst] != 0) ++nWrongFirst;
    while (doc.m_board.m_aCells[nWrongLate] != 0) --nWrongLate;
    ASSERT_LT(nWrongFirst, Cell(3, 8));
    ASSERT_GT(nWrongLate, Cell(7, 5));
    const int dFirst = engine::LowestDigit(start.position.anCandidates[nWrongFirst]);
    const int dLate = engine::HighestDigit(start.position.anCandidates[nWrongLate]);
    const std::string strFirst = explain::CellName(nWrongFirst) + "<>" + std::to_string(dFirst) +
                                 " is not part of this X-Wing.";
    const std::string strLate = explain::CellName(nWrongLate) + "<>" + std::to_string(dLate) +
                                " is not part of this X-Wing.";
    const std::string strFigure = explain::CellName(nWrongFirst) + "=" + std::to_string(dFirst) +
                                  " is not part of this X-Wing.";
    const std::pair<int, int> STEP[] = {{Cell(3, 8), 4}, {Cell(7, 4), 4}, {Cell(7, 5), 4}};
    const CCheckCase CASES[] = {
        {"nothing yet", {}, {}, "0 of 3 found; 3 to go."},
        {"one of three", {STEP[1]}, {}, "1 of 3 found; 2 to go."},
        {"two of three", {STEP[2], STEP[0]}, {}, "2 of 3 found; 1 to go."},
        {"a wrong removal before the step's", {STEP[0], {nWrongFirst, dFirst}}, {}, strFirst},
        {"the first wrong one in reading order",
         {{nWrongLate, dLate}, {nWrongFirst, dFirst}},
         {},
         strFirst},
        {"a wrong removal after all of the step's",
         {STEP[0], STEP[1], STEP[2], {nWrongLate, dLate}},
         {},
         strLate},
        {"a wrong figure", {STEP[0]}, {{nWrongFirst, dFirst}}, strFigure},
        {"all of them", {STEP[0], STEP[1], STEP[2]}, {}, std::string("Found: ") + X_WING_SENTENCE},
    };
    for (const CCheckCase& c : CASES) {
        SCOPED_TRACE(c.szWhat);
        doc.StartLesson(lesson);
        for (auto [nCell, nDigit] : c.aOff) SwitchOff(nCell, nDigit);
        for (auto [nCell, nDigit] : c.aFigure) Enter(nCell, nDigit);
        const CLessonAnswer answer = doc.AnswerLesson();
        EXPECT_EQ(answer.strText, c.strAnswer);
        // Only the found step ends the lesson: Check is then the plain one again.
        EXPECT_EQ(doc.IsLearning(), answer.eKind != CLessonAnswer::EKind::Found);
    }
}

// A step that places a figure: the figure is found, a wrong one is named with "=".
TEST(LessonCheck, CountsAFigureTheStepPlacesAndTheRemovalsItMakesImplicitly) {
    CLesson lesson;
    lesson.strTechnique = "Cell Forcing Chain";
    lesson.strSentence = "s";
    lesson.place = {{0, 1}};
    lesson.eliminate = {{1, 1}};
    for (int nCell = 0; nCell < 81; ++nCell) lesson.anCandidates[nCell] = engine::ALL_DIGITS;
    CBoard board;
    board.Clear();
    for (auto& abCell : board.m_abEnabled)
        for (bool& b : abCell) b = true;
    EXPECT_EQ(CheckLesson(lesson, board).strText, "0 of 2 found; 2 to go.");
    board.m_aCells[0] = 2;
    EXPECT_EQ(CheckLesson(lesson, board).strText, "r1c1=2 is not part of this Cell Forcing Chain.");
    // The figure 1 in r1c1 leaves no 1 in r1c2: both conclusions are there.
    board.m_aCells[0] = 1;
    EXPECT_EQ(CheckLesson(lesson, board).strText, "Found: s");
}

// Undo goes back to the start and no further; there the lesson still holds.
TEST_F(LessonTest, UndoStopsAtThePosition) {
    CBoard before = doc.m_board;
    SwitchOff(Cell(3, 8), 4);
    Enter(Cell(1, 3), engine::LowestDigit(start.position.anCandidates[Cell(1, 3)]));
    int nUndone = 0;
    while (doc.CanUndo()) {
        doc.OnEditUndo();
        ++nUndone;
    }
    EXPECT_EQ(nUndone, 2);
    EXPECT_EQ(std::memcmp(doc.m_board.m_aCells, before.m_aCells, sizeof before.m_aCells), 0);
    EXPECT_EQ(std::memcmp(doc.m_board.m_abEnabled, before.m_abEnabled, sizeof before.m_abEnabled),
              0);
    EXPECT_TRUE(doc.IsLearning());
    EXPECT_EQ(doc.AnswerLesson().strText, "0 of 3 found; 3 to go.");
}

// The file is a plain game's: the same bytes as the position loaded without a lesson, and
// opened again it is a plain game at the position with nothing to undo.
TEST_F(LessonTest, SaveAndOpenGiveAPlainGameAtThePosition) {
    CDocSuDoKu plain;
    plain.LoadPosition(LessonPosition(lesson));
    const std::vector<uint8_t> bytes = doc.StoreBytes();
    EXPECT_EQ(bytes, plain.StoreBytes());

    CDocSuDoKu opened;
    ASSERT_TRUE(opened.LoadBytes(bytes));
    EXPECT_FALSE(opened.IsLearning());
    EXPECT_FALSE(opened.CanUndo());
    EXPECT_EQ(
        std::memcmp(opened.m_board.m_aCells, doc.m_board.m_aCells, sizeof doc.m_board.m_aCells), 0);
    EXPECT_EQ(
        std::memcmp(opened.m_board.m_abGiven, doc.m_board.m_abGiven, sizeof doc.m_board.m_abGiven),
        0);
    EXPECT_EQ(std::memcmp(opened.m_board.m_abEnabled, doc.m_board.m_abEnabled,
                          sizeof doc.m_board.m_abEnabled),
              0);

    // Opening the file into the learning game itself ends its lesson too.
    ASSERT_TRUE(doc.LoadBytes(bytes));
    EXPECT_FALSE(doc.IsLearning());
}

// Another game, the erased board or configure mode end the lesson.
TEST_F(LessonTest, AnotherGameEndsTheLesson) {
    doc.OnEditEraseAll();
    EXPECT_FALSE(doc.IsLearning());
    doc.StartLesson(lesson);
    doc.SetConfigureMode(true);
    EXPECT_FALSE(doc.IsLearning());
    doc.StartLesson(lesson);
    doc.LoadPosition(LessonPosition(lesson));
    EXPECT_FALSE(doc.IsLearning());
}

}  // namespace
