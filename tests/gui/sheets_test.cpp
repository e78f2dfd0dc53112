// Puzzle sheets: the PDF's pages, each printed puzzle with one solution, the text-file input and
// its faults, and the game on the board left exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/command_line.h"
#include "view/commands/extra_command_ids.h"
#include "app/frame_main.h"
#include "app/puzzle_sheets_command.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_owner.h"
#include "engine/board.h"
#include "harness.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// Counts page objects by searching the raw bytes, so it sees only page dictionaries the PDF stores
// uncompressed. The [^s] keeps the page tree's "/Type /Pages" node out of the count. A file that
// cannot be opened reads as empty and gives 0, which the tests below use to show that no PDF was
// written.
int PdfPages(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    const std::string strBytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(
        std::sregex_iterator(strBytes.begin(), strBytes.end(), page), std::sregex_iterator()));
}

// Counts from the givens alone, independently of the solution a sheet reports. A 0 in aGivens is
// an empty cell, and m_abGiven tells the board which entries of m_aSolution are real.
int CountSolutions(const int* aGivens) {
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = aGivens[i];
        board.m_abGiven[i] = aGivens[i] != 0;
    }
    return board.CountGivenSolutions(3);
}

// Everything of the game a sheet must not touch.
struct CGameSnapshot {
    CBoard board;
    int nHistoryPos;
    int nHistoryCount;
    bool bModified;
    bool bConfigure;
    std::vector<std::string> properties;
    // Length of the harness's list of played sounds: a sound played after the snapshot makes the
    // later count larger.
    size_t nSounds;
    std::string strTitle;

    // Copies the state by value, the board included, so a later change to the document cannot
    // alter a snapshot already taken.
    static CGameSnapshot Take() {
        CGameSnapshot s;
        s.board = Doc().m_board;
        s.nHistoryPos = Doc().m_nHistoryPos;
        s.nHistoryCount = Doc().m_nHistoryCount;
        s.bModified = Doc().IsModified();
        s.bConfigure = Doc().m_bConfigure;
        for (int i = 0; i < Doc().GetPropertyCount(); ++i)
            s.properties.push_back(Doc().GetProperty(i));
        s.nSounds = Sound().played.size();
        s.strTitle = std::string(Frame().GetTitle().utf8_str());
        return s;
    }
    // Uses EXPECT throughout, so one run reports each field that differs instead of stopping at
    // the first. The board's arrays go through memcmp because EXPECT_EQ on two built-in arrays
    // would compare their addresses, not their contents.
    void ExpectSame(const CGameSnapshot& o) const {
        EXPECT_EQ(0, std::memcmp(board.m_aCells, o.board.m_aCells, sizeof board.m_aCells));
        EXPECT_EQ(0, std::memcmp(board.m_aSolution, o.board.m_aSolution, sizeof board.m_aSolution));
        EXPECT_EQ(0, std::memcmp(board.m_abGiven, o.board.m_abGiven, sizeof board.m_abGiven));
        EXPECT_EQ(0, std::memcmp(board.m_abEnabled, o.board.m_abEnabled, sizeof board.m_abEnabled));
        EXPECT_EQ(nHistoryPos, o.nHistoryPos);
        EXPECT_EQ(nHistoryCount, o.nHistoryCount);
        EXPECT_EQ(bModified, o.bModified);
        EXPECT_EQ(bConfigure, o.bConfigure);
        EXPECT_EQ(properties, o.properties);
        EXPECT_EQ(nSounds, o.nSounds);
        EXPECT_EQ(strTitle, o.strTitle);
    }
};

// Enters the right digit for cell (0, 2) through the view, as a player would. Without a move, a
// sheet that reset the history or the modified flag could go unnoticed by the snapshots.
void GameWithAMove() {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    View().OnCellDigit(CellId(0, 2), g_szSolution[2] - '0');
}

}  // namespace

// Four requests run between two snapshots, with puzzles made by the program because no text file
// is named. A lasting change to the game by one of them shows in the final comparison.
TEST(PuzzleSheets, NewPuzzlesToPdfEachWithOneSolutionGameUntouched) {
    GameWithAMove();
    const CGameSnapshot before = CGameSnapshot::Take();
    struct {
        int nCount, nRating, nPerPage;
        bool bSymmetric;
        // Twice the pages the puzzles themselves fill, rounded up: 5 puzzles at 2 a page fill 3,
        // so 6 are expected; 7 at 4 a page fill 2, so 4.
        int nPages;
    } aCases[] = {
        {5, 2, 2, false, 6}, {6, 3, 6, true, 2}, {1, 1, 1, false, 2}, {7, 4, 4, false, 4}};
    for (const auto& c : aCases) {
        CSheetRequest request;
        request.nCount = c.nCount;
        request.nRating = c.nRating;
        request.nPerPage = c.nPerPage;
        request.bSymmetric = c.bSymmetric;
        request.strPdf = TempDir() + "/sheet.pdf";
        // The cases share one path, so the old sheet goes first; otherwise its pages could be
        // counted for a run that wrote nothing. On the first pass there may be no file, and the
        // result is ignored.
        std::remove(request.strPdf.c_str());
        std::string strError;
        std::vector<CSheetPuzzle> aPuzzles;
        ASSERT_TRUE(PrintPuzzleSheets(request, strError, &aPuzzles)) << strError;
        EXPECT_EQ(c.nPages, PdfPages(request.strPdf)) << c.nCount << " at " << c.nPerPage;
        ASSERT_EQ(static_cast<size_t>(c.nCount), aPuzzles.size());
        for (const CSheetPuzzle& puzzle : aPuzzles) {
            EXPECT_EQ(1, CountSolutions(puzzle.aGivens));
            // The requested rating is an upper limit, not a target: an easier puzzle passes as
            // long as it rates at least 1.
            EXPECT_LE(puzzle.nRating, c.nRating);
            EXPECT_GE(puzzle.nRating, 1);
            for (int i = 0; i < 81; ++i) {
                if (puzzle.aGivens[i] != 0) {
                    EXPECT_EQ(puzzle.aGivens[i], puzzle.aSolution[i]);
                }
                // Symmetry here is a half turn: cell i pairs with 80 - i, so cell 2 (row 0, column
                // 2) pairs with 78 (row 8, column 6), and the centre, 40, with itself. Nothing is
                // checked when symmetry was not asked for, since a puzzle may have it by chance.
                if (c.bSymmetric) {
                    EXPECT_EQ(puzzle.aGivens[i] != 0, puzzle.aGivens[80 - i] != 0);
                }
            }
        }
    }
    CGameSnapshot::Take().ExpectSame(before);
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST(PuzzleSheets, PuzzlesOfATextFileAndItsFaults) {
    GameWithAMove();
    const CGameSnapshot before = CGameSnapshot::Take();
    const std::string strPdf = TempDir() + "/listed.pdf";
    struct {
        const char* szWhat;
        std::string strText;
        bool bOk;
        std::string strError;  // part of the message
        int nPages;
    } aCases[] = {
        {"two puzzles, a comment and a blank line",
         std::string("# my puzzles\n") + g_szPuzzle + "\n\n" + g_szOtherPuzzle + "\n", true, "", 4},
        {"a short line", std::string(g_szPuzzle) + "\n" + std::string(80, '.') + "\n", false,
         "line 2: expected 81 cells, found 80", 0},
        {"many solutions", std::string(81, '.') + "\n", false,
         "line 1: the puzzle has no single solution", 0},
        {"nothing", "# only a comment\n", false, "no puzzle", 0},
    };
    for (const auto& c : aCases) {
        const std::string strText = TempDir() + "/puzzles.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // PrintPuzzleSheets reads it.
        std::ofstream(strText, std::ios::binary) << c.strText;
        // Needed for the faulty cases: the first case leaves a PDF of 4 pages here, which would
        // break their check for 0 pages.
        std::remove(strPdf.c_str());
        CSheetRequest request;
        // nCount is left alone because the file decides how many puzzles there are: its 2 puzzles
        // at 1 a page fill 2 pages, doubled to 4.
        request.nPerPage = 1;
        request.strTextFile = strText;
        request.strPdf = strPdf;
        std::string strError;
        std::vector<CSheetPuzzle> aPuzzles;
        EXPECT_EQ(c.bOk, PrintPuzzleSheets(request, strError, &aPuzzles)) << c.szWhat;
        if (c.bOk) {
            EXPECT_EQ(c.nPages, PdfPages(strPdf)) << c.szWhat;
            // Must stop the test on a mismatch, as the loops below index aPuzzles[0].
            ASSERT_EQ(2u, aPuzzles.size());
            // Relies on g_szPuzzle writing an empty cell as '0', which becomes the 0 of aGivens; a
            // '.' would become -2.
            for (int i = 0; i < 81; ++i) EXPECT_EQ(g_szPuzzle[i] - '0', aPuzzles[0].aGivens[i]);
            for (int i = 0; i < 81; ++i) EXPECT_EQ(g_szSolution[i] - '0', aPuzzles[0].aSolution[i]);
        } else {
            EXPECT_NE(std::string::npos, strError.find(c.strError)) << c.szWhat << ": " << strError;
            EXPECT_EQ(0, PdfPages(strPdf)) << "no file is written: " << c.szWhat;
        }
    }
    CSheetRequest missing;
    missing.strTextFile = TempDir() + "/no-such-file.txt";
    missing.strPdf = strPdf;
    std::string strError;
    // Leaves out the puzzle list, which is optional. The message has to name the file that could
    // not be read.
    EXPECT_FALSE(PrintPuzzleSheets(missing, strError));
    EXPECT_NE(std::string::npos, strError.find("no-such-file.txt")) << strError;
    CGameSnapshot::Take().ExpectSame(before);
}

TEST(PuzzleSheets, CommandLineOptions) {
    using Action = CCommandLine::Action;
    struct {
        std::vector<std::string> args;
        Action eAction;
        // The values expected after parsing, defaults included: a bare --print-puzzles gives 6, 3
        // and 4. A rating of "6+" is stored as 7, while "8" is refused. In the Error rows these
        // numbers are only placeholders for the aggregate.
        int nCount, nRating, nPerPage;
        bool bSymmetric;
        std::string strFrom, strPdf, strError;
    } aCases[] = {
        {{"--print-puzzles"}, Action::PrintPuzzles, 6, 3, 4, false, "", "", ""},
        {{"--print-puzzles", "--count", "10", "--rating", "6+", "--symmetric", "--per-page", "6",
          "--pdf", "out.pdf"},
         Action::PrintPuzzles,
         10,
         7,
         6,
         true,
         "",
         "out.pdf",
         ""},
        {{"--rating", "2", "--print-puzzles", "--from", "list.txt", "--per-page", "1"},
         Action::PrintPuzzles,
         6,
         2,
         1,
         false,
         "list.txt",
         "",
         ""},
        {{"--print-puzzles", "--per-page", "3"},
         Action::Error,
         6,
         3,
         4,
         false,
         "",
         "",
         "1, 2, 4 or 6"},
        {{"--print-puzzles", "--count", "0"}, Action::Error, 6, 3, 4, false, "", "", "1 to 120"},
        {{"--print-puzzles", "--count", "121"}, Action::Error, 6, 3, 4, false, "", "", "1 to 120"},
        {{"--print-puzzles", "--rating", "8"},
         Action::Error,
         6,
         3,
         4,
         false,
         "",
         "",
         "1 to 6, or 6+"},
        {{"--print-puzzles", "--pdf"},
         Action::Error,
         6,
         3,
         4,
         false,
         "",
         "",
         "--pdf needs a value"},
        {{"--count", "4"}, Action::Error, 6, 3, 4, false, "", "", "go with --print-puzzles"},
        {{"--print-puzzles", "game.sud"}, Action::Error, 6, 3, 4, false, "", "", "opens no game"},
    };
    for (const auto& c : aCases) {
        const CCommandLine line = ParseCommandLine(c.args);
        ASSERT_EQ(c.eAction, line.eAction) << c.args[0] << " " << line.strError;
        // After an error only the message is compared; the other fields are not checked.
        if (c.eAction == Action::Error) {
            EXPECT_NE(std::string::npos, line.strError.find(c.strError)) << line.strError;
            continue;
        }
        EXPECT_EQ(c.nCount, line.nSheetCount);
        EXPECT_EQ(c.nRating, line.nSheetRating);
        EXPECT_EQ(c.nPerPage, line.nSheetPerPage);
        EXPECT_EQ(c.bSymmetric, line.bSheetSymmetric);
        EXPECT_EQ(c.strFrom, line.strSheetText);
        EXPECT_EQ(c.strPdf, line.strOutput);
    }
    EXPECT_NE(std::string::npos, UsageText().find("--print-puzzles"));
}

// The program itself, without a window: the PDF and the exit codes.
TEST(PuzzleSheets, PrintPuzzlesFromTheCommandLine) {
    const std::string strPdf = TempDir() + "/cli-sheet.pdf";
    std::remove(strPdf.c_str());
    const std::string strRun = std::string(NUMORA_BINARY) +
                               " --print-puzzles --count 3 --rating 2 --per-page 2 --pdf " + strPdf;
    // Runs the built program as a separate process, so exit code and PDF are all the test can see
    // of it. 3 puzzles at 2 a page fill 2 pages, doubled to 4.
    EXPECT_EQ(0, std::system(strRun.c_str()));
    EXPECT_EQ(4, PdfPages(strPdf));
    const std::string strBad = std::string(NUMORA_BINARY) + " --print-puzzles --from " + TempDir() +
                               "/none.txt --pdf " + strPdf + " 2>/dev/null";
    // Judged by the exit code alone, because the PDF of the successful run still lies at strPdf.
    // The command sends stderr to /dev/null to keep the expected message out of the test's output.
    EXPECT_NE(0, std::system(strBad.c_str()));
}

// The File menu's item opens the dialog with its defaults; Cancel prints nothing.
TEST(PuzzleSheets, MenuItemOpensTheDialogWithItsDefaults) {
    GameWithAMove();
    const CGameSnapshot before = CGameSnapshot::Take();
    EXPECT_TRUE(QueryUi(ID_FILE_PRINT_PUZZLES).bEnabled);
    CSheetRequest seen;
    bool bOpened = false;
    // Registered before the command is sent, because the dialog is answered while SendCommand
    // runs. The handler copies the request out while the dialog still exists, and the captured
    // locals outlive the call.
    Dialogs().Expect("Print Puzzles", [&](wxDialog& dialog) {
        bOpened = true;
        // A dialog of another class gives null here, and its request is then not read.
        auto* pPrint = dynamic_cast<CDlgPrintPuzzles*>(&dialog);
        if (pPrint) seen = pPrint->Request();
        return wxID_CANCEL;
    });
    SendCommand(ID_FILE_PRINT_PUZZLES);
    EXPECT_TRUE(Dialogs().AllAnswered());
    // Stops here if the handler never ran, since seen would then hold nothing from the dialog.
    ASSERT_TRUE(bOpened);
    EXPECT_EQ(6, seen.nCount);
    EXPECT_EQ(3, seen.nRating);
    EXPECT_EQ(4, seen.nPerPage);
    // This default follows the open game's own preference, so it is compared with the document
    // rather than a fixed value.
    EXPECT_EQ(Doc().m_bPreferSymmetric, seen.bSymmetric);
    EXPECT_TRUE(seen.strTextFile.empty());
    CGameSnapshot::Take().ExpectSame(before);
}
