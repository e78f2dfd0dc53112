// A one-line link: a plain prefix, the link text in blue and a plain suffix; a click on the link
// text opens the address with the user's browser.
//
// DRAFT INTERFACE (see wnd_shield.h).
#pragma once

#include <wx/cursor.h>
#include <wx/string.h>
#include <wx/window.h>

#include "cells/rect.h"

class CWndWeblink : public wxWindow {
public:
    wxCursor m_hCursor;   // the hand, over the link text
    wxString m_strPrefix;
    wxString m_strLink;
    wxString m_strSuffix;
    wxString m_strURL;
    CRect m_rcLink;       // the link text as last painted; empty before the first paint

    CWndWeblink();
    bool Create(wxWindow* pParent, int nID, const wxRect& rect);
    void SetLink(const wxString& strPrefix, const wxString& strLink, const wxString& strSuffix,
                 const wxString& strURL);
    // Paints into any device context (tests render to bitmaps); also sets m_rcLink.
    void Paint(wxDC& dc);

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};
