#include "app/dlg_new_game.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "app/dialog_units.h"
#include "platform/wx/accessible.h"

const char* const CDlgNewGame::s_aszRatings[7] = {
    "1. Easy.",
    "2. Simple puzzle for beginners",
    "3. Nice and fun sudoku",
    "4. Fun for non beginners",
    "5. Difficult/interesting",
    "6. Very difficult. Experts only.",
    "6+. not recommended.",
};

CDlgNewGame::CDlgNewGame(wxWindow* pParent) : wxDialog(pParent, wxID_ANY, "New Game") {
    SetClientSize(DluSize(this, 225, 67));
    auto* pOk = new wxButton(this, wxID_OK, "OK", DluPoint(this, 168, 28), DluSize(this, 50, 14));
    new wxButton(this, wxID_CANCEL, "Cancel", DluPoint(this, 168, 44), DluSize(this, 50, 14));
    auto* pManual = new wxRadioButton(this, IDC_NEW_MANUAL, "Enter a new puzzle manually...",
                                      DluPoint(this, 7, 7), DluSize(this, 113, 10), wxRB_GROUP);
    auto* pCreate = new wxRadioButton(this, IDC_NEW_CREATE, "Let the numora create the puzzle",
                                      DluPoint(this, 7, 21), DluSize(this, 127, 10));
    new wxStaticText(this, wxID_ANY, "Prefered rating:", DluPoint(this, 22, 35),
                     DluSize(this, 52, 8));
    m_pComboRating = new wxChoice(this, IDC_NEW_RATING, DluPoint(this, 21, 46),
                                  wxSize(DluSize(this, 138, 12).x, -1));
    for (const char* szRating : s_aszRatings) m_pComboRating->Append(szRating);
    pOk->SetDefault();

    // What the dialog shows when it opens: the remembered rating, creation chosen.
    m_pComboRating->SetSelection(std::clamp(g_nPreferredRating, 1, 7) - 1);
    pCreate->SetValue(true);
    (void)pManual;
    m_nChoice = 1;
    platform::SetAccessibleRole(this, platform::EAccessibleRole::Dialog);
    // GTK gives a shown window's focus to its first control by place, the radio button, and a
    // combo box takes none before it is realised: the rating gets it once the dialog shows.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) CallAfter([this] { m_pComboRating->SetFocus(); });
    });

    Bind(wxEVT_RADIOBUTTON, &CDlgNewGame::OnManual, this, IDC_NEW_MANUAL);
    Bind(wxEVT_RADIOBUTTON, &CDlgNewGame::OnCreate, this, IDC_NEW_CREATE);
    Bind(wxEVT_CHAR_HOOK, &CDlgNewGame::OnCharHook, this);
}

bool CDlgNewGame::Run(int& nChoice) {
    if (ShowModal() != wxID_OK) return false;
    // The rating is kept also when the manual entry was chosen.
    int nSelection = m_pComboRating->GetSelection();
    if (nSelection != wxNOT_FOUND) g_nPreferredRating = nSelection + 1;
    nChoice = m_nChoice;
    return true;
}

// OK is the default push button: Enter ends the dialog with it wherever the focus is (GTK's
// combo box would take it for itself), except on Cancel, which Enter presses. While the list is
// dropped down its keys go to the list, not here.
void CDlgNewGame::OnCharHook(wxKeyEvent& event) {
    const int nKey = event.GetKeyCode();
    const wxWindow* pFocus = FindFocus();
    if ((nKey != WXK_RETURN && nKey != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() ||
        (pFocus && pFocus->GetId() == wxID_CANCEL)) {
        event.Skip();
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(FindWindow(wxID_OK));
    ProcessWindowEvent(click);
}

void CDlgNewGame::OnManual(wxCommandEvent&) {
    m_nChoice = 0;
    m_pComboRating->Enable(false);
}

void CDlgNewGame::OnCreate(wxCommandEvent&) {
    m_nChoice = 1;
    m_pComboRating->Enable(true);
}
