// numora-cli generate, batch and key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CliResult;
using test_support::Lines;
using test_support::ReadFile;
using test_support::RunCli;
namespace fs = std::filesystem;

// Checks the commands that make puzzles and the one that turns them into keys. Lines are first
// tested for their form by small parsers, then for their content: against the engine called in
// this process with the same seed, against other commands of the program, or against a second run.
// Because output depends on the seed and not on the thread count, whole outputs and files can be
// compared byte for byte.
const char* const CLASSIC =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// One group for each box, starting with a mask of its given cells in which the top-left cell is
// 256 and the bottom-right is 1. The first box of CLASSIC is 53., 6.., .98, which gives 256 + 128
// + 32 + 2 + 1 = 419.
const char* const CLASSIC_KEY =
    ":419.888.1107.294:184.1113.291.561:2.1536.567.930:292.1426.708.1199:170.1262.1420.1551"
    ":73.705.1301.1423:128.1600.449.564:58.891.698.448:395.446.1058.269";

bool IsNumber(const std::string& str) {
    // The test for empty is needed: a search in an empty string finds no wrong character, so it
    // would pass as a number.
    return !str.empty() && str.find_first_not_of("0123456789") == std::string::npos;
}

// "<81 cells of 1-9 or .> <rating 1..7> <score>", cut into its three fields.
bool ParsePuzzleLine(const std::string& strLine, std::string astrFields[3]) {
    // Cells take positions 0 to 80, the rating 82 and the score 84 onwards, with spaces at 81 and
    // 83. A length of 86 therefore asks for a score of at least two digits, as in "1 51". The
    // length must be checked before the positions are read.
    if (strLine.size() < 86 || strLine[81] != ' ' || strLine[83] != ' ') return false;
    astrFields[0] = strLine.substr(0, 81);
    astrFields[1] = strLine.substr(82, 1);
    astrFields[2] = strLine.substr(84);
    return astrFields[0].find_first_not_of("123456789.") == std::string::npos &&
           astrFields[1] >= "1" && astrFields[1] <= "7" && IsNumber(astrFields[2]);
}

// "<score> " and nine groups ":<mask>.<row>.<row>.<row>".
bool IsBatchLine(const std::string& strLine) {
    size_t nSpace = strLine.find(' ');
    if (nSpace == std::string::npos || !IsNumber(strLine.substr(0, nSpace))) return false;
    std::string strKey = strLine.substr(nSpace + 1);
    int nGroups = 0;
    // Each turn starts on a colon and handles one group. In CLASSIC_KEY the first colon is at 0
    // and the next at 17, so the group is the 16 characters "419.888.1107.294", and the next turn
    // starts at 17.
    for (size_t nStart = 0; nStart < strKey.size(); ++nGroups) {
        if (strKey[nStart] != ':') return false;
        size_t nEnd = strKey.find(':', nStart + 1);
        // The last group has no colon after it and runs to the end of the key.
        if (nEnd == std::string::npos) nEnd = strKey.size();
        std::string strGroup = strKey.substr(nStart + 1, nEnd - nStart - 1);
        int nDots = 0;
        size_t nPart = 0;
        // Checks the number in front of each dot and leaves nPart at the start of what follows the
        // last one.
        for (size_t nDot; (nDot = strGroup.find('.', nPart)) != std::string::npos; nPart = nDot + 1) {
            if (!IsNumber(strGroup.substr(nPart, nDot - nPart))) return false;
            ++nDots;
        }
        // Three dots make four numbers; the loop has checked the first three, and this checks the
        // fourth. An empty one, as in "419..1107.294", is refused by IsNumber.
        if (nDots != 3 || !IsNumber(strGroup.substr(nPart))) return false;
        nStart = nEnd;
    }
    return nGroups == 9;
}

std::string FileName(int i) { return "file" + std::to_string(i) + ".txt"; }

TEST(GenerateCommand, SecondsZeroPrintsTheGeneratorsPuzzlesForTheSeed) {
    CliResult result = RunCli({"generate", "--seconds", "0", "--count", "4", "--seed", "77"});
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::vector<std::string> aLines = Lines(result.strOut);
    ASSERT_EQ(aLines.size(), 4u);

    // The same puzzles as Generate and Rate give from that seed, one after another.
    engine::Srand(77);
    for (const std::string& strLine : aLines) {
        std::string match[3];
        ASSERT_TRUE(ParsePuzzleLine(strLine, match)) << strLine;
        CBoard board;
        // Seeded once before the loop, the generator goes on from where the last puzzle left it.
        // The boards must therefore be made in the order of the lines; seeding inside the loop
        // would give the first puzzle each time.
        board.Generate(false);
        int nScore = 0;
        int nRating = board.Rate(&nScore);
        // Only given cells get their digit, taken from the solution; the others stay dots as in
        // the program's output.
        std::string strPuzzle(81, '.');
        for (int i = 0; i < 81; ++i)
            if (board.m_abGiven[i]) strPuzzle[i] = static_cast<char>('0' + board.m_aSolution[i]);
        EXPECT_EQ(match[0], strPuzzle);
        EXPECT_EQ(match[1], std::to_string(nRating));
        EXPECT_EQ(match[2], std::to_string(nScore));
    }
    // A second process with the same seed prints the same text.
    EXPECT_EQ(RunCli({"generate", "--seconds", "0", "--count", "4", "--seed", "77"}).strOut,
              result.strOut);
}

TEST(GenerateCommand, SymmetricPuzzlesAreUniqueAndSymmetric) {
    CliResult result =
        RunCli({"generate", "--seconds", "0", "--count", "5", "--symmetric", "--seed", "3"});
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::string strPuzzles;
    for (const std::string& strLine : Lines(result.strOut)) {
        std::string astrFields[3];
        ASSERT_TRUE(ParsePuzzleLine(strLine, astrFields)) << strLine;
        std::string strPuzzle = strLine.substr(0, 81);
        // Cells i and 80 - i lie opposite each other through the centre: cell 1 (row 0, column 1)
        // pairs with cell 79 (row 8, column 7). Both must be given or both empty; their digits may
        // differ.
        for (int i = 0; i < 81; ++i) EXPECT_EQ(strPuzzle[i] == '.', strPuzzle[80 - i] == '.');
        strPuzzles += strPuzzle + "\n";
    }
    // The puzzles go back through count in one run, one answer line for each, and every one must
    // have exactly one solution.
    CliResult count = RunCli({"count"}, strPuzzles);
    EXPECT_EQ(count.strOut, "1\n1\n1\n1\n1\n");
}

// A one-second creation run keeps a puzzle within the wanted rating (rating 1 and 2 puzzles are
// common enough that a second always finds one).
TEST(GenerateCommand, CreationRunKeepsThePuzzleWithinTheRating) {
    CliResult result = RunCli({"generate", "--seconds", "1", "--rating", "2", "--seed", "12"});
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    std::string match[3];
    ASSERT_EQ(Lines(result.strOut).size(), 1u) << result.strOut;
    ASSERT_TRUE(ParsePuzzleLine(Lines(result.strOut)[0], match)) << result.strOut;
    // The wanted rating is an upper limit, so a puzzle rated 1 is as good as one rated 2.
    EXPECT_LE(std::stoi(match[1]), 2);
    // The rating and score printed with the puzzle must be those that rate works out from its
    // cells alone.
    CliResult rate = RunCli({"rate"}, match[0] + "\n");
    EXPECT_EQ(rate.strOut, match[1] + " " + match[2] + "\n");
}

TEST(GenerateCommand, BadOptionsAreRefusedWithStatus2) {
    // 4294967296 is 2^32, one more than a 32-bit unsigned seed can hold. The last row has a value
    // given to a switch, an option without its value and a word that is no option.
    const std::vector<std::vector<std::string>> aCases = {
        {"--rating", "9"},   {"--rating", "0"},    {"--rating", "x"},   {"--seconds", "-1"},
        {"--count", "-1"},   {"--count", "0"},     {"--seed", "-1"},    {"--seed", "4294967296"},
        {"--colour", "red"}, {"--symmetric=yes"},  {"--rating"},        {"stray"},
    };
    for (const auto& aArgs : aCases) {
        std::vector<std::string> aCommand = {"generate"};
        aCommand.insert(aCommand.end(), aArgs.begin(), aArgs.end());
        CliResult result = RunCli(aCommand);
        EXPECT_EQ(result.nStatus, 2) << aArgs[0];
        EXPECT_EQ(result.strOut, "") << aArgs[0];
        EXPECT_NE(result.strErr.find("numora-cli: "), std::string::npos) << aArgs[0];
    }
}

TEST(BatchCommand, WritesTenFilesOfSortedKeyedLinesTheSameForASeed) {
    test_support::CTempDir first, second;
    CliResult result = RunCli(
        {"batch", "--puzzles", "60", "--threads", "2", "--seed", "9", "--dir", first.Str()});
    ASSERT_EQ(result.nStatus, 0) << result.strErr;
    // Not a terminal: no progress bar, one summary line.
    EXPECT_EQ(result.strOut, "");
    EXPECT_EQ(std::count(result.strErr.begin(), result.strErr.end(), '\n'), 1) << result.strErr;
    EXPECT_EQ(result.strErr.find('\r'), std::string::npos);
    EXPECT_NE(result.strErr.find("60 puzzles"), std::string::npos) << result.strErr;

    size_t nLines = 0;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(fs::exists(first.Path() / FileName(i)));
        std::vector<std::string> aLines = Lines(ReadFile(first.Path() / FileName(i)));
        // Larger than the scores expected, so the first line of a file passes. It is set anew for
        // each file, as the order holds within a file only.
        int nPrevious = 1 << 30;
        for (const std::string& strLine : aLines) {
            ASSERT_TRUE(IsBatchLine(strLine)) << strLine;
            // std::stoi stops at the space behind the score, so the key does not disturb it.
            int nScore = std::stoi(strLine);
            // Scores go from high to low, and equal ones may follow each other.
            EXPECT_LE(nScore, nPrevious);
            nPrevious = nScore;
        }
        // Files 0, 8 and 9 must exist but stay empty, so all 60 lines lie in files 1 to 7.
        if (i == 0 || i >= 8) {
            EXPECT_TRUE(aLines.empty()) << FileName(i);
        }
        nLines += aLines.size();
    }
    EXPECT_EQ(nLines, 60u);

    // Another run with the seed, on one thread: the same bytes.
    ASSERT_EQ(RunCli({"batch", "--puzzles", "60", "--threads", "1", "--seed", "9", "--dir",
                      second.Str()}).nStatus,
              0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ReadFile(first.Path() / FileName(i)), ReadFile(second.Path() / FileName(i)));
}

TEST(BatchCommand, BadOptionsAndFoldersAreRefusedBeforeAnythingIsWritten) {
    test_support::CTempDir dir;
    fs::path file = dir.Path() / "plain";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // first run.
    std::ofstream(file) << "x";
    const std::vector<std::vector<std::string>> aCases = {
        {"--threads", "0"},
        {"--puzzles", "-5"},
        {"--puzzles", "0"},
        {"--dir", (dir.Path() / "missing").string()},
        {"--dir", file.string()},
        {"--dir", "/proc"},
        {"--dir", ""},
    };
    for (const auto& aArgs : aCases) {
        // The case's options come after a valid --puzzles 5, so the two --puzzles cases pass that
        // option twice, the bad value last.
        std::vector<std::string> aCommand = {"batch", "--puzzles", "5"};
        aCommand.insert(aCommand.end(), aArgs.begin(), aArgs.end());
        CliResult result = RunCli(aCommand);
        EXPECT_EQ(result.nStatus, 2) << aArgs[0] << " " << aArgs[1];
        EXPECT_NE(result.strErr.find("numora-cli: "), std::string::npos) << result.strErr;
    }
    // Nothing landed anywhere: the folder still holds only the plain file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(BatchCommand, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    test_support::CTempDir dir;
    // A folder that already has the file's name makes opening it for writing fail, whatever rights
    // the user has.
    fs::create_directory(dir.Path() / FileName(5));
    CliResult result =
        RunCli({"batch", "--puzzles", "10", "--threads", "1", "--seed", "1", "--dir", dir.Str()});
    // A failed write gives status 1, unlike the 2 for options refused before the work starts.
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_NE(result.strErr.find("cannot write '" + (dir.Path() / FileName(5)).string() + "'"),
              std::string::npos)
        << result.strErr;
    EXPECT_NE(result.strErr.find("9 of 10 files"), std::string::npos) << result.strErr;
    for (int i = 0; i < 10; ++i)
        if (i != 5) {
            EXPECT_TRUE(fs::is_regular_file(dir.Path() / FileName(i))) << i;
        }
}

// Givens that repeat a digit in a row, column or box mostly have no completion; the answer must
// come at once.
TEST(KeyCommand, KeysUniquePuzzlesAndNamesTheOthers) {
    std::string strBlockedCell = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');
    // The repeated 5s stand in one row (cells 0 and 1), in one column (0 and 9) and in one box (0
    // and 10). The short "123" gets a message but no output line, so seven input lines give six
    // answers.
    std::string strInput = std::string(CLASSIC) + "\n" + std::string(81, '.') + "\n" +
                           "55" + std::string(79, '.') + "\n" + "123\n" +
                           "5" + std::string(8, '.') + "5" + std::string(71, '.') + "\n" +
                           "5" + std::string(9, '.') + "5" + std::string(70, '.') + "\n" +
                           strBlockedCell + "\n";
    CliResult result = RunCli({"key"}, strInput);
    EXPECT_EQ(result.nStatus, 1);  // the short line
    EXPECT_EQ(result.strOut, std::string(CLASSIC_KEY) + "\nmultiple\nnone\nnone\nnone\nnone\n");
    EXPECT_NE(result.strErr.find("expected 81 cells"), std::string::npos) << result.strErr;
}

// key answers from the same count as count: a grid whose givens clash but whose empty cells have
// exactly one filling has a key, like a full grid that clashes.
TEST(KeyCommand, AgreesWithCount) {
    const std::string strFull =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    std::string strFullClash = strFull;
    strFullClash[0] = strFull[1];  // two 3s in row 0, column 1's 3 now twice in box 0
    std::string strOneFilling = strFullClash;
    // The last row still holds 34528617, so 9 is the only digit for the hole.
    strOneFilling[80] = '.';
    std::string strTwoHoles = strFullClash;
    // Row 4 now lacks 5 and 3, row 5 lacks 2 and 4, and column 4 lacks 5 and 2. Cell 40 can only
    // be 5, and the other three follow from it.
    for (int nCell : {40, 41, 49, 50}) strTwoHoles[nCell] = '.';
    const std::vector<std::string> aPuzzles = {CLASSIC, strFullClash, strOneFilling, strTwoHoles,
                                               "55" + std::string(79, '.'), std::string(81, '.')};
    std::string strInput;
    for (const std::string& strPuzzle : aPuzzles) strInput += strPuzzle + "\n";
    // A cap of 2 is enough to tell none, one and several apart.
    CliResult count = RunCli({"count", "--cap", "2"}, strInput);
    CliResult key = RunCli({"key"}, strInput);
    ASSERT_EQ(count.nStatus, 0);
    ASSERT_EQ(key.nStatus, 0);
    std::vector<std::string> counts = Lines(count.strOut), keys = Lines(key.strOut);
    // Both commands must answer every puzzle with one line, or the indexes below would compare
    // different puzzles.
    ASSERT_EQ(counts.size(), aPuzzles.size());
    ASSERT_EQ(keys.size(), aPuzzles.size());
    EXPECT_EQ(counts[1], "1");
    EXPECT_EQ(counts[2], "1");
    for (size_t i = 0; i < aPuzzles.size(); ++i) {
        if (counts[i] == "0")
            EXPECT_EQ(keys[i], "none") << i;
        else if (counts[i] == "1")
            EXPECT_EQ(keys[i].substr(0, 1), ":") << i;
        else
            EXPECT_EQ(keys[i], "multiple") << i;
    }
    // The one filling completes the clashing grid as it was: the same solution digits, one given
    // fewer in the last box (its bottom-right cell, the pattern's lowest bit).
    std::string strExpected = keys[1];
    // 511 is the mask of a box with all nine cells given. Every group of the full grid starts with
    // it, so the search runs from the end to reach the ninth.
    size_t nLastBox = strExpected.rfind(":511.");
    ASSERT_NE(nLastBox, std::string::npos);
    // Replaces the colon and the mask, four characters, and leaves the dot and the three row
    // numbers as they are.
    strExpected.replace(nLastBox, 4, ":510");
    EXPECT_EQ(keys[2], strExpected);
}

}  // namespace
