// Writes a game's printed page to a PDF file without any dialog.
#pragma once

#include <string>

class CDocSuDoKu;

// The page is drawn as a 600 dpi printer's A4 page of this many pixels, scaled into the PDF.
constexpr int PDF_PAGE_WIDTH = 4961;
constexpr int PDF_PAGE_HEIGHT = 7016;

// One A4 page; false with strError set when the file cannot be written.
bool WritePrintedPagePdf(const CDocSuDoKu& game, const std::string& strPath, std::string& strError);
