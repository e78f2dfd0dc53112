// The board view. For now it shows the game's property lines; it listens to the document's update
// hints and prints the game's page.
#pragma once

#include <wx/docview.h>
#include <wx/window.h>

#include "document/doc_observer.h"

class CDocSuDoKu;
class CViewSuDoKu;

// The window the view paints in: the main frame's client area.
class CWndViewCanvas : public wxWindow {
public:
    CWndViewCanvas(wxWindow* pParent, CViewSuDoKu* pView);
    void DetachView() { m_pView = nullptr; }

private:
    void OnPaint(wxPaintEvent&);
    // With NUMORA_TRACE_STARTUP set, the first paint writes its wall-clock time to stderr.
    static void ReportFirstPaint();
    CViewSuDoKu* m_pView;
};

class CViewSuDoKu : public wxView, public IDocObserver {
public:
    CViewSuDoKu() = default;
    ~CViewSuDoKu() override;

    bool OnCreate(wxDocument* pDoc, long nFlags) override;
    bool OnClose(bool bDeleteWindow) override;
    void OnDraw(wxDC* pDC) override;
    void OnUpdate(wxView* pSender, wxObject* pHint) override;
    // The frame's caption: the document's name, then the template's window title.
    void OnChangeFilename() override;
    wxPrintout* OnCreatePrintout() override;

    void OnDocumentUpdate(int nHint) override;

    CDocSuDoKu* GetGame() const;
    wxWindow* GetCanvas() const { return m_pCanvas; }
    // How many update hints arrived, by number (index 0 unused).
    int m_anHints[8] = {};

private:
    CWndViewCanvas* m_pCanvas = nullptr;
    CDocSuDoKu* m_pObserved = nullptr;
};

// The window title of the document template, after the document's name in the frame's caption.
extern const char* const g_szWindowTitle;
