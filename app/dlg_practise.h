// Game, "Practise a Technique...": what the made-to-order puzzle must be. The techniques grouped
// by family with their difficulty; the hardest step, a step that appears, a rating band, or a
// learning game that starts where the technique is first needed; a symmetry kind.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "create/request.h"

class wxChoice;
class wxRadioButton;
class wxSpinCtrlDouble;

enum : int {
    IDC_PRACTISE_TECHNIQUE = 1100,
    IDC_PRACTISE_HARDEST = 1101,
    IDC_PRACTISE_CONTAINS = 1102,
    IDC_PRACTISE_BAND = 1103,
    IDC_PRACTISE_FROM = 1104,
    IDC_PRACTISE_TO = 1105,
    IDC_PRACTISE_SYMMETRY = 1106,
    IDC_PRACTISE_LEARN = 1107,
};

class CDlgPractise : public wxDialog {
public:
    // Starts from the last request of this run of the program, and whether it was to learn.
    CDlgPractise(wxWindow* pParent, const create::CRequest& request, bool bLearn = false);

    // The request as the controls say it; valid after OK. "Start at the step" asks for a puzzle
    // that contains the technique.
    create::CRequest Request() const;
    // "Start at the step" is chosen: the game starts just before the technique's first step.
    bool IsLearning() const;

    // The techniques in the order of the list: by family, then the explainer's order.
    const std::vector<explain::ETechnique>& Techniques() const { return m_aTechniques; }

private:
    void EnableForGoal();
    void OnGoal(wxCommandEvent&);
    void OnOk(wxCommandEvent&);

    std::vector<explain::ETechnique> m_aTechniques;
    wxChoice* m_pTechnique;
    wxRadioButton* m_pHardest;
    wxRadioButton* m_pContains;
    wxRadioButton* m_pBand;
    wxRadioButton* m_pLearn;
    wxSpinCtrlDouble* m_pFrom;
    wxSpinCtrlDouble* m_pTo;
    wxChoice* m_pSymmetry;
};
