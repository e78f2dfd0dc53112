#include "app/puzzle_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>

#include "app/doc_manager.h"
#include "app/wx_doc_sudoku.h"
#include "document/position_text.h"
#include "platform/message_box.h"
#include "view/commands/extra_command_ids.h"

namespace {

bool ReadClipboardText(std::string& strText) {
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return false;
    strText = std::string(data.GetText().utf8_str());
    return true;
}

void PutOnClipboard(const std::string& strText) {
    wxClipboardLocker locker;
    if (!locker) return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(strText)));
    // With a clipboard manager the text outlives the program.
    wxTheClipboard->Flush();
}

void OnCopyPuzzle(CDocManagerSuDoKu* pManager) {
    CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
    if (!pDoc || pManager->IsBusy()) return;
    PutOnClipboard(GivensLine(pDoc->Game().m_board));
}

void OnCopyPosition(CDocManagerSuDoKu* pManager) {
    CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
    if (!pDoc || pManager->IsBusy()) return;
    PutOnClipboard(FormatPositionText(pDoc->Game().m_board));
}

void OnPastePuzzle(CDocManagerSuDoKu* pManager) {
    CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
    if (!pDoc || pManager->IsBusy()) return;
    // The text is looked at before the game is offered for saving: a clipboard without a puzzle,
    // or with a position that cannot be played, costs the player no question.
    std::string strText;
    if (!ReadClipboardText(strText)) strText.clear();
    CPositionText position;
    std::string strMessage;
    if (!CDocSuDoKu::ReadImportText(strText, position, strMessage)) {
        platform::ShowMessage(strMessage);
        return;
    }
    if (!pDoc->OnSaveModified()) return;
    CTextImport source(strText);
    if (pDoc->Game().OnFileImport(source)) pDoc->Modify(false);
}

}  // namespace

std::string GivensLine(const CBoard& board) {
    std::string strLine(81, '.');
    for (int i = 0; i < 81; ++i) {
        // The figure the board shows on a given's square.
        const int d = board.m_aSolution[i];
        if (board.m_abGiven[i] && d >= 1 && d <= 9) strLine[i] = static_cast<char>('0' + d);
    }
    return strLine;
}

void BindPuzzleClipboard(wxFrame* pFrame, CDocManagerSuDoKu* pManager) {
    pFrame->Bind(wxEVT_MENU, [pManager](wxCommandEvent&) { OnCopyPuzzle(pManager); },
                 ID_EDIT_COPY_PUZZLE);
    pFrame->Bind(
        wxEVT_MENU, [pManager](wxCommandEvent&) { OnCopyPosition(pManager); },
        ID_EDIT_COPY_POSITION);
    // Out of the menu's activation: the new game's cells fly in with the pump of the main loop,
    // not inside the menu's closing.
    pFrame->Bind(wxEVT_MENU,
                 [pFrame, pManager](wxCommandEvent&) {
                     pFrame->CallAfter([pManager] { OnPastePuzzle(pManager); });
                 },
                 ID_EDIT_PASTE_PUZZLE);
}
