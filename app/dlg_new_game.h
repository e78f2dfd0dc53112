// The New Game dialog (dialog 133): enter a puzzle by hand or let the program create one of the
// preferred rating.
#pragma once

#include <wx/dialog.h>

#include "document/doc_dialogs.h"

class wxChoice;
class wxRadioButton;

enum : int { IDC_NEW_MANUAL = 1000, IDC_NEW_CREATE = 1001, IDC_NEW_RATING = 1008 };

class CDlgNewGame : public wxDialog, public INewGameDialog {
public:
    explicit CDlgNewGame(wxWindow* pParent);

    bool Run(int& nChoice) override;

    // The combo box's list; entry i stands for rating i + 1, the last one for "6+".
    static const char* const s_aszRatings[7];

    int m_nChoice = 0;

private:
    void OnManual(wxCommandEvent&);
    void OnCreate(wxCommandEvent&);
    void OnCharHook(wxKeyEvent& event);

    wxChoice* m_pComboRating;
};
