// Writes printed pages to a PDF file without any dialog: the game's page, and any other pages
// drawn the same way (the puzzle sheets).
#pragma once

#include <functional>
#include <string>

class CDocSuDoKu;
class wxDC;

// A page is drawn as a 600 dpi printer's A4 page of this many pixels, scaled into the PDF.
constexpr int PDF_PAGE_WIDTH = 4961;
constexpr int PDF_PAGE_HEIGHT = 7016;

// nPages A4 pages, page n (1-based) drawn by fnDrawPage(dc, n) on a page of PDF_PAGE_WIDTH x
// PDF_PAGE_HEIGHT pixels; false with strError set when the file cannot be written.
bool WritePdfPages(const std::string& strPath, int nPages,
                   const std::function<void(wxDC& dc, int nPage)>& fnDrawPage,
                   std::string& strError);

// The game's one printed page.
bool WritePrintedPagePdf(const CDocSuDoKu& game, const std::string& strPath, std::string& strError);
