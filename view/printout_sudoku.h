// The printed page of a game: the puzzle grid with its givens and the property lines. The same
// drawing serves the printer, the preview and the PDF file.
#pragma once

#include <wx/dc.h>
#include <wx/print.h>

class CDocSuDoKu;

// Draws the page into rcPage (in the DC's units), whatever size the DC claims to have.
void DrawPrintedPage(wxDC& dc, const CDocSuDoKu& game, const wxRect& rcPage);

class CPrintoutSuDoKu : public wxPrintout {
public:
    explicit CPrintoutSuDoKu(const CDocSuDoKu& game);
    bool OnPrintPage(int nPage) override;
    bool HasPage(int nPage) override { return nPage == 1; }
    void GetPageInfo(int* pnMin, int* pnMax, int* pnFrom, int* pnTo) override;

private:
    const CDocSuDoKu& m_game;
};
