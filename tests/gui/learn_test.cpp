// Game, "Practise a Technique...", "Start at the step": the game starts just before the
// technique's first step, the status bar says what to find, Check answers about the step (and
// the screen reader hears each answer), Hint shows that step, and once found the game is plain.
#include "create/learn.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/dlg_practise.h"
#include "app/frame_main.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "document/doc_sudoku.h"
#include "explain/step_text.h"
#include "harness.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"

using namespace harness;

namespace {

// The screen reader's announcements of a window, as ATK signals them.
class CAnnouncements {
public:
    explicit CAnnouncements(wxWindow* pWindow)
        : m_pAccessible(gtk_widget_get_accessible(static_cast<GtkWidget*>(pWindow->GetHandle()))) {
        m_nHandler = g_signal_connect(m_pAccessible, "announcement", G_CALLBACK(OnText), this);
    }
    ~CAnnouncements() { g_signal_handler_disconnect(m_pAccessible, m_nHandler); }
    CAnnouncements(const CAnnouncements&) = delete;
    CAnnouncements& operator=(const CAnnouncements&) = delete;
    std::vector<std::string> astr;

private:
    static void OnText(AtkObject*, const char* szText, CAnnouncements* pLog) {
        pLog->astr.push_back(szText ? szText : "");
    }
    AtkObject* m_pAccessible;
    gulong m_nHandler;
};

int EntryOf(wxChoice* pChoice, const std::string& strName) {
    for (unsigned i = 0; i < pChoice->GetCount(); ++i)
        if (std::string(pChoice->GetString(i).utf8_str()).find(": " + strName + " (") !=
            std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::string Status() {
    return std::string(Frame().GetStatusBar()->GetStatusText(0).utf8_str());
}

std::string CheckAnswer() {
    SendCommand(ID_GAME_CHECK);
    Pump();
    return Status();
}

// Starts a learning game for the technique through the dialog's fourth choice.
void StartLearning(const std::string& strTechnique) {
    ResetGame();
    if (g_bShowCandidates) View().OnCandidates();
    Dialogs().Expect("Practise a Technique", [strTechnique](wxDialog& dialog) {
        auto* pLearn = Control<wxRadioButton>(dialog, IDC_PRACTISE_LEARN);
        EXPECT_EQ(std::string(pLearn->GetLabelText().utf8_str()), "Start at the step");
        auto* pTechnique = Control<wxChoice>(dialog, IDC_PRACTISE_TECHNIQUE);
        pTechnique->SetSelection(EntryOf(pTechnique, strTechnique));
        ClickRadio(dialog, IDC_PRACTISE_LEARN);
        // The technique is asked for, the band is not.
        EXPECT_TRUE(pTechnique->IsEnabled());
        EXPECT_FALSE(Control<wxSpinCtrlDouble>(dialog, IDC_PRACTISE_FROM)->IsEnabled());
        return wxID_OK;
    });
    SendCommand(ID_GAME_PRACTISE);
    ASSERT_TRUE(PumpUntil([] { return Doc().IsLearning(); }, 60000));
    Pump();
    EXPECT_TRUE(Dialogs().AllAnswered());
}

// The puzzle's givens and where its path first needs the technique.
create::CLessonStart StartOfGame(explain::ETechnique eTechnique) {
    int anGivens[81];
    for (int i = 0; i < 81; ++i)
        anGivens[i] = Doc().m_board.m_abGiven[i] ? Doc().m_board.m_aCells[i] : 0;
    std::optional<create::CLessonStart> start = create::LessonStart(anGivens, eTechnique);
    EXPECT_TRUE(start);
    return start ? *start : create::CLessonStart{};
}

}  // namespace

TEST(LearningGame, StartsAtTheStepAndChecksAnswerAboutIt) {
    StartLearning("X-Wing");
    const create::CLessonStart start = StartOfGame(explain::ETechnique::X_WING);
    const explain::CStep& step = start.step;
    // The position before the step, candidates shown, nothing to undo, not modified.
    for (int i = 0; i < 81; ++i)
        ASSERT_EQ(Doc().m_board.m_aCells[i], start.position.anFigures[i]) << i;
    EXPECT_TRUE(g_bShowCandidates);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(WxDoc().IsModified());
    EXPECT_FALSE(Doc().m_bConfigure);
    EXPECT_EQ(
        Status(),
        "Find a X-Wing: remove what it removes (or enter what it places), then Check figures.");

    CAnnouncements said(Frame().GetStatusBar());
    const int nAll = static_cast<int>(step.eliminate.size() + step.place.size());
    const std::string strNone =
        "0 of " + std::to_string(nAll) + " found; " + std::to_string(nAll) + " to go.";
    EXPECT_EQ(CheckAnswer(), strNone);
    // The same answer again: the pane stays, the screen reader hears it again.
    EXPECT_EQ(CheckAnswer(), strNone);
    EXPECT_EQ((std::vector<std::string>{strNone, strNone}), said.astr);

    // A removal the step does not make.
    int nCell = 0, nDigit = 0;
    for (int c = 0; c < 81 && !nDigit; ++c)
        for (int d = 1; d <= 9 && !nDigit; ++d)
            if ((start.position.anCandidates[c] & engine::BitOf(d)) &&
                std::find(step.eliminate.begin(), step.eliminate.end(),
                          explain::CCandidate{c, d}) == step.eliminate.end()) {
                nCell = c;
                nDigit = d;
            }
    ASSERT_NE(nDigit, 0);
    Doc().SetCandidate(nCell / 9, nCell % 9, nDigit, false);
    const std::string strWrong =
        explain::CellName(nCell) + "<>" + std::to_string(nDigit) + " is not part of this X-Wing.";
    EXPECT_EQ(CheckAnswer(), strWrong);
    EXPECT_EQ(said.astr.back(), strWrong);
    // Undo takes it back, and stops at the start.
    SendCommand(wxID_UNDO);
    Pump();
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_TRUE(Doc().IsLearning());

    // The first of the step's removals, then all of them.
    Doc().SetCandidate(step.eliminate[0].nCell / 9, step.eliminate[0].nCell % 9,
                       step.eliminate[0].nDigit, false);
    if (nAll > 1) {
        EXPECT_EQ(CheckAnswer(), "1 of " + std::to_string(nAll) + " found; " +
                                     std::to_string(nAll - 1) + " to go.");
    }
    for (const explain::CCandidate& gone : step.eliminate)
        Doc().SetCandidate(gone.nCell / 9, gone.nCell % 9, gone.nDigit, false);
    const std::string strFound = "Found: " + explain::Sentence(step);
    SendCommand(ID_GAME_CHECK);
    Pump();
    EXPECT_EQ(std::string(View().HelpStatus().utf8_str()), strFound);
    EXPECT_EQ(said.astr.back(), strFound);
    // From now on a plain game: Check marks figures as usual.
    EXPECT_FALSE(Doc().IsLearning());
    EXPECT_EQ(CheckAnswer(), "All figures agree with the solution");
}

// Hint shows the step to find, as it does any step, and its third press carries it out.
TEST(LearningGame, HintShowsTheStepToFind) {
    StartLearning("X-Wing");
    const create::CLessonStart start = StartOfGame(explain::ETechnique::X_WING);
    SendCommand(ID_GAME_HINT);
    ASSERT_TRUE(PumpUntil([] { return View().HintStep() != nullptr; }, 20000));
    EXPECT_EQ(*View().HintStep(), start.step);
    SendCommand(ID_GAME_HINT);
    Pump();
    EXPECT_TRUE(View().IsHintConcluding());
    SendCommand(ID_GAME_HINT);
    Pump();
    SendCommand(ID_GAME_CHECK);
    Pump();
    // The whole answer; the pane may show it cut to its width.
    EXPECT_EQ(std::string(View().HelpStatus().utf8_str()),
              "Found: " + explain::Sentence(start.step));
    EXPECT_FALSE(Doc().IsLearning());
}

// The learning game saved and opened again is a plain game at the same position.
TEST(LearningGame, SavedAndOpenedIsAPlainGameAtThePosition) {
    StartLearning("Naked Pair");
    int anCells[81];
    bool abEnabled[81][10];
    std::memcpy(anCells, Doc().m_board.m_aCells, sizeof anCells);
    std::memcpy(abEnabled, Doc().m_board.m_abEnabled, sizeof abEnabled);
    const std::string strPath = TempDir() + "/learning.sud";
    std::string strError;
    ASSERT_TRUE(Doc().SaveFile(strPath, strError)) << strError;
    ResetGame();
    ASSERT_TRUE(Doc().OnOpenDocument(strPath));
    Pump();
    EXPECT_FALSE(Doc().IsLearning());
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_EQ(std::memcmp(anCells, Doc().m_board.m_aCells, sizeof anCells), 0);
    EXPECT_EQ(std::memcmp(abEnabled, Doc().m_board.m_abEnabled, sizeof abEnabled), 0);
    EXPECT_EQ(CheckAnswer(), "All figures agree with the solution");
}
