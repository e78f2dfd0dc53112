// The creation run's progress lines, sound, pumps and announcement, and the batch run's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"

namespace {

using namespace doc_testing;
namespace fs = std::filesystem;

// Tries to change the game at every progress hint, as a command arriving through the pump would.
class CMeddlingView : public IDocObserver {
public:
    explicit CMeddlingView(CDocSuDoKu& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~CMeddlingView() override { m_doc.RemoveObserver(this); }
    void OnDocumentUpdate(int nHint) override {
        if (nHint != HINT_PROGRESS) return;
        ++nProgress;
        // Both flags can only go from true to false, so a single bad hint during the run remains
        // visible at the end.
        bAlwaysBusy = bAlwaysBusy && m_doc.IsBusy();
        CBoard before = m_doc.m_board;
        // Picks a valid digit that differs from the present one: 0 gives 1, 5 gives 6 and 9 gives
        // 1. An edit that got through would therefore show in the comparison below.
        m_doc.SetDigit(0, 0, m_doc.m_board.m_aCells[0] % 9 + 1);
        m_doc.OnEditEraseAll();
        m_doc.SetConfigureMode(true);
        CScriptedNewGameDialog dialog;
        m_doc.OnNewDocument(&dialog);
        bUnchanged = bUnchanged && std::equal(before.m_aCells, before.m_aCells + 81, m_doc.m_board.m_aCells);
        // Overwritten at each hint, so after the run it holds the lines of the last pass.
        lines.assign(m_doc.m_astrProperties, m_doc.m_astrProperties + m_doc.m_nPropertyCount);
    }
    int nProgress = 0;
    bool bAlwaysBusy = true;
    bool bUnchanged = true;
    std::vector<std::string> lines;

private:
    CDocSuDoKu& m_doc;
};

class CreatePuzzleTest : public ::testing::Test {
protected:
    // The fake clock moves on by 1000 ms each time it is read, so the length of a run depends on
    // the number of readings and not on the speed of the machine.
    CreatePuzzleTest() { fakes.clock.nStepPerRead = 1000; }
    platform::fakes::CFakePlatform fakes;
    // The view must come after the document: it registers when constructed, and being destroyed
    // first it can still unregister from a living document.
    CDocSuDoKu doc;
    CMeddlingView view{doc};
};

TEST_F(CreatePuzzleTest, ReportsEveryPassAndAnnouncesTheResult) {
    EXPECT_EQ(doc.CreatePuzzle(5, true), 0);

    // A second per clock reading: passes 0..9, the last one at ten seconds.
    EXPECT_EQ(view.nProgress, 10);
    // The message pump runs once for each progress hint.
    EXPECT_EQ(fakes.ui.nPumps, 10);
    EXPECT_TRUE(view.bAlwaysBusy);
    EXPECT_TRUE(view.bUnchanged);
    EXPECT_FALSE(doc.IsBusy());
    EXPECT_EQ(fakes.sound.Waves(), std::vector<int>{platform::WAVE_ALMOST_DONE});
    EXPECT_EQ(fakes.clock.slept, std::vector<unsigned>{10});
    EXPECT_EQ(fakes.ui.nWaitBegins, 1);
    // Depth zero means that the wait begun for the run was also ended.
    EXPECT_EQ(fakes.ui.nWaitDepth, 0);

    // Five lines of heading and progress, then one for each of the eight difficulty levels.
    ASSERT_EQ(doc.m_nPropertyCount, 13);
    const std::string* astr = doc.m_astrProperties;
    EXPECT_EQ(astr[0], "Creating puzzle..");
    EXPECT_EQ(astr[1], " puzzle 9 after 10 seconds");
    int nRating = 0, nBest = 0;
    // sscanf is lenient about spaces, so it only extracts the numbers; the line is then rebuilt
    // from them and compared exactly.
    ASSERT_EQ(std::sscanf(astr[2].c_str(), " difficulty %d (best found is %d)", &nRating, &nBest), 2);
    EXPECT_EQ(astr[2], " difficulty " + std::to_string(nRating) + " (best found is " +
                           std::to_string(nBest) + ")");
    EXPECT_EQ(astr[3], "---");
    EXPECT_EQ(astr[4], " #puzzles in each difficulty level");
    int nTotal = 0;
    for (int i = 0; i < 8; ++i) {
        int nIndex = -1, nCount = -1;
        ASSERT_EQ(std::sscanf(astr[5 + i].c_str(), " %d: %d", &nIndex, &nCount), 2);
        EXPECT_EQ(nIndex, i);
        EXPECT_EQ(astr[5 + i], " " + std::to_string(i) + ": " + std::to_string(nCount));
        nTotal += nCount;
    }
    EXPECT_EQ(nTotal, 10);  // the first puzzle is not counted
    EXPECT_EQ(view.lines.size(), 13u);

    // The puzzle kept: unique, its cells exactly the givens, and the announced rating its own.
    CBoard board = doc.m_board;
    EXPECT_EQ(board.CountGivenSolutions(2), 1);
    // A cell that is not a given must be empty; a given must hold the solution's digit.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(board.m_aCells[i], board.m_abGiven[i] ? board.m_aSolution[i] : 0);
    int nScore = 0;
    int nKept = board.Rate(&nScore);
    // The puzzle kept is the best one found, which need not be the last one created, so its rating
    // is compared with nBest and not with nRating.
    EXPECT_EQ(nKept, nBest);
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox.shown[0].strText,
              "Found a board of difficulty " + std::to_string(nKept) + ". Enjoy!");
    EXPECT_EQ(fakes.messageBox.shown[0].nType, platform::MB_OK);
    EXPECT_EQ(fakes.messageBox.shown[0].nHelpContext, 64u);
}

TEST_F(CreatePuzzleTest, WithoutAnnouncementNoBoxAndSymmetricWhenPreferred) {
    doc.m_bPreferSymmetric = true;
    doc.CreatePuzzle(7, false);
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    // Symmetry is a half turn about the centre: cell 0 pairs with 80, and cell 40 with itself.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(doc.m_board.m_abGiven[i], doc.m_board.m_abGiven[80 - i]);
}

TEST_F(CreatePuzzleTest, SoundPlaysOnceEvenWhenTheClockJumps) {
    // The third reading jumps from 8 to 12 seconds, past the ten-second end. That makes three
    // passes, numbered 0 to 2, and the sound must be neither skipped nor repeated.
    fakes.clock.nStepPerRead = 4000;  // 4, 8, 12 seconds
    doc.CreatePuzzle(7, false);
    EXPECT_EQ(view.nProgress, 3);
    EXPECT_EQ(fakes.sound.Waves(), std::vector<int>{platform::WAVE_ALMOST_DONE});
    EXPECT_EQ(doc.m_astrProperties[1], " puzzle 2 after 12 seconds");
}

TEST_F(CreatePuzzleTest, ClockWrapDoesNotEndTheRunEarly) {
    // Three steps of 1000 take this start value past the 32-bit limit, to 499. Comparing raw tick
    // values would misjudge the time passed; the elapsed difference still gives ten passes.
    fakes.clock.nTicks = 0xFFFFFFFFu - 2500;
    doc.CreatePuzzle(7, false);
    EXPECT_EQ(view.nProgress, 10);
}

// The program is closing (the pump reports the quit): the run ends after the next pass with the
// best puzzle so far, and there is no announcement for nobody to read.
TEST_F(CreatePuzzleTest, StopsAfterTheNextPassWhenThePumpReportsAQuit) {
    fakes.ui.bPumpResult = false;
    EXPECT_EQ(doc.CreatePuzzle(5, true), 0);
    // The pump reports the quit during the first pass, and the second is the last.
    EXPECT_EQ(view.nProgress, 2);
    EXPECT_EQ(fakes.ui.nPumps, 2);
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    EXPECT_FALSE(doc.IsBusy());
    EXPECT_EQ(fakes.ui.nWaitDepth, 0);
    CBoard board = doc.m_board;
    EXPECT_EQ(board.CountGivenSolutions(2), 1);

    // The next run, with the quit taken back, goes the whole ten seconds again.
    fakes.ui.bPumpResult = true;
    view.nProgress = 0;
    doc.CreatePuzzle(5, true);
    EXPECT_EQ(view.nProgress, 10);
    EXPECT_EQ(fakes.messageBox.shown.size(), 1u);
}

class YearFilesTest : public ::testing::Test {
protected:
    platform::fakes::CFakePlatform fakes;
    CTempDir dir{MAKE_CURRENT};
    CDocSuDoKu doc;
};

// A missing file gives no lines, just like an empty one, so the caller checks first that the file
// exists.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string str; std::getline(in, str);) lines.push_back(str);
    return lines;
}

TEST_F(YearFilesTest, WritesRatedFilesAndLeavesTheGameAlone) {
    PlayPuzzle(doc, EASY);
    // A move on top of the puzzle gives the game some history, so the comparison also notices a
    // run that clears it.
    doc.SetDigit(0, 2, 4);
    DocSnapshot before = Snapshot(doc);
    doc.CreateYearFiles(300, dir.Path().string());
    ExpectSame(before, Snapshot(doc));
    EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"files created"});
    EXPECT_EQ(fakes.ui.nWaitBegins, 1);
    EXPECT_EQ(fakes.ui.nWaitDepth, 0);
    size_t nLines = 0;
    for (int i = 0; i < 10; ++i) {
        fs::path path = dir.Path() / ("file" + std::to_string(i) + ".txt");
        ASSERT_TRUE(fs::exists(path)) << path;
        std::vector<std::string> lines = ReadLines(path);
        EXPECT_LE(lines.size(), 200u);
        // A starting value high enough that the first line passes. After that each score may be at
        // most the one before, so a file runs from the highest score down.
        int nPrevious = 1 << 30;
        for (const std::string& str : lines) {
            // stoi stops at the first character that is not part of the number, so the rest of the
            // line may stay.
            int nScore = std::stoi(str);
            EXPECT_LE(nScore, nPrevious);
            nPrevious = nScore;
            // The first space must be the one before the colon. For a line starting "51 :" both
            // searches give 2; with two spaces they would give 3 and 2.
            EXPECT_EQ(str.find(" :"), str.find(' '));
        }
        // These three files are created but stay empty.
        if (i == 0 || i >= 8) {
            EXPECT_TRUE(lines.empty());
        }
        nLines += lines.size();
    }
    // Without this, ten empty files would pass every check above.
    EXPECT_GT(nLines, 0u);
}

TEST_F(YearFilesTest, AFileThatCannotBeCreatedIsNamed) {
    // A folder of the same name keeps the file from being opened for writing, whatever the
    // permissions of the user running the test.
    fs::create_directory(dir.Path() / "file3.txt");
    doc.CreateYearFiles(20, dir.Path().string());
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    const std::string& strText = fakes.messageBox.shown[0].strText;
    EXPECT_NE(strText.find("file3.txt"), std::string::npos);
    EXPECT_EQ(strText.find("file2.txt"), std::string::npos);
    EXPECT_NE(strText, "files created");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "file3.txt"));
    // The failure at file3 does not end the run: later files are still written, and one box
    // reports the problem.
    EXPECT_TRUE(fs::exists(dir.Path() / "file4.txt"));
}

}  // namespace
