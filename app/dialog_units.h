// Placing controls by dialog units, the way the dialog templates give them.
#pragma once

#include <wx/window.h>

inline wxPoint DluPoint(wxWindow* pDialog, int nX, int nY) {
    return pDialog->ConvertDialogToPixels(wxPoint(nX, nY));
}

inline wxSize DluSize(wxWindow* pDialog, int nWidth, int nHeight) {
    return pDialog->ConvertDialogToPixels(wxSize(nWidth, nHeight));
}
