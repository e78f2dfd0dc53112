/*
 * Turns an explained path into lines of text and links the caret in that text with a step on the
 * board. The lines and their step indices run in parallel, so the caret's row gives the step to
 * pass to m_fnShow. The window does not mark the step itself at that point: m_nShown and the
 * selection follow when OnStepShown is called. m_nShown then decides what Escape and closing do,
 * and the three callbacks are tested before each call because Detach empties them.
 */
#include "view/explain_window.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdio>

#include "explain/step_text.h"

CExplainLines ExplainPathLines(const explain::CPath& path) {
    CExplainLines lines;
    // Fills both vectors together, so that anStep[y] belongs to text line y; OnCaretMaybeMoved
    // relies on it.
    const auto add = [&lines](const std::string& str, int nStep) {
        lines.astrLines.push_back(str);
        lines.anStep.push_back(nStep);
    };
    if (path.steps.empty()) {
        add(path.bSolved ? "The board is full: nothing is left to explain." : "No known step applies here.", -1);
        return lines;
    }
    char szLine[160];
    // The rating is held in tenths: 45 prints as 4.5. A text too long for the buffer is cut off.
    std::snprintf(szLine, sizeof szLine, "Rating %d.%d, hardest step: %s", path.nRating / 10, path.nRating % 10,
                  std::string(explain::TechniqueName(path.eHardest)).c_str());
    add(szLine, -1);
    std::snprintf(szLine, sizeof szLine, "%zu steps from the board as it stands%s", path.steps.size(),
                  path.bSolved ? " to the end" : "");
    add(szLine, -1);
    add("", -1);
    for (size_t i = 0; i < path.steps.size(); ++i) {
        const explain::CStep& step = path.steps[i];
        const int nStep = static_cast<int>(i);
        add(std::to_string(i + 1) + ". " + std::string(explain::TechniqueName(step.eTechnique)) + ": " +
                explain::Sentence(step),
            nStep);
        // Proof lines carry their step's index too, so choosing one shows the same step.
        for (const std::string& strProof : explain::ProofLines(step)) add("    " + strProof, nStep);
    }
    if (!path.bSolved) {
        add("", -1);
        add("The steps stop here: no known step applies.", -1);
    }
    return lines;
}

std::string ExplainPathText(const explain::CPath& path) {
    std::string strText;
    for (const std::string& strLine : ExplainPathLines(path).astrLines) strText += strLine + "\n";
    return strText;
}

CWndExplain::CWndExplain(wxWindow* pParent, const CExplainLines& lines, std::function<void(int)> fnShow,
                         std::function<void()> fnBack, std::function<void()> fnClosed)
    : wxDialog(pParent, wxID_ANY, "Explain Puzzle", wxDefaultPosition, wxSize(440, 600),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fnShow(std::move(fnShow)),
      m_fnBack(std::move(fnBack)),
      m_fnClosed(std::move(fnClosed)) {
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxTE_NOHIDESEL);
    // The tooltip is what a screen reader gives as the text's description.
    m_pText->SetToolTip("Choose a step's line to see it on the board; Escape goes back to the game.");
    pSizer->Add(m_pText, 1, wxEXPAND | wxALL, 8);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    m_pBack = new wxButton(this, wxID_ANY, "&Back to the game");
    m_pBack->Enable(false);
    pButtons->Add(m_pBack, 0, wxRIGHT, 8);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, wxID_CLOSE, "&Close"));
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(pSizer);
    // Uses m_pText and m_pBack, so both must exist by now.
    SetLines(lines);

    m_pBack->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_fnBack) m_fnBack();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_CHAR_HOOK, &CWndExplain::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CWndExplain::OnClose, this);
    // The caret is read once GTK has moved it.
    m_pText->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter(&CWndExplain::OnCaretMaybeMoved);
    });
    m_pText->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
        event.Skip();
        CallAfter(&CWndExplain::OnCaretMaybeMoved);
    });
}

void CWndExplain::SetLines(const CExplainLines& lines) {
    m_strText.clear();
    for (const std::string& strLine : lines.astrLines) m_strText += wxString::FromUTF8(strLine) + "\n";
    m_anStep = lines.anStep;
    // Step indices of the old lines mean nothing for the new ones, so the shown step is forgotten
    // here, without a call to m_fnBack.
    m_nShown = -1;
    m_pText->ChangeValue(m_strText);
    m_pText->SetInsertionPoint(0);
    m_pBack->Enable(false);
}

void CWndExplain::OnCaretMaybeMoved() {
    long x = 0, y = 0;
    if (!m_pText->PositionToXY(m_pText->GetInsertionPoint(), &x, &y)) return;
    // A selection being dragged or a heading line leaves the board as it is.
    long nFrom = 0, nTo = 0;
    m_pText->GetSelection(&nFrom, &nTo);
    // The text ends in a line break, so the caret can stand on an empty row after the last entry,
    // which has no step.
    if (y < 0 || y >= static_cast<long>(m_anStep.size())) return;
    const int nStep = m_anStep[y];
    if (nStep < 0 || nStep == m_nShown) return;
    // A selection passes when it begins at the start of the caret's row, as the one OnStepShown
    // makes does. With that row starting at position 200, 200 to 230 passes and 210 to 230 does
    // not.
    if (nFrom != nTo && m_pText->XYToPosition(0, y) != std::min(nFrom, nTo)) return;
    if (m_fnShow) m_fnShow(nStep);
}

void CWndExplain::ChooseStep(int nStep) {
    for (size_t nLine = 0; nLine < m_anStep.size(); ++nLine)
        if (m_anStep[nLine] == nStep) {
            // Moving the caret from code raises no mouse or key event, so the check is called
            // directly. A step without a line changes nothing.
            m_pText->SetInsertionPoint(m_pText->XYToPosition(0, static_cast<long>(nLine)));
            OnCaretMaybeMoved();
            return;
        }
}

void CWndExplain::OnStepShown(int nStep) {
    m_nShown = nStep;
    m_pBack->Enable(nStep >= 0);
    if (nStep < 0) return;
    // The step's lines selected, its first line in view.
    long nFirst = -1, nLast = -1;
    // A step's lines are adjacent, so the first and last are enough. If rows 3 and 4 are step 0
    // and its proof, the selection runs from the start of row 3 to the end of row 4.
    for (size_t nLine = 0; nLine < m_anStep.size(); ++nLine)
        if (m_anStep[nLine] == nStep) {
            if (nFirst < 0) nFirst = static_cast<long>(nLine);
            nLast = static_cast<long>(nLine);
        }
    if (nFirst < 0) return;
    const long nFrom = m_pText->XYToPosition(0, nFirst);
    const long nTo = m_pText->XYToPosition(0, nLast) + m_pText->GetLineLength(nLast);
    m_pText->SetSelection(nFrom, nTo);
    m_pText->ShowPosition(nFrom);
}

void CWndExplain::Detach() {
    m_fnShow = nullptr;
    m_fnBack = nullptr;
    m_fnClosed = nullptr;
}

void CWndExplain::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE) {
        event.Skip();
        return;
    }
    // Escape gives the game back; with the game already there, it closes the window.
    if (m_nShown >= 0) {
        if (m_fnBack) m_fnBack();
    } else {
        Close();
    }
}

void CWndExplain::OnClose(wxCloseEvent&) {
    // The game goes back before the owner hears that the window closes. Destroy queues a top-level
    // window for later deletion, so the callbacks are emptied first and a caret check still
    // waiting calls nobody.
    if (m_nShown >= 0 && m_fnBack) m_fnBack();
    if (m_fnClosed) m_fnClosed();
    Detach();
    Destroy();
}
