// The .sud format: the bytes Save writes, every layout Open reads, and what a bad file leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "document/doc_sudoku.h"
#include "platform/fakes/failing_files.h"
#include "platform/fakes/recording_services.h"
#include "tests/document/doc_test_support.h"
#include "tests/support/board_text.h"

namespace {

using namespace doc_testing;
namespace fs = std::filesystem;

// Builds file contents field by field, little-endian.
class CBytes {
public:
    CBytes& Int(int32_t n) {
        uint32_t u = static_cast<uint32_t>(n);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    CBytes& Byte(uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// Level 1: 5-byte cell records, with or without the marker 10.
std::vector<uint8_t> Level1File(const std::string& strCells, const std::string& strGivens,
                                bool bMarker, const std::vector<CMove>& history, int nPos) {
    CBytes b;
    if (bMarker) b.Int(10);
    for (int i = 0; i < 81; ++i) b.Int(strCells[i] == '.' ? 0 : strCells[i] - '0').Byte(strGivens[i] == 'G');
    b.Int(nPos).Int(static_cast<int32_t>(history.size()));
    for (const CMove& m : history) b.Int(m.m_nRow).Int(m.m_nCol).Int(m.m_nValue);
    return b.bytes;
}

// Level 2 and up: 18-byte records, every candidate enabled but digit 5 of cell 10, aux = cell.
std::vector<uint8_t> Level2File(int nMarker, const std::string& strCells, const std::string& strGivens,
                                const std::vector<CMove>& history, int nPos) {
    CBytes b;
    b.Int(nMarker);
    for (int i = 0; i < 81; ++i) {
        b.Int(strCells[i] == '.' ? 0 : strCells[i] - '0').Byte(strGivens[i] == 'G' ? 7 : 0).Int(i);
        for (int d = 1; d <= 9; ++d) b.Byte(i == 10 && d == 5 ? 0 : 1);
    }
    b.Int(nPos).Int(static_cast<int32_t>(history.size()));
    for (const CMove& m : history) b.Int(m.m_nRow).Int(m.m_nCol).Int(m.m_nValue);
    return b.bytes;
}

std::string GivensOf(const std::string& strPuzzle) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (strPuzzle[i] != '0' && strPuzzle[i] != '.') str[i] = 'G';
    return str;
}

std::string GivensOf(const CBoard& board) {
    std::string str(81, '.');
    for (int i = 0; i < 81; ++i)
        if (board.m_abGiven[i]) str[i] = 'G';
    return str;
}

class SudFileTest : public ::testing::Test {
protected:
    SudFileTest() { g_bFirstNewDocument = true; }
    ~SudFileTest() override { g_bFirstNewDocument = true; }
    platform::fakes::CFakePlatform fakes;
    CTempDir dir{MAKE_CURRENT};
    CDocSuDoKu doc;
    CRecordingView view{doc};
};

TEST_F(SudFileTest, StoreWritesFormat11ToTheByte) {
    PlayPuzzle(doc, EASY);
    doc.SetDigit(0, 2, 4);
    doc.SetCandidate(0, 3, 6, false);
    doc.OnEditUndo();
    doc.m_board.m_aAux[80] = -2;
    doc.m_board.m_abEnabled[79][9] = false;

    std::vector<uint8_t> expected;
    {
        CBytes b;
        b.Int(11);
        for (int i = 0; i < 81; ++i) {
            int nDigit = i == 2 ? 4 : EASY[i] - '0';
            b.Int(nDigit).Byte(EASY[i] != '0').Int(i == 80 ? -2 : 0);
            for (int d = 1; d <= 9; ++d) b.Byte(i == 79 && d == 9 ? 0 : 1);
        }
        b.Int(1).Int(2).Int(0).Int(2).Int(0).Int(0).Int(3).Int(6);
        expected = b.bytes;
    }
    std::vector<uint8_t> bytes = doc.StoreBytes();
    ASSERT_EQ(bytes.size(), 1470u + 2 * 12);
    EXPECT_EQ(bytes, expected);
    // A few fields by their offsets, as the layout gives them.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{11, 0, 0, 0}));
    EXPECT_EQ(bytes[4 + 2 * 18], 4);
    EXPECT_EQ(bytes[4 + 80 * 18 + 5], 0xFE);
    EXPECT_EQ(bytes[4 + 79 * 18 + 9 + 8], 0);
    EXPECT_EQ(bytes[1462], 1);
    EXPECT_EQ(bytes[1466], 2);

    std::string strError;
    ASSERT_TRUE(doc.SaveFile("game.sud", strError)) << strError;
    EXPECT_EQ(ReadBytes("game.sud"), expected);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), "game.sud");
}

TEST_F(SudFileTest, EmptyHistoryGivesTheShortestFile) {
    EXPECT_EQ(doc.StoreBytes().size(), 1470u);
}

struct LevelCase {
    const char* szName;
    std::vector<uint8_t> bytes;
    bool bCandidatesStored;
};

TEST_F(SudFileTest, LoadsEveryLevel) {
    std::string strCells = EASY;
    for (char& ch : strCells)
        if (ch == '0') ch = '.';
    strCells[2] = '4';  // a figure of the player
    std::string strGivens = GivensOf(EASY);
    std::vector<CMove> history = {{0, 2, 0, 0}, {1, 1, 7, 0}, {8, 8, 9, 0}};
    LevelCase cases[] = {
        {"level 1 without marker", Level1File(strCells, strGivens, false, history, 1), false},
        {"level 1 with marker 10", Level1File(strCells, strGivens, true, history, 1), false},
        {"level 2", Level2File(11, strCells, strGivens, history, 1), true},
        {"level 3 reads as level 2", Level2File(12, strCells, strGivens, history, 1), true},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.szName);
        CDocSuDoKu loaded;
        CRecordingView loadedView(loaded);
        // Leftovers that a load must replace.
        loaded.m_bConfigure = true;
        loaded.m_board.m_aAux[3] = 99;
        loaded.m_board.m_abEnabled[4][2] = false;
        for (CMove& m : loaded.m_aHistory) m.m_nKind = MOVE_ENABLE;

        ASSERT_TRUE(loaded.LoadBytes(c.bytes));
        EXPECT_EQ(CellsText(loaded.m_board), strCells);
        EXPECT_EQ(GivensOf(loaded.m_board), strGivens);
        EXPECT_EQ(testing_support::TextOf(loaded.m_board.m_aSolution), EASY_SOLUTION);
        EXPECT_FALSE(loaded.m_bConfigure);
        EXPECT_EQ(loaded.m_nHistoryPos, 1);
        EXPECT_EQ(loaded.m_nHistoryCount, 3);
        for (int k = 0; k < 3; ++k) {
            CMove expected = history[k];
            expected.m_nKind = MOVE_DIGIT;
            EXPECT_EQ(loaded.m_aHistory[k], expected);
        }
        EXPECT_EQ(loaded.m_board.m_aAux[3], c.bCandidatesStored ? 3 : 0);
        EXPECT_TRUE(loaded.m_board.m_abEnabled[4][2]);
        EXPECT_EQ(loaded.m_board.m_abEnabled[10][5], !c.bCandidatesStored);
        EXPECT_EQ(loaded.GetProperty(3), " Rating: 1 ");
        EXPECT_EQ(loadedView.hints, std::vector<int>{HINT_PUZZLE_LOADED});
    }
}

TEST_F(SudFileTest, Level1FileWithAnEmptyFirstCellBeginsWithZeros) {
    std::string strCells = "." + EASY_SOLUTION.substr(1);
    std::vector<uint8_t> bytes = Level1File(strCells, std::string(81, '.'), false, {}, 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>(4, 0)));
    ASSERT_EQ(bytes.size(), 81u * 5 + 8);
    ASSERT_TRUE(doc.LoadBytes(bytes));
    EXPECT_EQ(CellsText(doc.m_board), strCells);
}

TEST_F(SudFileTest, SaveAndLoadKeepTheGame) {
    PlayPuzzle(doc, RATED_4);
    doc.SetDigit(0, 0, 7);
    doc.SetDigit(0, 1, 6);
    doc.SetDigit(0, 4, 2);
    doc.SetCandidate(8, 8, 1, false);
    doc.OnEditUndo();
    doc.OnEditUndo();  // two undo moves, two redo moves
    doc.m_bConfigure = true;  // saved in configure mode, loads in play mode
    std::string strError;
    ASSERT_TRUE(doc.SaveFile("round.sud", strError)) << strError;

    CDocSuDoKu loaded;
    ASSERT_EQ(loaded.LoadFile("round.sud", strError), CDocSuDoKu::LoadResult::Loaded);
    EXPECT_EQ(loaded.StoreBytes(), doc.StoreBytes());
    EXPECT_FALSE(loaded.m_bConfigure);
    EXPECT_EQ(testing_support::TextOf(loaded.m_board.m_aSolution), RATED_4_SOLUTION);
    EXPECT_EQ(loaded.GetPathName(), "round.sud");
    EXPECT_FALSE(loaded.IsModified());
    int nUndos = 0, nRedos = 0;
    for (; loaded.CanUndo(); ++nUndos) loaded.OnEditUndo();
    for (int k = 0; k < nUndos; ++k) loaded.OnEditRedo();
    for (; loaded.CanRedo(); ++nRedos) loaded.OnEditRedo();
    EXPECT_EQ(nUndos, 2);
    EXPECT_EQ(nRedos, 2);
}

TEST_F(SudFileTest, AGivenWithoutADigitTakesItsSolutionDigit) {
    // "Remove..." of an empty cell saves a given whose digit is 0.
    std::string strCells = EASY;
    for (char& ch : strCells)
        if (ch == '0') ch = '.';
    std::string strGivens = GivensOf(EASY);
    strGivens[2] = 'G';
    ASSERT_TRUE(doc.LoadBytes(Level2File(11, strCells, strGivens, {}, 0)));
    EXPECT_TRUE(doc.m_board.m_abGiven[2]);
    EXPECT_EQ(doc.m_board.m_aCells[2], 4);
    EXPECT_EQ(doc.GetProperty(1), " 31 visible cells");
    // The board counts as solved once the player fills the rest.
    for (int i = 0; i < 81; ++i)
        if (strCells[i] == '.' && i != 2) doc.SetDigit(i / 9, i % 9, EASY_SOLUTION[i] - '0');
    EXPECT_EQ(fakes.sound.Waves(), std::vector<int>{platform::WAVE_SOLVED});

    // Without a solution there is no digit to show: the cell loads empty and not given.
    std::string strNone = NO_SOLUTION;
    for (char& ch : strNone)
        if (ch == '0') ch = '.';
    std::string strNoneGivens = GivensOf(NO_SOLUTION);
    strNoneGivens[40] = 'G';
    ASSERT_TRUE(doc.LoadBytes(Level2File(11, strNone, strNoneGivens, {}, 0)));
    EXPECT_FALSE(doc.m_board.m_abGiven[40]);
    EXPECT_EQ(doc.m_board.m_aCells[40], 0);
}

// A valid file with three history entries, and ways to spoil it.
std::vector<uint8_t> ValidFile() {
    std::string strCells = EASY;
    for (char& ch : strCells)
        if (ch == '0') ch = '.';
    return Level2File(11, strCells, GivensOf(EASY), {{0, 2, 0, 0}, {1, 1, 7, 0}, {8, 8, 9, 0}}, 2);
}

std::vector<uint8_t> WithInt(std::vector<uint8_t> bytes, size_t nOffset, int32_t n) {
    for (int i = 0; i < 4; ++i) bytes[nOffset + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
    return bytes;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t nSize) {
    bytes.resize(nSize);
    return bytes;
}

TEST_F(SudFileTest, RejectedFilesLeaveEverythingAsItWas) {
    const std::vector<uint8_t> valid = ValidFile();
    const size_t HISTORY = 1470;  // first history entry
    struct Case {
        const char* szName;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"three bytes", Cut(valid, 3)},
        {"marker only", Cut(valid, 4)},
        {"cut in the cells", Cut(valid, 700)},
        {"cut before the position", Cut(valid, 1462)},
        {"cut before the count", Cut(valid, 1466)},
        {"cut in the history", Cut(valid, valid.size() - 1)},
        {"level 1 cut short", Cut(Level1File(EASY, GivensOf(EASY), false, {}, 0), 81 * 5 + 7)},
        {"digit 10", WithInt(valid, 4 + 5 * 18, 10)},
        {"digit -1", WithInt(valid, 4 + 80 * 18, -1)},
        {"negative first value", WithInt(valid, 0, -1)},
        {"count 1001", WithInt(valid, 1466, 1001)},
        {"count -1", WithInt(valid, 1466, -1)},
        {"position -1", WithInt(valid, 1462, -1)},
        {"position above the count", WithInt(valid, 1462, 4)},
        {"row 9", WithInt(valid, HISTORY + 12, 9)},
        {"column -1", WithInt(valid, HISTORY + 12 + 4, -1)},
        {"value 10", WithInt(valid, HISTORY + 24 + 8, 10)},
    };
    PlayPuzzle(doc, RATED_4);
    doc.SetDigit(0, 0, 7);
    doc.SetCandidate(0, 1, 2, false);
    doc.SetPathName("old.sud");
    view.hints.clear();
    DocSnapshot before = Snapshot(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_FALSE(doc.LoadBytes(c.bytes));
        ExpectSame(before, Snapshot(doc));

        WriteBytes("bad.sud", c.bytes);
        std::string strError;
        EXPECT_EQ(doc.LoadFile("bad.sud", strError), CDocSuDoKu::LoadResult::BadFormat);
        EXPECT_EQ(strError, "Unexpected file format.");
        fakes.messageBox.shown.clear();
        EXPECT_FALSE(doc.OnOpenDocument("bad.sud"));
        EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"Unexpected file format."});
        ExpectSame(before, Snapshot(doc));
        EXPECT_TRUE(view.hints.empty());
    }
    EXPECT_TRUE(g_bFirstNewDocument);
}

TEST_F(SudFileTest, EdgesOfTheValidRangesLoad) {
    const std::vector<uint8_t> valid = ValidFile();
    std::vector<uint8_t> withTail = valid;
    withTail.insert(withTail.end(), {1, 2, 3});
    EXPECT_TRUE(doc.LoadBytes(withTail));  // extra bytes are ignored
    EXPECT_TRUE(doc.LoadBytes(WithInt(valid, 1462, 3)));
    EXPECT_EQ(doc.m_nHistoryPos, 3);
    EXPECT_TRUE(doc.LoadBytes(WithInt(valid, 1462, 0)));

    CBytes full;
    full.bytes = Cut(valid, 1466);
    full.Int(HISTORY_SIZE);
    for (int k = 0; k < HISTORY_SIZE; ++k) full.Int(k % 9).Int(8).Int(9);
    ASSERT_TRUE(doc.LoadBytes(full.bytes));
    EXPECT_EQ(doc.m_nHistoryCount, HISTORY_SIZE);
    EXPECT_EQ(doc.m_nHistoryPos, 2);
}

TEST_F(SudFileTest, EmptyFileIsRefusedAndTakesNoName) {
    PlayPuzzle(doc, EASY);
    doc.SetDigit(0, 2, 4);
    doc.SetPathName("old.sud");
    view.hints.clear();
    DocSnapshot before = Snapshot(doc);
    WriteBytes("empty.sud", {});
    std::string strError;
    EXPECT_EQ(doc.LoadFile("empty.sud", strError), CDocSuDoKu::LoadResult::BadFormat);
    EXPECT_EQ(strError, "Unexpected file format.");
    EXPECT_FALSE(doc.OnOpenDocument("empty.sud"));
    EXPECT_EQ(fakes.messageBox.Texts(), std::vector<std::string>{"Unexpected file format."});
    ExpectSame(before, Snapshot(doc));
    EXPECT_EQ(doc.GetPathName(), "old.sud");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(view.hints.empty());
    EXPECT_TRUE(g_bFirstNewDocument);
}

TEST_F(SudFileTest, UnreadableFileIsReportedByName) {
    DocSnapshot before = Snapshot(doc);
    std::string strError;
    EXPECT_EQ(doc.LoadFile("missing.sud", strError), CDocSuDoKu::LoadResult::ReadError);
    EXPECT_FALSE(strError.empty());
    EXPECT_FALSE(doc.OnOpenDocument("missing.sud"));
    ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
    EXPECT_NE(fakes.messageBox.shown[0].strText.find("missing.sud"), std::string::npos);
    ExpectSame(before, Snapshot(doc));
}

TEST_F(SudFileTest, FailedSaveKeepsTheOldFile) {
    using Op = platform::fakes::CFailingFiles::Op;
    struct Case {
        const char* szName;
        Op op;
    } cases[] = {
        {"no room for a new file", Op::Create}, {"disk full while writing", Op::Write},
        {"flush fails", Op::Flush},             {"close fails", Op::Close},
        {"rename fails", Op::Rename},
    };
    PlayPuzzle(doc, EASY);
    std::string strError;
    ASSERT_TRUE(doc.SaveFile("game.sud", strError));
    const std::vector<uint8_t> old = ReadBytes("game.sud");
    doc.SetDigit(0, 2, 4);
    DocSnapshot before = Snapshot(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        platform::fakes::CFailingFiles failing;
        failing.failOp = c.op;
        failing.nPartialBytes = 100;
        strError.clear();
        EXPECT_FALSE(doc.SaveFile("game.sud", strError));
        EXPECT_EQ(failing.nFailures, 1);
        EXPECT_EQ(strError, "No space left on device");
        EXPECT_EQ(ReadBytes("game.sud"), old);
        ExpectSame(before, Snapshot(doc));
        EXPECT_TRUE(doc.IsModified());
        fakes.messageBox.shown.clear();
        failing.nSucceedFirst = 0;
        EXPECT_FALSE(doc.OnSaveDocument("game.sud"));
        ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
        EXPECT_NE(fakes.messageBox.shown[0].strText.find("No space left on device"), std::string::npos);
        // Nothing is left beside the file.
        int nFiles = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path())) nFiles += entry.is_regular_file();
        EXPECT_EQ(nFiles, 1);
    }
}

TEST_F(SudFileTest, SaveKeepsPermissionsAndFollowsLinks) {
    PlayPuzzle(doc, EASY);
    std::string strError;
    ASSERT_TRUE(doc.SaveFile("target.sud", strError));
    fs::permissions("target.sud", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directory("links");
    fs::create_symlink("../target.sud", "links/link.sud");
    doc.SetDigit(0, 2, 4);
    ASSERT_TRUE(doc.SaveFile("links/link.sud", strError)) << strError;
    EXPECT_TRUE(fs::is_symlink("links/link.sud"));
    EXPECT_EQ(ReadBytes("target.sud"), doc.StoreBytes());
    EXPECT_EQ(fs::status("target.sud").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(doc.GetPathName(), "links/link.sud");

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("fresh.sud", "dangling.sud");
    ASSERT_TRUE(doc.SaveFile("dangling.sud", strError)) << strError;
    EXPECT_TRUE(fs::is_symlink("dangling.sud"));
    EXPECT_EQ(ReadBytes("fresh.sud"), doc.StoreBytes());
}

TEST_F(SudFileTest, ReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    PlayPuzzle(doc, EASY);
    std::string strError;
    ASSERT_TRUE(doc.SaveFile("locked.sud", strError));
    const std::vector<uint8_t> old = ReadBytes("locked.sud");
    fs::permissions("locked.sud", fs::perms::owner_read);
    doc.SetDigit(0, 2, 4);
    EXPECT_FALSE(doc.SaveFile("locked.sud", strError));
    EXPECT_EQ(ReadBytes("locked.sud"), old);
    EXPECT_TRUE(doc.IsModified());
}

// Arbitrary bytes never crash the loader, and what it accepts keeps the history in bounds.
TEST_F(SudFileTest, SurvivesArbitraryBytes) {
    std::mt19937 random(12345);
    // A nearly full base grid keeps any search after a lucky mutation short.
    std::string strBase = EASY_SOLUTION;
    for (int i = 0; i < 81; i += 7) strBase[i] = '.';
    std::string strGivens(81, 'G');
    std::vector<uint8_t> base = Level2File(11, strBase, strGivens, {{0, 0, 5, 0}, {0, 7, 1, 0}}, 1);
    int nAccepted = 0;
    for (int n = 0; n < 3000; ++n) {
        std::vector<uint8_t> bytes;
        if (n % 2 == 0) {
            bytes.resize(random() % 1600);
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
            if (n % 4 == 0 && bytes.size() >= 4) bytes[0] = static_cast<uint8_t>(random() % 13), bytes[1] = bytes[2] = bytes[3] = 0;
        } else {
            bytes = base;
            for (int k = 0; k < 1 + static_cast<int>(random() % 4); ++k)
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
            if (random() % 3 == 0) bytes.resize(random() % bytes.size());
        }
        CDocSuDoKu loaded;
        if (!loaded.LoadBytes(bytes)) continue;
        ++nAccepted;
        ASSERT_GE(loaded.m_nHistoryPos, 0);
        ASSERT_LE(loaded.m_nHistoryPos, loaded.m_nHistoryCount);
        ASSERT_LE(loaded.m_nHistoryCount, HISTORY_SIZE);
        for (int i = 0; i < 81; ++i) ASSERT_TRUE(loaded.m_board.m_aCells[i] >= 0 && loaded.m_board.m_aCells[i] <= 9);
        while (loaded.CanUndo()) loaded.OnEditUndo();
        while (loaded.CanRedo()) loaded.OnEditRedo();
    }
    EXPECT_GT(nAccepted, 0);
}

}  // namespace
