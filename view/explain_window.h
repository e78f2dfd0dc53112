// The window of Game > Explain Puzzle: the explained steps from the board as the player had it
// to the end, with the rating of the hardest one and the proof of every forcing step, in lines
// that wrap. It does not block the board: it stands beside it, and the player may play on. A
// line chosen (clicked, or reached with the arrow keys) shows its step on the board, as Hint's
// second press shows it, in the position before it; "Back to the game" (or Escape) puts the game
// back as it was. The text is a read-only text view, which screen readers read line by line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "explain/explainer.h"

class wxButton;
class wxTextCtrl;

// The window's lines: the rating and hardest technique, then one line a step, numbered
// ("3. X-Wing: ..."), a forcing step's proof indented below it; and for each line the index of
// the step it belongs to (-1 for the heading lines).
struct CExplainLines {
    std::vector<std::string> astrLines;
    std::vector<int> anStep;
};
CExplainLines ExplainPathLines(const explain::CPath& path);
// The lines as one text, each ended by a line break.
std::string ExplainPathText(const explain::CPath& path);

class CWndExplain : public wxDialog {
public:
    // fnShow(step) when a line of another step is chosen; fnBack when the player asks for the
    // game back, also as the window closes with a step shown; fnClosed as it goes.
    CWndExplain(wxWindow* pParent, const CExplainLines& lines, std::function<void(int)> fnShow,
                std::function<void()> fnBack, std::function<void()> fnClosed);
    // New lines, from a board explained again.
    void SetLines(const CExplainLines& lines);
    const wxString& Text() const { return m_strText; }
    // The view shows step nStep (-1: the game): the button follows, the step's lines are marked.
    void OnStepShown(int nStep);
    // Chooses the line of step nStep, as a click on it does.
    void ChooseStep(int nStep);
    // The owner goes: no more calls to it.
    void Detach();
    wxTextCtrl* TextCtrl() const { return m_pText; }
    wxButton* BackButton() const { return m_pBack; }

private:
    void OnCaretMaybeMoved();
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    wxString m_strText;
    std::vector<int> m_anStep;
    wxTextCtrl* m_pText = nullptr;
    wxButton* m_pBack = nullptr;
    std::function<void(int)> m_fnShow;
    std::function<void()> m_fnBack;
    std::function<void()> m_fnClosed;
    int m_nShown = -1;
};
