// What a screen reader learns of the program, read in the process through ATK (no bus needed):
// the cells' names for every state of a square, the board's role, name and description, the
// cursor's event, the status bar's name and announcements, the toolbar's names.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/frame_main.h"
#include "cells/cell_commands.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "cells/wnd_weblink.h"
#include "document/doc_sudoku.h"
#include "explain/step.h"
#include "harness.h"
#include "platform/wx/accessible.h"
#include "view/cell_names.h"
#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;

namespace {

// The GTK handle of a window is a widget, and ATK hands out its accessible without giving a
// reference away. Callers must therefore not unref the result, nor use it after the window has
// gone.
AtkObject* AccessibleOf(wxWindow* pWindow) {
    return gtk_widget_get_accessible(static_cast<GtkWidget*>(pWindow->GetHandle()));
}

// Records one ATK signal of a window's accessible while it lives.
class CSignalLog {
public:
    // bChildArgument has to match the signal: "active-descendant-changed" passes an accessible
    // object, "announcement" a string. G_CALLBACK casts the type away, so the compiler can't catch
    // a wrong flag, and the callback would then read one pointer type as the other.
    CSignalLog(wxWindow* pWindow, const char* szSignal, bool bChildArgument)
        : m_pAccessible(AccessibleOf(pWindow)) {
        m_nHandler = bChildArgument
                         ? g_signal_connect(m_pAccessible, szSignal, G_CALLBACK(OnChild), this)
                         : g_signal_connect(m_pAccessible, szSignal, G_CALLBACK(OnText), this);
    }
    // The handler holds a plain pointer to this log; left connected, a later signal would write to
    // a dead object. The window must outlive the log, since the accessible is used here once more.
    ~CSignalLog() { g_signal_handler_disconnect(m_pAccessible, m_nHandler); }
    // A copy would disconnect the same handler a second time, while the signals went on filling
    // the first log.
    CSignalLog(const CSignalLog&) = delete;
    CSignalLog& operator=(const CSignalLog&) = delete;

    // The texts announced, or the names of the children made active.
    std::vector<std::string> astr;

private:
    static void OnText(AtkObject*, const char* szText, CSignalLog* pLog) {
        pLog->astr.push_back(szText ? szText : "");
    }
    // The name is read while the signal is being sent, not when the test looks at the log. So the
    // log shows what a reader asking at that moment would get, and a name set too late shows up as
    // a difference.
    static void OnChild(AtkObject*, AtkObject* pChild, CSignalLog* pLog) {
        const char* szName = pChild ? atk_object_get_name(pChild) : nullptr;
        pLog->astr.push_back(szName ? szName : "(no name)");
    }

    AtkObject* m_pAccessible;
    gulong m_nHandler;
};

// Reads the name as it was last set and refreshes nothing. The tests therefore pump after a
// command before they call this.
std::string CellName(int nCell) {
    return platform::AccessibleName(View().m_aShield[nCell]);
}

// A key pressed on the board window.
void Key(int nKeyCode, int nModifiers = wxMOD_NONE) {
    // The event goes straight to the board's handlers and is dealt with before Key returns, so
    // neither focus nor the event queue plays a part. What is put off to idle time still needs a
    // Pump() afterwards.
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = nKeyCode;
    event.SetShiftDown((nModifiers & wxMOD_SHIFT) != 0);
    event.SetEventObject(View().GetCanvas());
    View().GetCanvas()->GetEventHandler()->ProcessEvent(event);
}

// Rows and columns count from 0. The middle of the square is taken to stay clear of its borders,
// and the view's click handler is called directly, without a mouse event.
void ClickCell(int nRow, int nCol) {
    const CRect rc = View().CellRect(nRow, nCol);
    View().OnBoardClick(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
}

// Cells run from 0 to 80 row by row, while the names count from 1: cell 11 gives 11 / 9 + 1 = 2
// and 11 % 9 + 1 = 3, so "Row 2, column 3: ".
std::string Prefix(int nCell) {
    return "Row " + std::to_string(nCell / 9 + 1) + ", column " + std::to_string(nCell % 9 + 1) +
           ": ";
}

// A square of the puzzle as it starts: a given or empty.
std::string Expected(int nCell, char cDigit) {
    return Prefix(nCell) +
           (cDigit == '0' ? std::string("empty") : std::string(1, cDigit) + ", given");
}

// A figure put in as the cell window does before it reports it.
bool EndsWith(const std::string& str, const std::string& strEnd) {
    // The length is compared first: for a shorter str the unsigned subtraction would wrap round
    // and compare() would throw for a position past the end.
    return str.size() >= strEnd.size() && str.compare(str.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

// Sets the digit in the cell first and then reports it to the view. This goes round the key
// handling, which refuses a 5 in row 1 when it is typed, so a test can put a repeated figure on
// the board.
void PutFigure(int nCell, int nDigit) {
    Shield(nCell).m_nDigit = nDigit;
    View().OnCellDigit(CellId(nCell / 9, nCell % 9), nDigit);
}

// The frame handles the event before this returns, so the status bar can be read straight
// afterwards. No real menu opens.
void MenuEvent(wxEventType eType, int nId) {
    wxMenuEvent event(eType, nId);
    event.SetEventObject(&Frame());
    Frame().ProcessWindowEvent(event);
}

}  // namespace

TEST(CellNames, EveryStateOfASquareIsOneMoreWord) {
    auto facts = [](int nRow, int nCol) {
        CCellFacts f;
        f.nRow = nRow;
        f.nCol = nCol;
        return f;
    };
    std::vector<std::pair<CCellFacts, std::string>> aCases;
    CCellFacts f = facts(0, 2);
    f.nFigure = 4;
    aCases.push_back({f, "Row 1, column 3: 4"});
    // From here f is changed step by step between the cases and copied into the list each time.
    // Whatever a case sets stays set for the following ones until facts() starts afresh.
    f = facts(0, 0);
    f.nFigure = 5;
    f.bGiven = true;
    aCases.push_back({f, "Row 1, column 1: 5, given"});
    f = facts(1, 1);
    aCases.push_back({f, "Row 2, column 2: empty"});
    f.bCandidatesShown = true;
    aCases.push_back({f, "Row 2, column 2: empty, no candidates"});
    // The array is indexed by the digit itself, not by digit minus one: entries 2, 4 and 7 are
    // read out as "2 4 7".
    f.abCandidates[2] = f.abCandidates[4] = f.abCandidates[7] = true;
    aCases.push_back({f, "Row 2, column 2: empty, candidates 2 4 7"});
    f.bPressed = true;
    aCases.push_back({f, "Row 2, column 2: empty, candidates 2 4 7, pressed"});
    f = facts(8, 8);
    f.nFigure = 9;
    f.bConflict = true;
    aCases.push_back({f, "Row 9, column 9: 9, conflict"});
    // Check's mark is drawn in the conflicts' red, and says more.
    f.bWrong = true;
    aCases.push_back({f, "Row 9, column 9: 9, wrong"});
    f = facts(3, 6);
    f.bHintMark = true;
    aCases.push_back({f, "Row 4, column 7: empty, hint"});
    // Candidates are listed only where they are shown.
    f.abCandidates[5] = true;
    aCases.push_back({f, "Row 4, column 7: empty, hint"});
    f.bHintMark = false;
    f.bCandidatesShown = true;
    // The text alone is enough for the hint to be named: bHintMark has just been switched off.
    f.strHint = "pattern 5, removes 4";
    aCases.push_back({f, "Row 4, column 7: empty, candidates 5, hint: pattern 5, removes 4"});
    // Hidden outranks everything else: the candidates, the hint and the figure 3 are all set, and
    // none of them may be given away.
    f.bHidden = true;
    f.nFigure = 3;
    aCases.push_back({f, "Row 4, column 7: hidden"});
    for (const auto& [factsOfCase, strName] : aCases) EXPECT_EQ(strName, CellAccessibleName(factsOfCase));
}

TEST(CellNames, AUnitIsItsSquaresInReadingOrder) {
    // The squares keep their default row and column, as the text names the unit and not the places
    // in it. "given" and "pressed" are left out too, which keeps a spoken row short.
    std::vector<CCellFacts> aFacts(3);
    aFacts[0].nFigure = 5;
    aFacts[0].bGiven = true;
    aFacts[2].nFigure = 7;
    aFacts[2].bPressed = true;
    EXPECT_EQ("Row 3: 5, empty, 7", UnitAccessibleText("Row 3", aFacts));
    for (CCellFacts& facts : aFacts) facts.bHidden = true;
    EXPECT_EQ("Box 2: hidden, hidden, hidden", UnitAccessibleText("Box 2", aFacts));
}

TEST(CellNames, TheBoardIsDescribedByItsPropertyLines) {
    // The heading ends in a colon once its blanks are trimmed and is dropped; the other lines are
    // trimmed and joined with "; ".
    EXPECT_EQ("30 visible cells; 1 unique solution; Rating: 1",
              BoardAccessibleDescription(
                  {"Properties:   ", " 30 visible cells", " 1 unique solution", " Rating: 1 "}));
    EXPECT_EQ("Creating puzzle..; puzzle 3 after 2 seconds; ---",
              BoardAccessibleDescription({"Creating puzzle..", " puzzle 3 after 2 seconds", "---"}))
        << "only a heading is left out";
    EXPECT_EQ("", BoardAccessibleDescription({}));
}

TEST(ScreenReader, TheBoardIsATableOfCellsNamedAfterTheirSquares) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Pump();
    wxWindow* pCanvas = View().GetCanvas();
    EXPECT_EQ("table", platform::AccessibleRoleName(pCanvas));
    EXPECT_EQ("Sudoku board", platform::AccessibleName(pCanvas));
    // rfind with start 0 can match at the very beginning or not at all, so this tests a prefix.
    // The figure after "Rating: " is left open.
    EXPECT_EQ(0u, platform::AccessibleDescription(pCanvas)
                      .rfind("30 visible cells; 1 unique solution; Rating: ", 0))
        << platform::AccessibleDescription(pCanvas);
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ("table cell", platform::AccessibleRoleName(View().m_aShield[nCell])) << nCell;
        // A given's window, parked away from the board, speaks for the given.
        EXPECT_EQ(Expected(nCell, g_szPuzzle[nCell]), CellName(nCell));
    }
    EXPECT_EQ("link", platform::AccessibleRoleName(View().m_wndLink));
    EXPECT_EQ((View().m_wndLink->m_strPrefix + View().m_wndLink->m_strLink +
               View().m_wndLink->m_strSuffix).utf8_string(),
              platform::AccessibleName(View().m_wndLink));
}

TEST(ScreenReader, NamesFollowMovesUndoCandidatesAndPresses) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    // The click puts the cursor on cell 2, and the keys that follow act there.
    ClickCell(0, 2);
    Key('4');
    Pump();
    EXPECT_EQ("Row 1, column 3: 4", CellName(2));
    SendCommand(wxID_UNDO);
    Pump();
    EXPECT_EQ("Row 1, column 3: empty", CellName(2));

    SendCommand(ID_VIEW_CANDIDATES);
    Pump();
    EXPECT_EQ("Row 1, column 3: empty, candidates 1 2 4", CellName(2));
    // Shift with a digit switches that candidate of the cursor's cell: 1 2 4 becomes 1 4.
    Key('2', wxMOD_SHIFT);
    Pump();
    EXPECT_EQ("Row 1, column 3: empty, candidates 1 4", CellName(2)) << "switched off";
    {
        // The reached cell is pressed before the reader hears of the move.
        CSignalLog moves(View().GetCanvas(), "active-descendant-changed", true);
        // Shift with an arrow moves the cursor and presses both the cell it leaves and the one it
        // reaches. There is no Pump() before the check, so the new name has to be in place when
        // the signal goes out.
        Key(WXK_RIGHT, wxMOD_SHIFT);
        EXPECT_EQ(std::vector<std::string>{"Row 1, column 4: empty, candidates 2 6, pressed"},
                  moves.astr);
    }
    Pump();
    EXPECT_EQ("Row 1, column 3: empty, candidates 1 4, pressed", CellName(2));
    EXPECT_EQ("Row 1, column 4: empty, candidates 2 6, pressed", CellName(3));
    Key(WXK_ESCAPE);
    Pump();
    EXPECT_EQ("Row 1, column 4: empty, candidates 2 6", CellName(3));
    // The command is a toggle; this second one hides the candidates again.
    SendCommand(ID_VIEW_CANDIDATES);
}

TEST(ScreenReader, NamesTellConflictsChecksHintsAndThePause) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    SendCommand(ID_VIEW_CONFLICTS);
    // A 5 beside the given 5: both repeat.
    PutFigure(2, 5);
    Pump();
    EXPECT_EQ("Row 1, column 3: 5, conflict", CellName(2));
    EXPECT_EQ("Row 1, column 1: 5, given, conflict", CellName(0));
    // With the conflicts switched off again, the next word can come from Check alone.
    SendCommand(ID_VIEW_CONFLICTS);
    SendCommand(ID_GAME_CHECK);
    Pump();
    EXPECT_EQ("Row 1, column 3: 5, wrong", CellName(2));
    // Takes the 5 back, so that the 1 put in next is the one wrong figure on the board.
    SendCommand(wxID_UNDO);

    // A wrong figure: the first press of Hint names its cell.
    PutFigure(2, 1);
    SendCommand(ID_GAME_HINT);
    Pump();
    EXPECT_EQ("Row 1, column 3: 1, hint", CellName(2));
    // With the wrong figure gone, Hint has a step to look for instead of a mistake to point at.
    SendCommand(wxID_UNDO);

    // The first press names the squares of the step's pattern by their part in it, the second
    // also what it concludes there; the third carries it out, and the words go.
    SendCommand(ID_GAME_HINT);
    // The step is searched for while events are being handled, so it can't be read right after the
    // command.
    PumpUntil([] { return !View().IsSearching(); });
    Pump();
    ASSERT_NE(nullptr, View().HintStep());
    // A copy, because the checks below still need the step after the third press has carried it
    // out.
    const explain::CStep step = *View().HintStep();
    // Has to stop the test when it fails: place[0] of an empty list would be out of range.
    ASSERT_FALSE(step.place.empty());
    const explain::CCandidate placed = step.place[0];
    EXPECT_NE(std::string::npos, CellName(placed.nCell).find(", hint: ")) << CellName(placed.nCell);
    SendCommand(ID_GAME_HINT);
    Pump();
    EXPECT_TRUE(EndsWith(CellName(placed.nCell), "places " + std::to_string(placed.nDigit)))
        << CellName(placed.nCell);
    SendCommand(ID_GAME_HINT);
    Pump();
    // A figure placed by a hint is named like a typed one, without "given".
    EXPECT_EQ(Prefix(placed.nCell) + std::to_string(placed.nDigit), CellName(placed.nCell));
    for (int nCell = 0; nCell < 81; ++nCell)
        EXPECT_EQ(std::string::npos, CellName(nCell).find(", hint")) << CellName(nCell);

    SendCommand(ID_GAME_PAUSE);
    Pump();
    ASSERT_TRUE(View().IsPaused());
    for (int nCell = 0; nCell < 81; ++nCell) EXPECT_EQ(Prefix(nCell) + "hidden", CellName(nCell));
    SendCommand(ID_GAME_PAUSE);
    Pump();
    EXPECT_EQ(Expected(0, '5'), CellName(0));
}

TEST(ScreenReader, NamesAreSetOnlyWhenTheyChange) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    Pump();
    int nChanges = 0;
    AtkObject* pCell = AccessibleOf(View().m_aShield[2]);
    // The part after "::" limits the handler to changes of the name. The plus turns the lambda
    // into a plain function pointer, which G_CALLBACK can cast.
    const gulong nHandler = g_signal_connect(pCell, "property-change::accessible-name",
                                             G_CALLBACK(+[](AtkObject*, gpointer, int* pCount) {
                                                 ++*pCount;
                                             }),
                                             &nChanges);
    for (int i = 0; i < 3; ++i) View().UpdateAccessibility();
    EXPECT_EQ(0, nChanges);
    PutFigure(2, 4);
    for (int i = 0; i < 3; ++i) View().UpdateAccessibility();
    EXPECT_EQ(1, nChanges);
    // The handler points at nChanges on this function's stack, so it must go before the function
    // returns.
    g_signal_handler_disconnect(pCell, nHandler);
}

TEST(ScreenReader, AColourMarkIsTheCellsOwnDescription) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CWndShield& shield = Shield(2);
    Pump();
    EXPECT_EQ("", platform::AccessibleDescription(&shield));
    // The colour commands are numbered in a row from CMD_CELL_COLOR_0: plus 2 is red, and plus 0,
    // used below, takes the mark away.
    shield.OnCellMenu(CMD_CELL_COLOR_0 + 2);
    Pump();
    EXPECT_EQ("Color: red", platform::AccessibleDescription(&shield));
    SendCommand(ID_GAME_PAUSE);
    Pump();
    EXPECT_EQ("", platform::AccessibleDescription(&shield)) << "hidden while paused";
    SendCommand(ID_GAME_PAUSE);
    Pump();
    EXPECT_EQ("Color: red", platform::AccessibleDescription(&shield));
    shield.OnCellMenu(CMD_CELL_COLOR_0);
    Pump();
    EXPECT_EQ("", platform::AccessibleDescription(&shield));
}

TEST(ScreenReader, TheCursorsMovesMakeItsCellTheActiveOne) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CSignalLog log(View().GetCanvas(), "active-descendant-changed", true);
    // A click sets the hidden cursor: nothing to tell yet.
    ClickCell(0, 0);
    EXPECT_TRUE(log.astr.empty());
    Key(WXK_RIGHT);
    Key(WXK_DOWN);
    Key(WXK_LEFT);
    // From the first column Left goes on at the end of the row above: cell 9 to cell 8, which is
    // row 1, column 9.
    Key(WXK_LEFT);
    EXPECT_EQ((std::vector<std::string>{"Row 1, column 2: 3, given", "Row 2, column 2: empty",
                                        "Row 2, column 1: 6, given", "Row 1, column 9: empty"}),
              log.astr);
    // Typing a figure leaves the cursor where it is; the name changes instead.
    log.astr.clear();
    Key('8');
    EXPECT_TRUE(log.astr.empty());
}

TEST(ScreenReader, TheStatusBarIsNamedWithItsMessageAndAnnouncesNotices) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    wxStatusBar* pBar = Frame().GetStatusBar();
    // ATK's name of the role; the bus says "status bar".
    EXPECT_EQ("statusbar", platform::AccessibleRoleName(pBar));
    CSignalLog log(pBar, "announcement", false);
    ClickCell(0, 2);
    // Refused because of the given 5 in column 1, so the square stays empty for the 4 typed
    // further down.
    Key('5');
    EXPECT_EQ("5 is already in row 1", platform::AccessibleName(pBar));
    // The same refusal again changes no text and is said again.
    Key('5');
    EXPECT_EQ((std::vector<std::string>{"5 is already in row 1", "5 is already in row 1"}), log.astr);

    // A menu's help shows and goes back unannounced; the text it covered is not said twice.
    log.astr.clear();
    MenuEvent(wxEVT_MENU_OPEN, wxID_ANY);
    MenuEvent(wxEVT_MENU_HIGHLIGHT, wxID_NEW);
    EXPECT_EQ("Create a new document", platform::AccessibleName(pBar));
    MenuEvent(wxEVT_MENU_CLOSE, wxID_ANY);
    EXPECT_EQ("5 is already in row 1", platform::AccessibleName(pBar));
    EXPECT_TRUE(log.astr.empty());

    // "Ready" is the pane at rest: named, not announced.
    Key('4');
    EXPECT_EQ("Ready", platform::AccessibleName(pBar));
    SendCommand(ID_GAME_CHECK);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"All figures agree with the solution"}, log.astr);

    // Every notice takes the same way: Shift+digit with candidates hidden, the pause.
    log.astr.clear();
    Key('1', wxMOD_SHIFT);
    SendCommand(ID_GAME_PAUSE);
    Pump();
    EXPECT_EQ((std::vector<std::string>{"Candidates are hidden: View > Candidates shows them",
                                        "Paused: click the board or press a key to go on."}),
              log.astr);
    SendCommand(ID_GAME_PAUSE);
}

// What Orca 43 speaks: the texts also become the names of notification windows inside the
// status bar, in turn, so that one said right after another does not take its name away.
std::vector<std::string> NoticeNames() {
    // The order of the windows is not the order in which the texts were said, so the caller sorts
    // before it compares.
    std::vector<std::string> astr;
    for (wxWindow* pChild : Frame().GetStatusBar()->GetChildren())
        if (platform::AccessibleRoleName(pChild) == "notification")
            astr.push_back(platform::AccessibleName(pChild));
    return astr;
}

TEST(ScreenReader, MovesUndoRedoTheUnitKeysAndGoingOnAreSpoken) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    CSignalLog log(View().GetCanvas(), "announcement", false);
    ClickCell(0, 2);
    // The solution's characters are digits and serve as key codes too. Backspace then empties the
    // square; Undo brings the figure back and Redo empties it again.
    Key(g_szSolution[2]);
    Key(WXK_BACK);
    SendCommand(wxID_UNDO);
    SendCommand(ID_EDIT_REDO);
    SendCommand(ID_VIEW_CANDIDATES);
    Key('2', wxMOD_SHIFT);
    SendCommand(ID_VIEW_CANDIDATES);
    for (int nId : {ID_SPEAK_ROW, ID_SPEAK_COLUMN, ID_SPEAK_BOX}) SendCommand(nId);
    SendCommand(ID_GAME_PAUSE);
    // Any key ends the pause, and what is then said names the cursor's square.
    Key('x');
    const std::string strFour = std::string("Row 1, column 3: ") + g_szSolution[2];
    EXPECT_EQ((std::vector<std::string>{
                  strFour, "Row 1, column 3: empty", "Undone: " + strFour,
                  "Redone: Row 1, column 3: empty", "Row 1, column 3: empty, candidates 1 4",
                  "Row 1: 5, 3, empty, empty, 7, empty, empty, empty, empty",
                  "Column 3: empty, empty, 8, empty, empty, empty, empty, empty, empty",
                  "Box 1: 5, 3, empty, 6, empty, empty, empty, 9, 8",
                  "Going on: Row 1, column 3: empty"}),
              log.astr);
    // The last four texts said, one in each notification window.
    std::vector<std::string> astrNotices = NoticeNames();
    std::sort(astrNotices.begin(), astrNotices.end());
    // The log holds the board's announcements; the pause was announced by the status bar, between
    // "Box 1" and "Going on". The last four texts are thus these three and the pause's, added by
    // hand.
    std::vector<std::string> astrLast(log.astr.end() - 3, log.astr.end());
    astrLast.push_back("Paused: click the board or press a key to go on.");
    std::sort(astrLast.begin(), astrLast.end());
    EXPECT_EQ(astrLast, astrNotices);
}

TEST(ScreenReader, EveryToolbarButtonHasAName) {
    const std::vector<std::pair<int, std::string>> aNames = {
        {wxID_NEW, "New"},
        {wxID_OPEN, "Open"},
        {wxID_SAVE, "Save"},
        {wxID_PRINT, "Print"},
        {wxID_UNDO, "Undo"},
        {ID_EDIT_REDO, "Redo"},
        {ID_CONFIGURE, "configurate"},
        {ID_GAME_PLAY, "play mode"},
        {ID_GAME_AUTO, "Auto fill singles"},
        {ID_VIEW_CANDIDATES, "Pencil candidates"},
        {ID_VIEW_RED_LINES, "Red lines"},
        {ID_SCHEME_BLUE, "Color scheme blue"},
        {ID_SCHEME_PINK, "Color scheme pink"},
        {ID_SCHEME_3X3W, "Color scheme 3x3w"},
        {ID_VIEW_EYE_CATCHER, "Eye catcher"},
    };
    wxToolBar* pBar = Frame().GetToolBar();
    ASSERT_NE(nullptr, pBar);
    size_t nTools = 0;
    // An id of 0 is no button and is not counted. Comparing the totals makes the test fail when a
    // button is added without a name in the list above.
    for (int nId : commands::ToolbarIds()) nTools += nId != 0 ? 1 : 0;
    EXPECT_EQ(aNames.size(), nTools);
    for (const auto& [nId, strName] : aNames) {
        const wxToolBarToolBase* pTool = pBar->FindById(nId);
        ASSERT_NE(nullptr, pTool) << strName;
        EXPECT_EQ(strName, pTool->GetLabel().utf8_string());
    }
    EXPECT_FALSE(pBar->HasFlag(wxTB_TEXT)) << "the names are not shown on the toolbar";
}
