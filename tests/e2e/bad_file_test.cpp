// A truncated game file named on the command line: the message box appears, the program then
// works on with an empty game, and nothing is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Listing(const std::string& strFolder) {
    std::vector<std::string> astr;
    for (const auto& entry : fs::directory_iterator(strFolder))
        astr.push_back(entry.path().filename());
    return astr;
}

}  // namespace

TEST(EndToEnd, TruncatedFileOnTheCommandLine) {
    CSession session;
    const std::string strFolder = session.Path("games");
    fs::create_directories(strFolder);
    const std::string strBad = strFolder + "/cut.sud";
    const std::string strBytes = SudBytes(GameFromPuzzle(PUZZLE)).substr(0, 700);
    ASSERT_TRUE(WriteFileBytes(strBad, strBytes));
    struct stat before {};
    ASSERT_EQ(0, stat(strBad.c_str(), &before));

    ASSERT_TRUE(session.Start({strBad}, false));
    std::optional<CTopWindow> message;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return (message = session.WindowTitled("SuDoKu Numora")).has_value(); }, 20000))
        << "no message box about the file";
    session.WaitStill(message->box);
    session.Shot("message", session.Grab(message->box));
    ASSERT_TRUE(session.MoveTo(message->box.CentreX(), message->box.CentreY()));
    ASSERT_TRUE(session.Keys({"Return"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return !session.WindowTitled("SuDoKu Numora"); }, 5000));

    ASSERT_TRUE(CSession::WaitUntil([&] { return session.MainWindow().has_value(); }, 10000));
    EXPECT_EQ("Untitled - The Sudoku Numora IIIc", session.MainWindow()->strTitle);
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    CImage image = session.GrabMain();
    session.Shot("empty-game", image);
    for (int nCell = 0; nCell < 81; ++nCell)
        EXPECT_TRUE(ShowsCellWindow(image, board->CellRect(nCell / 9, nCell % 9)))
            << "square " << nCell;

    // Still usable: a given entered by a click.
    ASSERT_TRUE(session.Menu('v', {"c"}));  // View, Candidates
    ASSERT_TRUE(session.WaitMainStill());
    ASSERT_TRUE(session.ShowsCandidates(*board, 4, 4)) << "the empty game shows no candidates";
    ASSERT_TRUE(session.ClickCandidate(*board, CGrid{}, 4, 4, 5));
    EXPECT_TRUE(CSession::WaitUntil(
        [&] {
            CBox square = board->CellRect(4, 4);
            return ShowsGiven(session.Grab(square), square.Offset(-square.left, -square.top));
        },
        3000));
    ASSERT_TRUE(session.MoveAway(*board));
    session.WaitMainStill();
    session.ShotMain("usable");

    EXPECT_EQ(std::vector<std::string>{"cut.sud"}, Listing(strFolder));
    EXPECT_EQ(strBytes, ReadFileBytes(strBad));
    struct stat after {};
    ASSERT_EQ(0, stat(strBad.c_str(), &after));
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}
