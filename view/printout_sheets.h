// Sheets of puzzles on paper: 1, 2, 4 or 6 boards to a page with each puzzle's rating under it,
// the solutions on the pages after the puzzles; to the printer or straight to a PDF file.
#pragma once

#include <wx/dc.h>
#include <wx/print.h>

#include <string>
#include <vector>

#include "view/puzzle_sheet.h"

// Draws page nPage (1-based) of the sheet for a device of nWidth x nHeight pixels.
void DrawSheetPage(wxDC& dc, const std::vector<CSheetPuzzle>& aPuzzles, int nPerPage, int nPage,
                   int nWidth, int nHeight);

class CPrintoutSheets : public wxPrintout {
public:
    CPrintoutSheets(std::vector<CSheetPuzzle> aPuzzles, int nPerPage);
    bool OnPrintPage(int nPage) override;
    bool HasPage(int nPage) override;
    void GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) override;

private:
    std::vector<CSheetPuzzle> m_aPuzzles;
    int m_nPerPage;
};

// Every page as A4 in a PDF file; false with strError set when the file cannot be written.
bool WriteSheetsPdf(const std::vector<CSheetPuzzle>& aPuzzles, int nPerPage,
                    const std::string& strPath, std::string& strError);
