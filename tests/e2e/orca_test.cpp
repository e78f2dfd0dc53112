// The program as a blind player hears it: the screen reader Orca itself, with a speech module
// that speaks nothing (tests/e2e/orca/), on the accessibility bus beside a window manager
// (run_with_orca.sh), the program driven with real keys and Orca's own log read for every line
// it said ("SPEECH OUTPUT: '...'"). Key echo is off, so every line after a key is the program's.
// What Orca said, with the keys between, is kept as spoken.txt beside the screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

std::string Prefix(int nCell) {
    return "Row " + std::to_string(nCell / 9 + 1) + ", column " + std::to_string(nCell % 9 + 1) +
           ": ";
}

bool StartsWith(const std::string& str, const std::string& strStart) {
    return str.rfind(strStart, 0) == 0;
}

// Orca ends a line that has no stop of its own with one.
bool SaysExactly(const std::string& strLine, const std::string& strText) {
    return strLine == strText || strLine == strText + ".";
}

// The text of a "SPEECH OUTPUT: 'text'{voice}" line of the log, nullopt for other lines.
std::optional<std::string> SpokenText(const std::string& strLine) {
    const std::string strMark = "SPEECH OUTPUT: '";
    const size_t nStart = strLine.find(strMark);
    if (nStart == std::string::npos) return std::nullopt;
    const size_t nFrom = nStart + strMark.size();
    size_t nEnd = strLine.rfind("'{");
    if (nEnd == std::string::npos || nEnd < nFrom) nEnd = strLine.rfind("' (say all)");
    if (nEnd == std::string::npos || nEnd < nFrom) nEnd = strLine.rfind('\'');
    if (nEnd == std::string::npos || nEnd < nFrom) return std::nullopt;
    return strLine.substr(nFrom, nEnd - nFrom);
}

// Where the program of that name lies on the PATH ("" when nowhere): a started process is not
// looked up.
std::string OnPath(const std::string& strName) {
    const char* szPath = std::getenv("PATH");
    std::string strPath = szPath ? szPath : "/usr/bin";
    for (size_t nStart = 0; nStart <= strPath.size();) {
        size_t nEnd = strPath.find(':', nStart);
        if (nEnd == std::string::npos) nEnd = strPath.size();
        const std::string strFile = strPath.substr(nStart, nEnd - nStart) + "/" + strName;
        if (nEnd > nStart && access(strFile.c_str(), X_OK) == 0) return strFile;
        nStart = nEnd + 1;
    }
    return std::string();
}

using CMatch = std::function<bool(const std::string&)>;

// The program on a saved game of PUZZLE, then Orca started on it.
class COrcaSession {
public:
    COrcaSession() {
        // The test environment keeps the accessibility bridge off for every GUI test.
        unsetenv("NO_AT_BRIDGE");
        session.UnsetEnvironment("NO_AT_BRIDGE");
    }
    ~COrcaSession() {
        orca.Stop();
        std::ofstream file(session.ShotsFolder() + "/spoken.txt");
        for (const std::string& str : m_astrTranscript) file << str << "\n";
    }

    bool Start() {
        const std::string strOrca = OnPath("orca");
        if (strOrca.empty()) {
            ADD_FAILURE() << "orca is missing: install the Debian package orca "
                             "(bash scripts/install-deps.sh does)";
            return false;
        }
        const std::string strGame = session.Path("orca.sud");
        if (!WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE)))) return false;
        if (!session.Start({strGame})) return false;
        const std::optional<CBoardGeometry> board = session.FindBoard();
        if (!board || !session.MoveAway(*board)) return false;
        // Orca writes into its settings folder: a copy of the test's own.
        namespace fs = std::filesystem;
        const std::string strPrefs = session.Path("orca-settings");
        fs::create_directories(strPrefs);
        for (const char* szFile : {"nullspeech.py", "user-settings.conf"})
            fs::copy_file(std::string(ORCA_FILES_DIR) + "/" + szFile, strPrefs + "/" + szFile);
        for (const char* szFile : {"__init__.py", "orca-customizations.py"})
            std::ofstream(strPrefs + "/" + szFile).flush();
        m_strLog = session.Path("orca.log");
        // Orca's own launcher would refuse to run beside another test's Orca, or kill it: ours
        // runs on the Python its "#!" line names, which has Orca's modules.
        std::string strPython;
        std::getline(std::ifstream(strOrca), strPython);
        strPython = StartsWith(strPython, "#!") ? strPython.substr(2, strPython.find(' ') - 2)
                                                : std::string("/usr/bin/python3");
        if (!orca.Start({strPython, std::string(ORCA_FILES_DIR) + "/start_orca.py",
                         strPrefs, m_strLog},
                        session.Environment(), session.Path("orca-output.log"))) {
            ADD_FAILURE() << "orca did not start";
            return false;
        }
        // Orca greets once it listens.
        if (!WaitSaid([](const std::string&) { return true; }, 60000)) {
            ADD_FAILURE() << "Orca said nothing within a minute of its start";
            return false;
        }
        return true;
    }

    // Keys through xdotool, noted in the transcript.
    bool Keys(const std::vector<std::string>& astrKeys) {
        std::string strNote = "KEYS";
        for (const std::string& str : astrKeys) strNote += " " + str;
        m_astrTranscript.push_back(strNote);
        return session.Keys(astrKeys);
    }
    bool Menu(char cLetter, const std::vector<std::string>& astrKeys) {
        std::string strNote = std::string("MENU alt+") + cLetter;
        for (const std::string& str : astrKeys) strNote += " " + str;
        m_astrTranscript.push_back(strNote);
        return session.Menu(cLetter, astrKeys);
    }

    // The first line Orca says from now on (lines said before and already waited past are not
    // looked at again) that fnMatch accepts, within the time; the lines before it are passed.
    std::optional<std::string> WaitSaid(const CMatch& fnMatch, int nTimeoutMs = 20000) {
        return WaitSaidFrom(m_nSeen, fnMatch, nTimeoutMs);
    }
    // The same from the nFrom-th line said, for lines whose order with others is not fixed.
    std::optional<std::string> WaitSaidFrom(size_t nFrom, const CMatch& fnMatch,
                                            int nTimeoutMs = 20000) {
        std::optional<std::string> found;
        CSession::WaitUntil(
            [&] {
                ReadLog();
                for (; nFrom < m_astrSpoken.size() && !found; ++nFrom)
                    if (fnMatch(m_astrSpoken[nFrom])) found = m_astrSpoken[nFrom];
                return found.has_value();
            },
            nTimeoutMs);
        if (found) m_nSeen = std::max(m_nSeen, nFrom);
        return found;
    }
    // How many lines were said so far.
    size_t Mark() {
        ReadLog();
        return m_astrSpoken.size();
    }
    bool WaitSaidExactly(const std::string& strText) {
        return WaitSaid([&](const std::string& str) { return SaysExactly(str, strText); }).has_value();
    }
    // Everything said so far, for a failure's message.
    std::string Heard() const {
        std::string str;
        for (size_t i = m_nSeen > 12 ? m_nSeen - 12 : 0; i < m_astrSpoken.size(); ++i)
            str += "\n  '" + m_astrSpoken[i] + "'";
        return str;
    }

    CSession session;
    CProcess orca;

private:
    // New whole lines of Orca's log since the last read.
    void ReadLog() {
        std::ifstream file(m_strLog, std::ios::binary);
        if (!file) return;
        file.seekg(static_cast<std::streamoff>(m_nOffset));
        std::string strChunk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size_t nLineStart = 0;
        for (size_t nEnd; (nEnd = strChunk.find('\n', nLineStart)) != std::string::npos;
             nLineStart = nEnd + 1) {
            if (std::optional<std::string> text = SpokenText(strChunk.substr(nLineStart, nEnd - nLineStart))) {
                m_astrSpoken.push_back(*text);
                m_astrTranscript.push_back("  '" + *text + "'");
            }
        }
        m_nOffset += nLineStart;
    }

    std::string m_strLog;
    size_t m_nOffset = 0;
    std::vector<std::string> m_astrSpoken;
    size_t m_nSeen = 0;
    std::vector<std::string> m_astrTranscript;
};

}  // namespace

// One game from the first key to the win, by keys alone, and every answer the program gives
// heard in words: the board at the start, a refusal, a figure, its erasing, Undo and Redo, a
// candidate switched, each of a hint's three presses, Check figures, the pause and going on,
// every square the cursor reaches, and "Solved!".
TEST(EndToEndOrca, AWholeGameByKeysIsHeardFromTheStartToSolved) {
    COrcaSession orca;
    ASSERT_TRUE(orca.Start());
    auto said = [&](const std::string& strText) {
        EXPECT_TRUE(orca.WaitSaidExactly(strText)) << "not said: '" << strText << "'; heard:" << orca.Heard();
    };

    // The start: the board by its name and the property lines, then the cursor's first square.
    ASSERT_TRUE(orca.Keys({"Right"}));
    said("Sudoku board");
    EXPECT_TRUE(orca.WaitSaid([](const std::string& s) {
        return StartsWith(s, "30 visible cells; 1 unique solution; Rating: ");
    })) << orca.Heard();
    said(Prefix(1) + "3, given");
    ASSERT_TRUE(orca.Keys({"Right"}));
    said(Prefix(2) + "empty");

    // A refusal, a figure, its erasing, Undo and Redo.
    const std::string strFigure(1, SOLUTION[2]);
    ASSERT_TRUE(orca.Keys({"5"}));
    said("5 is already in row 1");
    ASSERT_TRUE(orca.Keys({strFigure}));
    said(Prefix(2) + strFigure);
    ASSERT_TRUE(orca.Keys({"BackSpace"}));
    said(Prefix(2) + "empty");
    ASSERT_TRUE(orca.Keys({"ctrl+z"}));
    said("Undone: " + Prefix(2) + strFigure);
    ASSERT_TRUE(orca.Keys({"ctrl+z"}));
    said("Undone: " + Prefix(2) + "empty");
    ASSERT_TRUE(orca.Keys({"ctrl+y"}));
    said("Redone: " + Prefix(2) + strFigure);
    ASSERT_TRUE(orca.Keys({"shift+2"}));
    said("Candidates are hidden: View > Candidates shows them");

    // Hint: the pattern and the conclusion as the status bar shows them, then the step done.
    ASSERT_TRUE(orca.Keys({"ctrl+h"}));
    const std::optional<std::string> pattern = orca.WaitSaid([](const std::string& s) {
        return s.find(" (candidates shown)") != std::string::npos;
    });
    ASSERT_TRUE(pattern) << orca.Heard();
    EXPECT_TRUE(SaysExactly(*pattern, orca.session.LastMessage())) << orca.session.LastMessage();
    ASSERT_TRUE(orca.Keys({"ctrl+h"}));
    ASSERT_TRUE(CSession::WaitUntil([&] { return !SaysExactly(*pattern, orca.session.LastMessage()); }, 10000));
    const std::string strConclusion = orca.session.LastMessage();
    said(strConclusion);
    ASSERT_TRUE(orca.Keys({"ctrl+h"}));
    const std::optional<std::string> done = orca.WaitSaid([](const std::string& s) {
        return StartsWith(s, "Removed: ") ||
               (StartsWith(s, "Row ") && s.find(", candidates") == std::string::npos);
    });
    ASSERT_TRUE(done) << orca.Heard();
    std::string strBoard = PUZZLE;
    strBoard[2] = SOLUTION[2];
    if (StartsWith(*done, "Row ")) {
        // "Row r, column c: d", the solution's figure.
        const int nCell = 9 * (std::atoi(done->c_str() + 4) - 1) +
                          std::atoi(done->c_str() + done->find("column ") + 7) - 1;
        ASSERT_TRUE(nCell >= 0 && nCell < 81) << *done;
        EXPECT_TRUE(SaysExactly(*done, Prefix(nCell) + SOLUTION[nCell])) << *done;
        strBoard[nCell] = SOLUTION[nCell];
    }

    // A candidate switched off and on again on the next empty square, now that they show.
    int nCursor = 2;
    std::string strName;
    do {
        ASSERT_LT(nCursor, 80);
        ASSERT_TRUE(orca.Keys({"Right"}));
        ++nCursor;
        const std::optional<std::string> name = orca.WaitSaid(
            [&](const std::string& s) { return StartsWith(s, Prefix(nCursor)); });
        ASSERT_TRUE(name) << orca.Heard();
        strName = *name;
    } while (strName.find(": empty, candidates ") == std::string::npos);
    if (strName.back() == '.') strName.pop_back();
    // "Row r, column c: empty, candidates 2 4 7": the first one goes.
    const size_t nList = strName.find("candidates ") + 11;
    const char cCandidate = strName[nList];
    const std::string strRest = strName.substr(nList + 1);
    const std::string strWithout = strName.substr(0, nList - 13) +
                                   (strRest.empty() ? ", no candidates" : ", candidates" + strRest);
    ASSERT_TRUE(orca.Keys({std::string("shift+") + cCandidate}));
    said(strWithout);
    ASSERT_TRUE(orca.Keys({std::string("shift+") + cCandidate}));
    said(strName);

    // The cursor's row, column and box in one go each.
    auto unit = [&](const std::string& strUnit, const std::vector<int>& aCells) {
        std::string str = strUnit + ":";
        for (size_t i = 0; i < aCells.size(); ++i)
            str += (i ? ", " : " ") +
                   (strBoard[aCells[i]] == '0' ? std::string("empty") : std::string(1, strBoard[aCells[i]]));
        return str;
    };
    std::vector<int> aRow, aColumn, aBox;
    for (int i = 0; i < 9; ++i) {
        aRow.push_back(nCursor / 9 * 9 + i);
        aColumn.push_back(9 * i + nCursor % 9);
        aBox.push_back(27 * (nCursor / 27) + 3 * (nCursor % 9 / 3) + 9 * (i / 3) + i % 3);
    }
    ASSERT_TRUE(orca.Keys({"ctrl+alt+r"}));
    said(unit("Row " + std::to_string(nCursor / 9 + 1), aRow));
    ASSERT_TRUE(orca.Keys({"ctrl+alt+c"}));
    said(unit("Column " + std::to_string(nCursor % 9 + 1), aColumn));
    ASSERT_TRUE(orca.Keys({"ctrl+alt+b"}));
    said(unit("Box " + std::to_string(nCursor / 27 * 3 + nCursor % 9 / 3 + 1), aBox));

    // Check figures from the menu; the board, when it has the focus back, names the cursor's
    // square. Then the pause and going on.
    const size_t nBeforeMenu = orca.Mark();
    ASSERT_TRUE(orca.Menu('g', {"c"}));
    said("All figures agree with the solution");
    EXPECT_TRUE(orca.WaitSaidFrom(nBeforeMenu, [&](const std::string& s) { return SaysExactly(s, strName); }))
        << "the cursor's square was not named when the menu closed; heard:" << orca.Heard();
    ASSERT_TRUE(orca.Keys({"Pause"}));
    said("Paused: click the board or press a key to go on.");
    ASSERT_TRUE(orca.Keys({"Pause"}));
    said("Going on: " + strName);

    // The rest of the game: Right walks the board as lines of text; each empty square gets the
    // solution's figure, the last one the win.
    int nFilled = 0;
    for (int nStep = 0; nStep < 81 && strBoard.find('0') != std::string::npos; ++nStep) {
        ASSERT_TRUE(orca.Keys({"Right"}));
        nCursor = (nCursor + 1) % 81;
        const std::optional<std::string> name = orca.WaitSaid(
            [&](const std::string& s) { return StartsWith(s, Prefix(nCursor)); });
        ASSERT_TRUE(name) << "the cursor's square was not said; heard:" << orca.Heard();
        if (name->find(": empty") == std::string::npos) continue;
        const std::string strDigit(1, SOLUTION[nCursor]);
        ASSERT_TRUE(orca.Keys({strDigit}));
        said(Prefix(nCursor) + strDigit);
        strBoard[nCursor] = SOLUTION[nCursor];
        ++nFilled;
    }
    EXPECT_EQ(std::string(SOLUTION), strBoard);
    EXPECT_GT(nFilled, 40);
    said("Solved!");
    orca.session.ShotMain("solved-by-ear");
}

// The dialogs as a listener meets them: each read as a dialog with its name, the focus first on
// the control the player wants (New Game: the rating; About: OK, so that Return closes it), and
// the board naming the cursor's square when the focus comes back.
TEST(EndToEndOrca, TheDialogsAreHeardByNameAndGiveTheBoardBackWithItsSquare) {
    COrcaSession orca;
    ASSERT_TRUE(orca.Start());
    auto saidWith = [&](const std::string& strPart) {
        EXPECT_TRUE(orca.WaitSaid([&](const std::string& s) { return s.find(strPart) != std::string::npos; }))
            << "nothing said with '" << strPart << "'; heard:" << orca.Heard();
    };
    const std::string strSquare = Prefix(1) + "3, given";
    ASSERT_TRUE(orca.Keys({"Right"}));
    saidWith(strSquare);

    ASSERT_TRUE(orca.Keys({"ctrl+n"}));
    saidWith("New Game");
    saidWith("combo box");
    ASSERT_TRUE(orca.Keys({"Escape"}));
    saidWith(strSquare);

    ASSERT_TRUE(orca.Menu('h', {"a"}));
    // The dialog's name, then the box's texts (the program's name and version).
    EXPECT_TRUE(orca.WaitSaid([](const std::string& s) {
        return s.find("About the Numora") != std::string::npos && s.find("version IIIc") != std::string::npos;
    })) << orca.Heard();
    EXPECT_TRUE(orca.WaitSaid([](const std::string& s) { return StartsWith(s, "OK"); })) << orca.Heard();
    ASSERT_TRUE(orca.Keys({"Return"}));
    saidWith(strSquare);
    EXPECT_TRUE(CSession::WaitUntil([&] { return !orca.session.WindowTitled("About the Numora"); }, 10000));
}
