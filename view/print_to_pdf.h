// Writes a game's printed page to a PDF file without any dialog.
#pragma once

#include <string>

class CDocSuDoKu;

// One A4 page; false with strError set when the file cannot be written.
bool WritePrintedPagePdf(const CDocSuDoKu& game, const std::string& strPath,
                         std::string& strError);
