// Check in a learning game: the answer about the step the player looks for, in the status bar
// and to the screen reader, every time it is asked.
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "document/doc_sudoku.h"
#include "platform/wx/accessible.h"
#include "view/view_sudoku.h"

void CViewSuDoKu::CheckLesson() {
    ClearHelpMarks();
    const std::string strAnswer = GetGame()->AnswerLesson().strText;
    const wxString strText = wxString::FromUTF8(strAnswer);
    auto* pFrame = dynamic_cast<wxFrame*>(GetFrame());
    wxStatusBar* pBar = pFrame ? pFrame->GetStatusBar() : nullptr;
    const bool bSame = pBar && pBar->GetStatusText(0) == strText;
    ShowHelpStatus(strText);
    // The pane says it again, or says it cut to its width: the screen reader hears it whole.
    if (pBar && (bSame || pBar->GetStatusText(0) != strText)) platform::Announce(pBar, strAnswer);
}
