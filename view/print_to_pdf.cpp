#include "view/print_to_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/defs.h>
// wx/defs.h first: dcgraph.h tests a setting it does not include itself.
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "view/printout_sudoku.h"

bool WritePdfPages(const std::string& strPath, int nPages,
                   const std::function<void(wxDC& dc, int nPage)>& fnDrawPage,
                   std::string& strError) {
    // A4 in points, each page drawn as a printer's page in pixels: the page the print dialog
    // and the preview show.
    const double dWidth = 595.28, dHeight = 841.89;
    cairo_surface_t* pSurface = cairo_pdf_surface_create(strPath.c_str(), dWidth, dHeight);
    if (cairo_surface_status(pSurface) != CAIRO_STATUS_SUCCESS) {
        strError = "Cannot write " + strPath + ": " +
                   cairo_status_to_string(cairo_surface_status(pSurface));
        cairo_surface_destroy(pSurface);
        return false;
    }
    cairo_t* pCairo = cairo_create(pSurface);
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        cairo_save(pCairo);
        cairo_scale(pCairo, dWidth / PDF_PAGE_WIDTH, dHeight / PDF_PAGE_HEIGHT);
        {
            // The DC reports a size of 0 x 0 on a PDF surface, so the page size is the
            // drawing's own.
            wxGraphicsContext* pContext =
                wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo);
            wxGCDC dc(pContext);
            fnDrawPage(dc, nPage);
        }
        cairo_restore(pCairo);
        cairo_show_page(pCairo);
    }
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

bool WritePrintedPagePdf(const CDocSuDoKu& game, const std::string& strPath,
                         std::string& strError) {
    return WritePdfPages(
        strPath, 1,
        [&game](wxDC& dc, int) { DrawPrintedPage(dc, game, PDF_PAGE_WIDTH, PDF_PAGE_HEIGHT); },
        strError);
}
