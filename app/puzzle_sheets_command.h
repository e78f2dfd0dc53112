// "Print Puzzles...": a sheet of new puzzles (or of a text file's puzzles) with their solutions,
// to the printer or to a PDF file, from the File menu and from the command line. The puzzles are
// made on boards of their own: the game, its history and its property lines stay as they are.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "view/puzzle_sheet.h"

class CDocManagerSuDoKu;
class wxCheckBox;
class wxChoice;
class wxFrame;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;
struct CCommandLine;

struct CSheetRequest {
    int nCount = 6;
    int nRating = 3;  // 7 = "6+"
    bool bSymmetric = false;
    int nPerPage = 4;
    std::string strTextFile;  // when set, its puzzles instead of new ones
    std::string strPdf;       // when set, the PDF to write instead of printing
};

// Makes or reads the puzzles of the request, then prints them (through the print dialog) or
// writes the PDF. False with strError set on bad input or a file that cannot be read or written;
// a cancelled print dialog is no failure. The puzzles printed are left in *pPuzzles if given.
bool PrintPuzzleSheets(const CSheetRequest& request, std::string& strError,
                       std::vector<CSheetPuzzle>* pPuzzles = nullptr);

// The command line's --print-puzzles; the exit code.
int RunPrintPuzzles(const CCommandLine& commandLine);

// The File menu's command on the main frame.
void BindPrintPuzzles(wxFrame* pFrame, CDocManagerSuDoKu* pManager);

enum : int {
    IDC_SHEET_NEW = 1100,
    IDC_SHEET_FILE = 1101,
    IDC_SHEET_COUNT = 1102,
    IDC_SHEET_RATING = 1103,
    IDC_SHEET_SYMMETRIC = 1104,
    IDC_SHEET_PER_PAGE = 1105,
    IDC_SHEET_PATH = 1106,
    IDC_SHEET_PDF = 1107,
};

// The dialog: what to print and where. Closes with wxID_OK (print) or IDC_SHEET_PDF.
class CDlgPrintPuzzles : public wxDialog {
public:
    CDlgPrintPuzzles(wxWindow* pParent, bool bSymmetric);
    CSheetRequest Request() const;

private:
    void OnPdf(wxCommandEvent&);
    void OnBrowse(wxCommandEvent&);
    void OnSource(wxCommandEvent&);

    wxRadioButton* m_pNew;
    wxRadioButton* m_pFile;
    wxSpinCtrl* m_pCount;
    wxChoice* m_pRating;
    wxCheckBox* m_pSymmetric;
    wxChoice* m_pPerPage;
    wxTextCtrl* m_pPath;
};
