#include "view/print_to_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

#include <wx/defs.h>
// wx/defs.h first: dcgraph.h tests a setting it does not include itself.
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "view/printout_sudoku.h"

bool WritePrintedPagePdf(const CDocSuDoKu& game, const std::string& strPath,
                         std::string& strError) {
    // A4 in points; the page is drawn on the same 1000 x 1414 logical page as on a printer.
    const double dWidth = 595.28, dHeight = 841.89;
    const wxSize sizePage(1000, 1414);

    cairo_surface_t* pSurface = cairo_pdf_surface_create(strPath.c_str(), dWidth, dHeight);
    if (cairo_surface_status(pSurface) != CAIRO_STATUS_SUCCESS) {
        strError = "Cannot write " + strPath + ": " +
                   cairo_status_to_string(cairo_surface_status(pSurface));
        cairo_surface_destroy(pSurface);
        return false;
    }
    cairo_t* pCairo = cairo_create(pSurface);
    cairo_scale(pCairo, dWidth / sizePage.x, dHeight / sizePage.y);
    {
        // The DC reports a size of 0 x 0 on a PDF surface, so the page size is passed along.
        wxGraphicsContext* pContext =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo);
        wxGCDC dc(pContext);
        DrawPrintedPage(dc, game, wxRect(wxPoint(0, 0), sizePage));
    }
    cairo_show_page(pCairo);
    cairo_destroy(pCairo);
    cairo_surface_finish(pSurface);
    cairo_status_t nStatus = cairo_surface_status(pSurface);
    cairo_surface_destroy(pSurface);
    if (nStatus != CAIRO_STATUS_SUCCESS) {
        strError = "Cannot write " + strPath + ": " + cairo_status_to_string(nStatus);
        return false;
    }
    return true;
}
