// Auto fill, the view's context menu, the developer commands, the unlock code and the view's
// commands with their update handlers.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include "view/commands/command_ids.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "harness.h"
#include "view/view_menu.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;
using namespace view_support;
using platform::fakes::PlayedSound;

namespace {

// The solution with three holes in different rows, columns and boxes: three naked singles.
std::string ThreeSingles() {
    std::string str = g_szSolution;
    // An index is row * 9 + column, so 0, 40 and 80 are (0, 0), (4, 4) and (8, 8). No two of them
    // see each other, so filling one leaves the candidates of the others as they were.
    str[0] = str[40] = str[80] = '0';
    return str;
}

std::vector<std::string> Labels(wxMenu* pMenu) {
    std::vector<std::string> labels;
    for (wxMenuItem* pItem : pMenu->GetMenuItems()) {
        std::string str(pItem->GetItemLabelText().utf8_str());
        // The ">" lets one flat list show both the order of the items and which of them open a
        // submenu.
        if (pItem->IsSubMenu()) str += ">";
        labels.push_back(str);
    }
    return labels;
}

// Calls the view's handler directly, one byte at a time; the cast keeps bytes above 127 from
// turning negative. A letter outside ASCII would arrive as several separate bytes, so such text
// has to be sent by code point instead.
void Type(const std::string& strText) {
    for (char ch : strText) View().OnChar(static_cast<unsigned char>(ch));
}

// Types until the buffer has just been emptied by its 100-character limit.
void EmptyTheTypedText() {
    // The character that meets a full buffer empties it and is not stored itself. Starting from
    // one character, 99 dots fill the buffer to 100 and the next empties it, so 101 rounds are
    // enough for any starting length; an empty buffer needs none.
    for (int i = 0; i < 101 && !View().TypedText().empty(); ++i) View().OnChar('.');
    ASSERT_TRUE(View().TypedText().empty());
}

}  // namespace

// Drives the timer handler by hand, so that the board can be examined after each single tick.
// Three ticks fill one hole each and a fourth, finding nothing left to fill, ends the run.
TEST(AutoFill, FillsThreeSinglesOnePerTickThenStops) {
    FreshBoard();
    OpenPuzzle(ThreeSingles());
    // The command toggles, and FreshBoard has switched candidates off, so this switches them on.
    // Without that the Auto command would stay disabled.
    SendCommand(ID_VIEW_CANDIDATES);
    ASSERT_TRUE(g_bShowCandidates);
    EXPECT_TRUE(QueryUi(ID_GAME_AUTO).bEnabled);
    SendCommand(ID_GAME_AUTO);
    EXPECT_TRUE(View().m_bAutoFill);
    EXPECT_TRUE(View().IsAutoFillTimerRunning());
    EXPECT_TRUE(QueryUi(ID_GAME_AUTO).bChecked);
    // Cleared after the start so that the list compared below holds just what the ticks play.
    Sound().played.clear();

    const int anCells[] = {0, 40, 80};
    for (int i = 0; i < 3; ++i) {
        View().OnTimer(AUTO_FILL_TIMER);
        const int nCell = anCells[i];
        EXPECT_EQ(g_szSolution[nCell] - '0', Doc().m_board.m_aCells[nCell]) << "tick " << i;
        EXPECT_EQ(Doc().m_board.m_aCells[nCell], Shield(nCell).m_nDigit);
        EXPECT_EQ(i + 1, Doc().m_nHistoryCount);
        // The holes after this one must still be empty, which proves that a tick fills one cell
        // and that cells are taken in ascending order.
        for (int nLater : anCells) {
            if (nLater > nCell) {
                EXPECT_EQ(0, Doc().m_board.m_aCells[nLater]) << "tick " << i;
            }
        }
        // Still running even after the third tick has completed the board: it takes a further tick
        // without a single to stop the fill.
        EXPECT_TRUE(View().m_bAutoFill);
    }
    View().OnTimer(AUTO_FILL_TIMER);
    EXPECT_FALSE(View().m_bAutoFill);
    EXPECT_FALSE(View().IsAutoFillTimerRunning());
    // Three high beeps, the solved sound with the third, then the low beep.
    std::vector<PlayedSound> expected = {{0, 1000, 50}, {0, 1000, 50}, {0, 1000, 50}};
    std::vector<PlayedSound> beeps;
    // Beeps carry resource 0 and waves a resource number, so the two kinds are separated here and
    // checked independently of how they interleave.
    for (const PlayedSound& sound : Sound().played)
        if (sound.nResource == 0) beeps.push_back(sound);
    expected.push_back({0, 100, 50});
    EXPECT_EQ(expected, beeps);
    const std::vector<int> waves = Sound().Waves();
    EXPECT_EQ(1, std::count(waves.begin(), waves.end(), platform::WAVE_SOLVED));
    // Another timer's tick is not auto fill.
    View().OnTimer(2);
    // Four beeps and one wave make five sounds, so size() - 1 is 4, the size of expected. Any
    // sound from the foreign tick would raise it to 5.
    EXPECT_EQ(expected.size(), Sound().played.size() - 1);
}

// The real 200 ms timer drives the same fill.
TEST(AutoFill, TheTimerFillsByItself) {
    FreshBoard();
    OpenPuzzle(ThreeSingles());
    g_bShowCandidates = true;
    SendCommand(ID_GAME_AUTO);
    // Three filling ticks and the stopping one take about 800 ms at 200 ms each; the limit of 5000
    // ms leaves room for a slow machine.
    EXPECT_TRUE(PumpUntil([] { return !View().m_bAutoFill; }, 5000));
    EXPECT_EQ(3, Doc().m_nHistoryCount);
}

TEST(AutoFill, StopsWithCandidatesHiddenAndRefusesConfigureMode) {
    FreshBoard();
    OpenPuzzle(ThreeSingles());
    g_bShowCandidates = true;
    SendCommand(ID_GAME_AUTO);
    // Hides the candidates while the fill is already running. The command does not have to stop
    // it: the next tick finds them hidden, fills nothing, gives the low beep and switches the fill
    // off.
    SendCommand(ID_VIEW_CANDIDATES);
    EXPECT_FALSE(QueryUi(ID_GAME_AUTO).bEnabled);
    View().OnTimer(AUTO_FILL_TIMER);
    EXPECT_FALSE(View().m_bAutoFill);
    EXPECT_EQ(0, Doc().m_board.m_aCells[0]);
    EXPECT_EQ((PlayedSound{0, 100, 50}), Sound().played.back());

    FreshBoard();
    g_bShowCandidates = true;
    // Called directly, past the update handler, to reach the handler's own check of the mode. A
    // fresh board is in configure mode, so the answer is a message and no timer is started.
    View().OnAuto();
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ("Switch to play mode!", Boxes().shown[0].strText);
    EXPECT_EQ("Auto command", Boxes().shown[0].strCaption);
    EXPECT_FALSE(View().m_bAutoFill);
    EXPECT_FALSE(View().IsAutoFillTimerRunning());
}

TEST(ViewMenu, ItemsByModeAndLock) {
    // The first argument brings in "hide", the second the developer submenu, and the third sets
    // the check mark on "show solution". With the first two false there would be no items, and the
    // result is null instead of an empty menu.
    std::unique_ptr<wxMenu> pNone(BuildViewMenu(false, false, false));
    EXPECT_EQ(nullptr, pNone);

    std::unique_ptr<wxMenu> pHide(BuildViewMenu(true, false, false));
    ASSERT_NE(nullptr, pHide);
    EXPECT_EQ((std::vector<std::string>{"hide"}), Labels(pHide.get()));
    EXPECT_EQ(35060, ResourceOf(pHide->FindItemByPosition(0)->GetId()));

    std::unique_ptr<wxMenu> pBoth(BuildViewMenu(true, true, true));
    EXPECT_EQ((std::vector<std::string>{"hide", "Kelvaro>"}), Labels(pBoth.get()));
    // The submenu belongs to pBoth, so this plain pointer must not be deleted and is valid only as
    // long as pBoth lives.
    wxMenu* pDeveloper = pBoth->FindItemByPosition(1)->GetSubMenu();
    EXPECT_EQ((std::vector<std::string>{"show solution", "create year-file", "hint", "autohint"}),
              Labels(pDeveloper));
    const int anResources[] = {35055, 35056, 35057, 35058};
    // Checks the mapping in both directions: the menu id leads back to the resource number, and
    // the resource number gives the same menu id.
    for (int i = 0; i < 4; ++i) {
        int nId = pDeveloper->FindItemByPosition(i)->GetId();
        EXPECT_EQ(anResources[i], ResourceOf(nId));
        EXPECT_EQ(nId, WxIdOf(anResources[i]));
        // Outside wx's own ids, where the recent files live.
        EXPECT_TRUE(nId < wxID_LOWEST || nId > wxID_HIGHEST) << nId;
    }
    EXPECT_TRUE(pDeveloper->FindItemByPosition(0)->IsChecked());

    std::unique_ptr<wxMenu> pPlay(BuildViewMenu(false, true, false));
    EXPECT_EQ((std::vector<std::string>{"Kelvaro>"}), Labels(pPlay.get()));
    EXPECT_FALSE(pPlay->FindItemByPosition(0)->GetSubMenu()->FindItemByPosition(0)->IsChecked());
}

// "hide" takes the given under the pointer back from the puzzle; elsewhere it does nothing.
TEST(ViewMenu, HideTheGivenUnderThePointer) {
    FreshBoard();
    View().OnCellDigit(CellId(1, 1), 6);
    // Clears the mark left by placing the given, so that a modified document afterwards can only
    // come from the hide command.
    WxDoc().Modify(false);
    CRect rc = View().CellRect(1, 1);
    // Building the menu is what records the cell under the pointer; the command carries no
    // position and works on m_nHideRow and m_nHideCol. The menu must therefore be built before the
    // command is sent. Cell (1, 1) is index 10 on the board.
    std::unique_ptr<wxMenu> pMenu(View().BuildContextMenu(rc.left + 5, rc.top + 5));
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(1, View().m_nHideRow);
    EXPECT_EQ(1, View().m_nHideCol);
    SendCommand(ID_VIEW_HIDE);
    EXPECT_FALSE(Doc().m_board.m_abGiven[10]);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(" 0 visible cells", Doc().GetProperty(1));

    View().OnCellDigit(CellId(2, 2), 6);
    WxDoc().Modify(false);
    // The point (3, 3) lies on the margin outside the squares, so the recorded row becomes -1 and
    // replaces the earlier target. The given at (2, 2), index 20, must survive the command.
    pMenu.reset(View().BuildContextMenu(3, 3));
    EXPECT_EQ(-1, View().m_nHideRow);
    SendCommand(ID_VIEW_HIDE);
    EXPECT_TRUE(Doc().m_board.m_abGiven[20]);
    EXPECT_FALSE(Doc().IsModified());

    // In play mode without the developer menu there is no menu at all.
    OpenPuzzle(g_szPuzzle);
    pMenu.reset(View().BuildContextMenu(rc.left + 5, rc.top + 5));
    EXPECT_EQ(nullptr, pMenu);
}

TEST(UnlockCode, TheCodeTypedAnywhereUnlocks) {
    FreshBoard();
    EmptyTheTypedText();
    ASSERT_EQ("QELVANTOR", Doc().Settings().strUnlockCode);
    // Ends one letter short of the code, and the words before it show that the code need not start
    // the buffer.
    Type("hello QELVANTO");
    EXPECT_FALSE(View().m_bDeveloperMenu);
    EXPECT_TRUE(Boxes().shown.empty());
    Type("R!");
    EXPECT_TRUE(View().m_bDeveloperMenu);
    // The buffer is emptied on a match: the greeting shows once, not again on every key.
    ASSERT_EQ(1u, Boxes().shown.size());
    // The "R" completes the code and empties the buffer, so only the "!" typed after it is left.
    EXPECT_TRUE(View().TypedText() == U"!");
    EXPECT_EQ("welcome, kelvaro!", Boxes().shown[0].strText);
    EXPECT_EQ(platform::MB_OK, Boxes().shown[0].nType);
    std::unique_ptr<wxMenu> pMenu(View().BuildContextMenu(1, 1));
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ((std::vector<std::string>{"hide", "Kelvaro>"}), Labels(pMenu.get()));
    EmptyTheTypedText();
}

// The 101st character empties the buffer first: a code split across that reset is lost.
TEST(UnlockCode, TheHundredCharacterResetLosesASplitCode) {
    FreshBoard();
    EmptyTheTypedText();
    // 95 fillers and 5 letters make exactly 100 characters, which the buffer still holds.
    Type(std::string(95, 'x') + "QELVA");
    EXPECT_EQ(100u, View().TypedText().size());
    Type("NTOR");
    // The "N" meets the full buffer, empties it and is dropped, so "TOR" remains: 3 characters,
    // without the first half of the code.
    EXPECT_EQ(3u, View().TypedText().size());
    EXPECT_FALSE(View().m_bDeveloperMenu);
    EXPECT_TRUE(Boxes().shown.empty());
    // Lower case is not the code.
    Type("qelvantor");
    EXPECT_FALSE(View().m_bDeveloperMenu);
}

TEST(UnlockCode, AnEmptySettingNeverUnlocks) {
    FreshBoard();
    EmptyTheTypedText();
    CDocSettings settings = Doc().Settings();
    CDocSettings empty = settings;
    // An empty text is contained in every text, so a plain search would unlock at the first key.
    // The view has to treat an empty code as a case of its own.
    empty.strUnlockCode.clear();
    Doc().SetSettings(empty);
    Type("QELVANTOR anything");
    EXPECT_FALSE(View().m_bDeveloperMenu);
    EXPECT_TRUE(Boxes().shown.empty());
    // Another code from the setting.
    CDocSettings other = settings;
    other.strUnlockCode = "ÖPPNA";
    Doc().SetSettings(other);
    Type("QELVANTOR");
    EXPECT_FALSE(View().m_bDeveloperMenu);
    // Iterating over a wxString yields whole code points, so the first letter of the code reaches
    // OnChar as one value. Type would have split it into its two UTF-8 bytes.
    for (wxUniChar ch : wxString::FromUTF8("xÖPPNA")) View().OnChar(ch.GetValue());
    EXPECT_TRUE(View().m_bDeveloperMenu);
    // The document is shared with the other tests, so the saved settings go back. The checks above
    // are EXPECTs, which let the test run on to this line even when one fails.
    Doc().SetSettings(settings);
    EmptyTheTypedText();
}

// Typed into the board window, as the keyboard does it.
TEST(UnlockCode, KeysReachTheBoard) {
    FreshBoard();
    EmptyTheTypedText();
    for (char ch : std::string("QELVANTOR")) {
        // Both the Unicode value and the key code are filled in, as for a real character key.
        // ProcessEvent runs the handlers before it returns, so no pumping is needed before the
        // result is checked.
        wxKeyEvent event(wxEVT_CHAR);
        event.m_uniChar = ch;
        event.m_keyCode = ch;
        event.SetEventObject(View().GetCanvas());
        View().GetCanvas()->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_TRUE(View().m_bDeveloperMenu);
    EmptyTheTypedText();
}

TEST(DeveloperCommands, ShowSolutionHintAndAutohint) {
    FreshBoard();
    OpenPuzzle(g_szPuzzle);
    // Set directly, which spares typing the code and keeps its greeting out of the message boxes
    // counted below.
    View().m_bDeveloperMenu = true;
    SendCommand(ID_DEV_SHOW_SOLUTION);
    EXPECT_TRUE(View().m_bShowSolution);
    SendCommand(ID_DEV_SHOW_SOLUTION);
    EXPECT_FALSE(View().m_bShowSolution);

    // A hint is only told, in one message box; it adds no move to the history.
    SendCommand(ID_DEV_HINT);
    EXPECT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ(0, Doc().m_nHistoryCount);

    // The ids that do nothing, and the last of the range, change nothing.
    for (int nId : {ID_DEV_FIRST + 4, ID_DEV_FIRST + 6, static_cast<int>(ID_DEV_LAST)})
        SendCommand(nId);
    EXPECT_EQ(1u, Boxes().shown.size());

    // The modified mark and the sounds are cleared so that what is checked afterwards comes from
    // autohint alone.
    WxDoc().Modify(false);
    Sound().played.clear();
    SendCommand(ID_DEV_AUTOHINT);
    // The easy puzzle is solved by the steps, outside the history; the game is modified.
    for (int nCell = 0; nCell < 81; ++nCell) {
        EXPECT_EQ(g_szSolution[nCell] - '0', Doc().m_board.m_aCells[nCell]) << nCell;
        // The board and the cell windows hold the digits separately, so both are compared; a step
        // that updated just the board would be caught here.
        EXPECT_EQ(Doc().m_board.m_aCells[nCell], Shield(nCell).m_nDigit) << nCell;
    }
    EXPECT_EQ(0, Doc().m_nHistoryCount);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(Sound().played.empty());
    EXPECT_EQ((PlayedSound{0, 1000, 50}), Sound().played[0]);
    EXPECT_FALSE(Clock().slept.empty());
    // The clock is a fake that records the requested pauses, so the first pause can be checked by
    // its value.
    EXPECT_EQ(100u, Clock().slept[0]);
}

TEST(ViewCommands, SwitchesAndTheirUpdateHandlers) {
    FreshBoard();
    // Each entry points at the live switch, so one loop can read it before and after the command,
    // whichever object holds it.
    struct {
        int nId;
        bool* pbState;
    } aToggles[] = {
        {ID_VIEW_CANDIDATES, &g_bShowCandidates},
        {ID_VIEW_RED_LINES, &View().m_bRedLines},
        {ID_VIEW_EYE_CATCHER, &View().m_bEyeCatcher},
    };
    for (const auto& toggle : aToggles) {
        const bool bBefore = *toggle.pbState;
        EXPECT_EQ(bBefore, QueryUi(toggle.nId).bChecked) << ResourceOf(toggle.nId);
        EXPECT_TRUE(QueryUi(toggle.nId).bEnabled);
        SendCommand(toggle.nId);
        EXPECT_NE(bBefore, *toggle.pbState) << ResourceOf(toggle.nId);
        EXPECT_EQ(!bBefore, QueryUi(toggle.nId).bChecked) << ResourceOf(toggle.nId);
        // The second toggle puts the switch back, so no case leaves a changed state to the next.
        SendCommand(toggle.nId);
    }
    for (int nScheme = 0; nScheme < 3; ++nScheme) {
        // The position in this array is the scheme's number. The loop ends on 2, the scheme
        // FreshBoard sets.
        const int anIds[] = {ID_SCHEME_BLUE, ID_SCHEME_PINK, ID_SCHEME_3X3W};
        SendCommand(anIds[nScheme]);
        EXPECT_EQ(nScheme, g_nColorScheme);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(i == nScheme, QueryUi(anIds[i]).bChecked);
    }
    // Play: the game leaves configure mode and the property lines are worked out.
    View().OnCellDigit(CellId(0, 0), 1);
    EXPECT_FALSE(QueryUi(ID_GAME_PLAY).bChecked);
    EXPECT_TRUE(QueryUi(ID_GAME_PLAY).bEnabled);
    SendCommand(ID_GAME_PLAY);
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_TRUE(QueryUi(ID_GAME_PLAY).bChecked);
    EXPECT_FALSE(QueryUi(ID_CONFIGURE).bChecked);
    // Auto needs candidates shown and a single somewhere.
    EXPECT_FALSE(QueryUi(ID_GAME_AUTO).bEnabled);
}

TEST(ViewCommands, WebPagesAndTheirFailureTexts) {
    FreshBoard();
    const std::string strSite = Doc().Settings().strSite;
    struct {
        int nId;
        const char* szPath;
        // Expected as UTF-8: \xC3\xB6 is one letter, and the escape ends before "ppna" because "p"
        // is not a hexadecimal digit.
        const char* szFailure;
    } aCases[] = {
        {ID_HELP_WEB_ENG, "/en/help/index.php?version=3c", "Could not open the Internet document!"},
        {ID_HELP_WEB_SWE, "/sw/help/index.php?version=3c",
         "Kan ej \xC3\xB6ppna Internet-dokumentet"},
        {ID_HELP_UPDATES, "/en/updates/index.php?version=3c",
         "Kan ej \xC3\xB6ppna Internet-dokumentet"},
    };
    for (const auto& c : aCases) {
        // Both records are emptied for each case, because the checks count exactly one opened page
        // and, after the failure, exactly one message.
        Shell().opened.clear();
        Boxes().shown.clear();
        Shell().bSucceed = true;
        EXPECT_TRUE(QueryUi(c.nId).bEnabled);
        SendCommand(c.nId);
        ASSERT_EQ(1u, Shell().opened.size());
        EXPECT_EQ(strSite + c.szPath, Shell().opened[0]);
        EXPECT_TRUE(Boxes().shown.empty());
        Shell().bSucceed = false;
        SendCommand(c.nId);
        ASSERT_EQ(1u, Boxes().shown.size());
        EXPECT_EQ(c.szFailure, Boxes().shown[0].strText);
    }
    Shell().bSucceed = true;
}
