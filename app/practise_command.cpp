#include "app/practise_command.h"

#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/dlg_practise.h"
#include "app/doc_manager.h"
#include "app/lesson_of_start.h"
#include "app/wx_doc_sudoku.h"
#include "cells/shield_globals.h"
#include "create/learn.h"
#include "create/search.h"
#include "document/puzzle_line.h"
#include "platform/message_box.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"

namespace {

// Long enough for every technique the generator's puzzles ever need; Cancel ends it sooner.
constexpr int SEARCH_SECONDS = 300;
constexpr int PROGRESS_MS = 100;

std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

// The last request of this run of the program, offered again.
create::CRequest& LastRequest() {
    static create::CRequest request = [] {
        create::CRequest first;
        first.eGoal = create::EGoal::HARDEST;
        first.eTechnique = explain::ETechnique::X_WING;
        first.nLeast = 70;
        first.nMost = 79;
        return first;
    }();
    return request;
}
// And whether it was to start at the step.
bool& LastLearn() {
    static bool bLearn = false;
    return bLearn;
}

// Runs the search off the window's thread; the progress dialog keeps the window painting.
create::CSearchResult SearchWithProgress(wxFrame* pFrame, const create::CRequest& request) {
    std::atomic<bool> bCancel{false}, bDone{false};
    std::atomic<long long> nTried{0};
    create::CSearchOptions options;
    options.nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    options.fSeconds = SEARCH_SECONDS;
    options.pCancel = &bCancel;
    options.onProgress = [&nTried](long long n, long long) { nTried = n; };
    create::CSearchResult result;
    std::thread worker([&] {
        result = create::Search(request, options);
        bDone = true;
    });
    const wxString strAsked = wxString::FromUTF8("Looking for a puzzle: " + create::Describe(request));
    wxProgressDialog progress("Looking for a puzzle", strAsked + "\nPuzzles tried: 0", 100, pFrame,
                              wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
    while (!bDone) {
        if (!progress.Pulse(wxString::Format("%s\nPuzzles tried: %lld", strAsked, nTried.load())))
            bCancel = true;
        wxMilliSleep(PROGRESS_MS);
    }
    worker.join();
    return result;
}

// The game starts just before the technique's first step, candidates shown, and the status bar
// says what to look for; Check answers about the step until it is found.
void StartLearning(wxFrame* pFrame, CDocManagerSuDoKu* pManager, const create::CSearchResult& result,
                   explain::ETechnique eTechnique) {
    CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
    // The search kept the puzzle because its path uses the technique.
    const std::optional<create::CLessonStart> start = create::LessonStart(result.anGivens, eTechnique);
    if (!pDoc || !start) return;
    const CLesson lesson = LessonOf(result.anGivens, *start);
    pDoc->Game().StartLesson(lesson);
    pDoc->Modify(false);
    auto* pView = dynamic_cast<CViewSuDoKu*>(pManager->GetCurrentView());
    if (pView && !g_bShowCandidates) pView->OnCandidates();
    pFrame->SetStatusText(wxString::FromUTF8(LessonPrompt(lesson)), 0);
}

void OnPractise(wxFrame* pFrame, CDocManagerSuDoKu* pManager) {
    CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
    if (!pDoc || pManager->IsBusy()) return;
    // As New and Import do: a modified game is offered for saving before anything else.
    if (!pDoc->OnSaveModified()) return;
    CDlgPractise dialog(pFrame, LastRequest(), LastLearn());
    if (dialog.ShowModal() != wxID_OK) return;
    const create::CRequest request = dialog.Request();
    LastRequest() = request;
    LastLearn() = dialog.IsLearning();

    create::CSearchResult result = SearchWithProgress(pFrame, request);
    if (result.eOutcome == create::EOutcome::CANCELLED) return;
    if (result.eOutcome == create::EOutcome::TIMED_OUT) {
        platform::ShowMessage("No puzzle found in " + std::to_string(SEARCH_SECONDS) + " seconds.");
        return;
    }
    if (dialog.IsLearning()) {
        StartLearning(pFrame, pManager, result, request.eTechnique);
        return;
    }
    // The puzzle comes in as an imported one does: an ordinary game in play mode.
    CTextImport source(FormatCells(result.anGivens));
    if (!pDoc->Game().OnFileImport(source)) return;
    pDoc->Modify(false);
    pFrame->SetStatusText(wxString::FromUTF8("Practise: " + create::Describe(request) + " (rating " +
                                             Tenths(result.match.nRating) + ", hardest " +
                                             std::string(explain::TechniqueName(result.match.eHardest)) + ")"),
                          0);
}

}  // namespace

void BindPractise(wxFrame* pFrame, CDocManagerSuDoKu* pManager) {
    // Out of the menu's activation, as Paste Puzzle: the new game's cells fly in with the main
    // loop's pump.
    pFrame->Bind(wxEVT_MENU,
                 [pFrame, pManager](wxCommandEvent&) { pFrame->CallAfter([pFrame, pManager] { OnPractise(pFrame, pManager); }); },
                 ID_GAME_PRACTISE);
}
