// Positions in and out: Copy Position's text on the clipboard and pasted back, a grid from a page
// about a technique pasted and hinted, a refused paste, and other programs' files through Open.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/statusbr.h>

#include <fstream>
#include <string>

#include "app/app_sudoku.h"
#include "app/doc_manager.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "document/position_text.h"
#include "engine/candidate_masks.h"
#include "explain/step.h"
#include "harness.h"
#include "tests/support/xwing_grid.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"

using namespace harness;

namespace {

// An X-Wing on 6, as a page about the technique shows one: prose around a framed grid.
const std::string XWING_PAGE = "The X-Wing: 6 can only go in rows 1 and 7 of columns 1 and 9.\r\n" +
                               XWING_GRID + "So 6 leaves r1c3 and r1c6.\r\n";

void SetClipboardText(const std::string& strText) {
    wxClipboardLocker locker;
    ASSERT_FALSE(!locker);
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(strText)));
}

std::string ClipboardText() {
    wxClipboardLocker locker;
    if (!locker) return "";
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return "";
    return std::string(data.GetText().utf8_str());
}

// Paste Puzzle runs after the menu has closed: the events are handled until it has.
void Paste() {
    SendCommand(ID_EDIT_PASTE_PUZZLE);
    Pump();
    PumpUntil([] { return !View().IsFlying(); });
}

std::string Title() {
    return Frame().GetTitle().ToStdString();
}

}  // namespace

TEST(Positions, CopyPositionThenPasteGivesTheSameBoard) {
    ResetGame();
    ASSERT_TRUE(Doc().ImportText(g_szPuzzle));
    Doc().SetDigit(0, 2, 4);
    Doc().SetCandidate(0, 6, 8, false);
    Doc().SetCandidate(1, 1, 2, false);
    const std::string strCopied = FormatPositionText(Doc().m_board);
    SendCommand(ID_EDIT_COPY_POSITION);
    EXPECT_EQ(strCopied, ClipboardText());
    // Copy Puzzle still copies the givens alone.
    SendCommand(ID_EDIT_COPY_PUZZLE);
    EXPECT_EQ(strCopied.substr(0, 81), ClipboardText());

    // Another game, changed: the paste asks to save it ("No"), then the copied board is back.
    ASSERT_TRUE(Doc().ImportText(g_szOtherPuzzle));
    Doc().SetDigit(0, 0, 4);
    ASSERT_TRUE(WxDoc().IsModified());
    SetClipboardText(strCopied);
    Boxes().shown.clear();
    Boxes().answers = {platform::IDNO};
    Paste();
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ(0u, Boxes().shown[0].strText.rfind("Save changes to ", 0))
        << Boxes().shown[0].strText;
    EXPECT_EQ(strCopied, FormatPositionText(Doc().m_board));
    EXPECT_EQ(4, Doc().m_board.m_aCells[2]);
    EXPECT_FALSE(Doc().m_board.m_abGiven[2]);
    EXPECT_FALSE(Doc().m_board.m_abEnabled[10][2]);
    EXPECT_FALSE(WxDoc().IsModified());
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_EQ(0u, Title().rfind("Untitled", 0)) << Title();
}

// The grid of a page about a technique: Hint names the page's step.
TEST(Positions, PastedTechniqueGridIsHintedWithItsTechnique) {
    ResetGame();
    SetClipboardText(XWING_PAGE);
    Paste();
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().shown.front().strText;
    // r1c2 holds the grid's 7; r1c1 shows the grid's 5, 6 and 8, r4c6 its 1, 2, 3, 5, 6 and 7.
    EXPECT_EQ(7, Doc().m_board.m_aCells[1]);
    engine::CUnitMasks units{};
    units.Load(Doc().m_board.m_aCells);
    EXPECT_EQ(engine::BitOf(5) | engine::BitOf(6) | engine::BitOf(8),
              units.Free(0) & engine::EnabledMask(Doc().m_board.m_abEnabled[0]));
    EXPECT_EQ(0x7F & ~engine::BitOf(4),
              units.Free(32) & engine::EnabledMask(Doc().m_board.m_abEnabled[32]));
    ASSERT_TRUE(QueryUi(ID_GAME_HINT).bEnabled);
    SendCommand(ID_GAME_HINT);
    PumpUntil([] { return !View().IsSearching(); }, 20000);
    ASSERT_NE(nullptr, View().HintStep());
    EXPECT_EQ(explain::ETechnique::X_WING, View().HintStep()->eTechnique);
    std::vector<std::pair<int, int>> eliminated;
    for (const explain::CCandidate& c : View().HintStep()->eliminate)
        eliminated.push_back({c.nCell, c.nDigit});
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 6}, {5, 6}}), eliminated);
}

TEST(Positions, RefusedPasteSaysWhyAndKeepsTheGame) {
    ResetGame();
    ASSERT_TRUE(Doc().ImportText(g_szPuzzle));
    Doc().SetDigit(0, 2, 4);
    const std::string strBefore = FormatPositionText(Doc().m_board);
    std::string strClash = XWING_PAGE;
    strClash.replace(strClash.find("568 7"), 3, "7  ");  // a second 7 in row 1
    SetClipboardText(strClash);
    Boxes().shown.clear();
    Paste();
    // No save question: the text is refused first.
    ASSERT_EQ(1u, Boxes().shown.size());
    EXPECT_EQ("This position cannot be played: the givens clash: 7 twice in row 1.",
              Boxes().shown[0].strText);
    EXPECT_EQ(strBefore, FormatPositionText(Doc().m_board));
    EXPECT_TRUE(WxDoc().IsModified());
}

// Other programs' files open as Import reads them: a new game without a name, so that Save never
// writes a game over them.
TEST(Positions, OpenOfAnSdkFileIsANewUntitledGame) {
    ResetGame();
    const std::string strPath = TempDir() + "/daily.sdk";
    std::string strRows = "#A SadMan Software\n#D Puzzle 17 of 2024-05-03\n";
    for (int r = 0; r < 9; ++r) strRows += std::string(g_szOtherPuzzle).substr(r * 9, 9) + "\n";
    std::ofstream(strPath) << strRows;
    ASSERT_NE(nullptr, App().GetDocManager()->CreateDocument(strPath, wxDOC_SILENT));
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().shown.front().strText;
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(g_szOtherPuzzle[i] != '0', Doc().m_board.m_abGiven[i]) << i;
    EXPECT_EQ(0u, Title().rfind("Untitled", 0)) << Title();
    EXPECT_FALSE(WxDoc().GetDocumentSaved());
    EXPECT_FALSE(WxDoc().IsModified());
}

TEST(Positions, OpenOffersOtherProgramsFiles) {
    ResetGame();
    Dialogs().Expect("Open File", [](wxDialog& chooser) {
        auto* pFileDialog = dynamic_cast<wxFileDialog*>(&chooser);
        EXPECT_NE(nullptr, pFileDialog);
        if (pFileDialog) {
            EXPECT_NE(std::string::npos,
                      pFileDialog->GetWildcard().ToStdString().find("|*.sud;*.sdk;*.sdm;*.ss|"));
            EXPECT_NE(std::string::npos, pFileDialog->GetWildcard().ToStdString().find("|*.sud|"));
        }
        return wxID_CANCEL;
    });
    SendCommand(wxID_OPEN);
    EXPECT_TRUE(Dialogs().AllAnswered());
}
