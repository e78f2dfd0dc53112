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

// An empty game file, named at start-up and handed over to the running program: each time the
// message box, and the game, the title and the recent files stay as they were.
TEST(EndToEnd, EmptyFileChangesNothing) {
    CSession session;
    const std::string strEmpty = session.Path("empty.sud");
    ASSERT_TRUE(WriteFileBytes(strEmpty, ""));
    const std::string strGame = session.Path("kept.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE))));
    auto fnDismiss = [&](const std::string& strShot) {
        std::optional<CTopWindow> message;
        if (!CSession::WaitUntil(
                [&] { return (message = session.WindowTitled("SuDoKu Numora")).has_value(); },
                20000))
            return false;
        session.WaitStill(message->box);
        session.Shot(strShot, session.Grab(message->box));
        return session.MoveTo(message->box.CentreX(), message->box.CentreY()) &&
               session.Keys({"Return"}) &&
               CSession::WaitUntil([&] { return !session.WindowTitled("SuDoKu Numora"); }, 5000);
    };
    auto fnConfig = [&] { return ReadFileBytes(session.Path("config/numora/numora.conf")); };

    // At start-up: the empty game of a program started without a file.
    ASSERT_TRUE(session.Start({strEmpty}, false));
    ASSERT_TRUE(fnDismiss("start-up-message")) << "no message box about the empty file";
    ASSERT_TRUE(CSession::WaitUntil([&] { return session.MainWindow().has_value(); }, 10000));
    EXPECT_TRUE(CSession::WaitUntil(
        [&] { return session.MainWindow()->strTitle == "Untitled - The Sudoku Numora IIIc"; },
        5000))
        << session.MainWindow()->strTitle;
    EXPECT_EQ(std::string::npos, fnConfig().find("empty.sud"));

    // Handed over while a game is open.
    ASSERT_TRUE(session.MoveTo(10, 100));
    CToolResult opened = session.RunProgram({"--open-in-running", strGame}, 60000);
    ASSERT_EQ(0, opened.nExitCode) << opened.strOutput;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] { return session.MainWindow()->strTitle == "kept.sud - The Sudoku Numora IIIc"; },
        10000));
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitForGivens(*board, GridFromText(PUZZLE)));
    ASSERT_TRUE(session.WaitMainStill());
    const CImage before = session.GrabMain().Crop(board->Frame());
    const std::string strConfig = fnConfig();

    CToolResult handed = session.RunProgram({"--open-in-running", strEmpty}, 60000);
    EXPECT_EQ(0, handed.nExitCode) << handed.strOutput;
    ASSERT_TRUE(fnDismiss("handed-over-message")) << "no message box about the handed file";
    ASSERT_TRUE(session.MoveAway(*board));
    ASSERT_TRUE(session.WaitMainStill());
    EXPECT_EQ("kept.sud - The Sudoku Numora IIIc", session.MainWindow()->strTitle);
    EXPECT_TRUE(session.GrabMain().Crop(board->Frame()) == before) << "the board changed";
    EXPECT_EQ(strConfig, fnConfig()) << "the recent files changed";
    EXPECT_EQ("", ReadFileBytes(strEmpty));
}
