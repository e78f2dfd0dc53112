// The printed page of a game: the givens in a board of light-yellow empty squares, the four box
// separators, the site's host name under the board and "the sudoku numora" at the foot. The same
// drawing serves the printer, the preview and the PDF file.
#pragma once

#include <wx/dc.h>
#include <wx/print.h>

class CDocSuDoKu;

// Draws the page for a device of nWidth x nHeight pixels, in the DC's logical units.
void DrawPrintedPage(wxDC& dc, const CDocSuDoKu& game, int nWidth, int nHeight);

class CPrintoutSuDoKu : public wxPrintout {
public:
    explicit CPrintoutSuDoKu(const CDocSuDoKu& game);
    bool OnPrintPage(int nPage) override;
    bool HasPage(int nPage) override { return nPage == 1; }
    void GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) override;

private:
    const CDocSuDoKu& m_game;
};
