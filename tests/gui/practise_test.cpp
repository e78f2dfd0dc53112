// Game, "Practise a Technique...": the dialog's controls, a game made to order, and Cancel.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>

#include "app/dlg_practise.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "engine/symmetry.h"
#include "explain/explainer.h"
#include "harness.h"
#include "view/commands/extra_command_ids.h"

using namespace harness;

namespace {

// The index of the list entry that names the technique.
int EntryOf(wxChoice* pChoice, const std::string& strName) {
    for (unsigned i = 0; i < pChoice->GetCount(); ++i) {
        std::string strEntry(pChoice->GetString(i).utf8_str());
        // The colon before and the bracket after the name make it match whole: "Pair" would not be
        // found in "chain: Remote Pair (4.5)", because ": Pair (" does not occur there.
        if (strEntry.find(": " + strName + " (") != std::string::npos) return static_cast<int>(i);
    }
    // The same value as wxNOT_FOUND, so a missing name selects nothing when passed to
    // SetSelection.
    return -1;
}

}  // namespace

TEST(PractiseDialog, TheHardestStepMakesAGameInPlayModeWithTheSymmetry) {
    ResetGame();
    // The script must be in place before the command is sent, since it is what answers the modal
    // dialog.
    Dialogs().Expect("Practise a Technique", [](wxDialog& dialog) {
        auto* pTechnique = Control<wxChoice>(dialog, IDC_PRACTISE_TECHNIQUE);
        EXPECT_EQ(pTechnique->GetCount(), static_cast<unsigned>(explain::ETechnique::COUNT));
        // Grouped by family, with the difficulty.
        EXPECT_EQ(std::string(pTechnique->GetString(0).utf8_str()), "single: Full House (1.0)");
        EXPECT_EQ(std::string(pTechnique->GetString(EntryOf(pTechnique, "Remote Pair")).utf8_str()),
                  "chain: Remote Pair (4.5)");
        EXPECT_TRUE(Control<wxRadioButton>(dialog, IDC_PRACTISE_HARDEST)->GetValue());
        EXPECT_TRUE(pTechnique->IsEnabled());
        EXPECT_FALSE(Control<wxSpinCtrlDouble>(dialog, IDC_PRACTISE_FROM)->IsEnabled());
        pTechnique->SetSelection(EntryOf(pTechnique, "Pointing"));
        Control<wxChoice>(dialog, IDC_PRACTISE_SYMMETRY)->SetSelection(static_cast<int>(engine::ESymmetry::MIRROR));
        return wxID_OK;
    });
    SendCommand(ID_GAME_PRACTISE);
    // Leaving configure mode is the sign that the new game has arrived; making one can take long,
    // hence the limit of 60000.
    ASSERT_TRUE(PumpUntil([] { return !Doc().m_bConfigure; }, 60000));
    EXPECT_TRUE(Dialogs().AllAnswered());
    EXPECT_FALSE(WxDoc().IsModified());
    int anGivens[81];
    bool abGiven[81];
    for (int i = 0; i < 81; ++i) {
        abGiven[i] = Doc().m_board.m_abGiven[i];
        // Only givens are kept, with 0 elsewhere, so the path below is solved from the bare puzzle
        // and checks the technique independently of the status text.
        anGivens[i] = abGiven[i] ? Doc().m_board.m_aCells[i] : 0;
    }
    EXPECT_TRUE(engine::IsClosedUnder(engine::ESymmetry::MIRROR, abGiven));
    explain::CPath path = explain::SolvePath(explain::PositionOfGivens(anGivens, true));
    EXPECT_TRUE(path.bSolved);
    EXPECT_EQ(path.eHardest, explain::ETechnique::POINTING);
    std::string strStatus(Frame().GetStatusBar()->GetStatusText(0).utf8_str());
    // rfind with position 0 tests for a prefix only, so whatever follows in the status text is
    // left open.
    EXPECT_EQ(strStatus.rfind("Practise: hardest step Pointing (rating 2.6, hardest Pointing)", 0), 0u) << strStatus;
}

TEST(PractiseDialog, CancelLeavesTheGameAsItWas) {
    ResetGame();
    Dialogs().Expect("Practise a Technique", [](wxDialog& dialog) {
        // SetValue sends no event, unlike a user's click, so this changes the choice without
        // running the dialog's radio handlers.
        Control<wxRadioButton>(dialog, IDC_PRACTISE_BAND)->SetValue(true);
        return wxID_CANCEL;
    });
    SendCommand(ID_GAME_PRACTISE);
    ASSERT_TRUE(PumpUntil([] { return Dialogs().AllAnswered(); }));
    Pump();
    // ResetGame left an empty board in configure mode, so still being there with 81 zeros means
    // that Cancel started nothing.
    EXPECT_TRUE(Doc().m_bConfigure);
    for (int i = 0; i < 81; ++i) ASSERT_EQ(Doc().m_board.m_aCells[i], 0);
    EXPECT_TRUE(Boxes().shown.empty());
}
