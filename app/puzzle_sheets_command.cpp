#include "app/puzzle_sheets_command.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>

#include "app/command_line.h"
#include "app/doc_manager.h"
#include "view/commands/extra_command_ids.h"
#include "app/wx_doc_sudoku.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/ui.h"
#include "view/printout_sheets.h"

namespace {

const char* const s_aszRatings[7] = {"1", "2", "3", "4", "5", "6", "6+"};
const int s_anPerPage[4] = {1, 2, 4, 6};

// A run at a time: the pump inside could otherwise start a second one.
bool s_bRunning = false;

bool ValidRequest(const CSheetRequest& request, std::string& strError) {
    if (!IsSheetLayout(request.nPerPage)) {
        strError = "Puzzles go 1, 2, 4 or 6 to a page.";
        return false;
    }
    if (request.strTextFile.empty() && (request.nCount < 1 || request.nCount > SHEET_MAX_PUZZLES ||
                                        request.nRating < 1 || request.nRating > 7)) {
        strError =
            "Ask for 1 to " + std::to_string(SHEET_MAX_PUZZLES) + " puzzles rated 1 to 6 or 6+.";
        return false;
    }
    return true;
}

}  // namespace

bool PrintPuzzleSheets(const CSheetRequest& request, std::string& strError,
                       std::vector<CSheetPuzzle>* pPuzzles) {
    if (s_bRunning) {
        strError = "Puzzles are being made already.";
        return false;
    }
    if (!ValidRequest(request, strError)) return false;
    s_bRunning = true;
    std::vector<CSheetPuzzle> aPuzzles;
    bool bOk = true;
    if (!request.strTextFile.empty()) {
        std::vector<uint8_t> bytes;
        std::string strReadError;
        // A puzzle line is under a hundred bytes: a megabyte is far more than a sheet can hold.
        if (!platform::ReadWholeFile(request.strTextFile, 1 << 20, bytes, strReadError)) {
            strError = request.strTextFile + ": " + strReadError;
            bOk = false;
        } else if (!ReadSheetPuzzles(std::string(bytes.begin(), bytes.end()), aPuzzles, strError)) {
            strError = request.strTextFile + ", " + strError;
            bOk = false;
        }
    } else {
        platform::CWaitCursor wait;
        // The window keeps painting while the puzzles are made.
        aPuzzles = MakeSheetPuzzles(request.nCount, request.nRating, request.bSymmetric,
                                    [](int) { return platform::PumpPendingMessages(); });
        if (static_cast<int>(aPuzzles.size()) < request.nCount) {
            strError = "The puzzles were not all made.";
            bOk = false;
        }
    }
    if (bOk && !request.strPdf.empty()) {
        bOk = WriteSheetsPdf(aPuzzles, request.nPerPage, request.strPdf, strError);
    } else if (bOk) {
        CPrintoutSheets printout(aPuzzles, request.nPerPage);
        wxPrinter printer;
        // Cancelling the print dialog is the user's choice, not a failure.
        bOk = printer.Print(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &printout, true) ||
              wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
        if (!bOk) strError = "The puzzles could not be printed.";
    }
    if (pPuzzles) *pPuzzles = aPuzzles;
    s_bRunning = false;
    return bOk;
}

int RunPrintPuzzles(const CCommandLine& commandLine) {
    CSheetRequest request;
    request.nCount = commandLine.nSheetCount;
    request.nRating = commandLine.nSheetRating;
    request.bSymmetric = commandLine.bSheetSymmetric;
    request.nPerPage = commandLine.nSheetPerPage;
    request.strTextFile = commandLine.strSheetText;
    request.strPdf = commandLine.strOutput;
    std::string strError;
    if (PrintPuzzleSheets(request, strError)) return 0;
    std::fprintf(stderr, "numora: %s\n", strError.c_str());
    return 1;
}

CDlgPrintPuzzles::CDlgPrintPuzzles(wxWindow* pParent, bool bSymmetric)
    : wxDialog(pParent, wxID_ANY, "Print Puzzles") {
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pNew = new wxRadioButton(this, IDC_SHEET_NEW, "New puzzles", wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
    pSizer->Add(m_pNew, 0, wxALL, 8);

    auto* pGrid = new wxFlexGridSizer(2, 4, 8);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "How many:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pCount = new wxSpinCtrl(this, IDC_SHEET_COUNT, "6", wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, 1, SHEET_MAX_PUZZLES, 6);
    pGrid->Add(m_pCount);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Rating:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pRating = new wxChoice(this, IDC_SHEET_RATING);
    for (const char* sz : s_aszRatings) m_pRating->Append(sz);
    m_pRating->SetSelection(2);
    pGrid->Add(m_pRating);
    pSizer->Add(pGrid, 0, wxLEFT | wxRIGHT, 24);
    m_pSymmetric = new wxCheckBox(this, IDC_SHEET_SYMMETRIC, "Symmetric");
    m_pSymmetric->SetValue(bSymmetric);
    pSizer->Add(m_pSymmetric, 0, wxLEFT | wxTOP, 24);

    m_pFile = new wxRadioButton(this, IDC_SHEET_FILE, "Puzzles of a text file, one per line:");
    pSizer->Add(m_pFile, 0, wxALL, 8);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pPath = new wxTextCtrl(this, IDC_SHEET_PATH, "", wxDefaultPosition, wxSize(280, -1));
    pRow->Add(m_pPath, 1, wxRIGHT, 4);
    auto* pBrowse = new wxButton(this, wxID_ANY, "Browse...");
    pRow->Add(pBrowse);
    pSizer->Add(pRow, 0, wxLEFT | wxRIGHT | wxEXPAND, 24);

    auto* pPage = new wxBoxSizer(wxHORIZONTAL);
    pPage->Add(new wxStaticText(this, wxID_ANY, "Puzzles to a page:"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pPerPage = new wxChoice(this, IDC_SHEET_PER_PAGE);
    for (int n : s_anPerPage) m_pPerPage->Append(std::to_string(n));
    m_pPerPage->SetSelection(2);
    pPage->Add(m_pPerPage);
    pSizer->Add(pPage, 0, wxALL, 8);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, wxID_OK, "Print..."), 0, wxRIGHT, 8);
    pButtons->Add(new wxButton(this, IDC_SHEET_PDF, "Save as PDF..."), 0, wxRIGHT, 8);
    pButtons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    pSizer->Add(pButtons, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(pSizer);

    Bind(wxEVT_BUTTON, &CDlgPrintPuzzles::OnPdf, this, IDC_SHEET_PDF);
    pBrowse->Bind(wxEVT_BUTTON, &CDlgPrintPuzzles::OnBrowse, this);
    Bind(wxEVT_RADIOBUTTON, &CDlgPrintPuzzles::OnSource, this, IDC_SHEET_NEW, IDC_SHEET_FILE);
    wxCommandEvent none;
    OnSource(none);
}

CSheetRequest CDlgPrintPuzzles::Request() const {
    CSheetRequest request;
    request.nCount = m_pCount->GetValue();
    request.nRating = m_pRating->GetSelection() + 1;
    request.bSymmetric = m_pSymmetric->GetValue();
    const int nPage = m_pPerPage->GetSelection();
    request.nPerPage = nPage >= 0 && nPage < 4 ? s_anPerPage[nPage] : 4;
    if (m_pFile->GetValue()) request.strTextFile = std::string(m_pPath->GetValue().utf8_str());
    return request;
}

void CDlgPrintPuzzles::OnPdf(wxCommandEvent&) {
    EndModal(IDC_SHEET_PDF);
}

void CDlgPrintPuzzles::OnBrowse(wxCommandEvent&) {
    wxFileDialog dialog(this, "Puzzles", "", "", "Text files (*.txt)|*.txt|All files|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    m_pPath->SetValue(dialog.GetPath());
    m_pFile->SetValue(true);
    wxCommandEvent none;
    OnSource(none);
}

void CDlgPrintPuzzles::OnSource(wxCommandEvent&) {
    const bool bNew = m_pNew->GetValue();
    m_pCount->Enable(bNew);
    m_pRating->Enable(bNew);
    m_pSymmetric->Enable(bNew);
    m_pPath->Enable(!bNew);
}

void BindPrintPuzzles(wxFrame* pFrame, CDocManagerSuDoKu* pManager) {
    pFrame->Bind(
        wxEVT_MENU,
        [pFrame, pManager](wxCommandEvent&) {
            // A creation run pumps messages: a second long run waits until it has ended.
            if (pManager->IsBusy() || s_bRunning) return;
            CWxDocSuDoKu* pDoc = pManager->GetGameDocument();
            CDlgPrintPuzzles dialog(pFrame, pDoc && pDoc->Game().m_bPreferSymmetric);
            const int nAnswer = dialog.ShowModal();
            if (nAnswer != wxID_OK && nAnswer != IDC_SHEET_PDF) return;
            CSheetRequest request = dialog.Request();
            if (nAnswer == IDC_SHEET_PDF) {
                wxFileDialog files(pFrame, "Save as PDF", "", "puzzles.pdf",
                                   "PDF files (*.pdf)|*.pdf", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
                if (files.ShowModal() != wxID_OK) return;
                request.strPdf = std::string(files.GetPath().utf8_str());
            }
            std::string strError;
            if (!PrintPuzzleSheets(request, strError)) platform::ShowMessage(strError);
        },
        ID_FILE_PRINT_PUZZLES);
    pFrame->Bind(
        wxEVT_UPDATE_UI,
        [pManager](wxUpdateUIEvent& event) { event.Enable(!pManager->IsBusy() && !s_bRunning); },
        ID_FILE_PRINT_PUZZLES);
}
