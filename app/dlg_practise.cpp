/*
 * Asks which technique to practise, or which rating band, and turns the answer into a creation
 * request. The constructor fills the controls from an earlier request, and Request reads them back
 * into a new one. Four radio buttons choose the goal, and EnableForGoal greys the controls that
 * the chosen goal does not use. Starting at the step is not a goal of its own: Request reports it
 * as CONTAINS, and IsLearning tells the two apart.
 */
#include "app/dlg_practise.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cmath>
#include <string>

#include "platform/message_box.h"

namespace {

using explain::ETechnique;

// Ratings are held as whole tenths: 45 is shown as 4.5. Meant for values of zero or more.
std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

// Rounds instead of cutting off, because a spin control's value need not be exact: 4.4999999 gives
// 45, where a plain cast would give 44.
int ToTenths(double f) { return static_cast<int>(std::lround(f * 10)); }

}  // namespace

CDlgPractise::CDlgPractise(wxWindow* pParent, const create::CRequest& request, bool bLearn)
    : wxDialog(pParent, wxID_ANY, "Practise a Technique") {
    // Families in the README's order; within one, the explainer's order.
    wxArrayString aNames;
    // The outer loop takes one family at a time up to FORCING, the inner one picks out its
    // techniques in enum order. A family placed after FORCING in the enum would not be listed.
    for (int f = 0; f <= static_cast<int>(explain::EFamily::FORCING); ++f)
        for (int t = 0; t < static_cast<int>(ETechnique::COUNT); ++t) {
            const ETechnique eTechnique = static_cast<ETechnique>(t);
            if (static_cast<int>(explain::InfoOf(eTechnique).eFamily) != f) continue;
            // The two lists grow together, so entry i of the choice always stands for
            // m_aTechniques[i]. Request relies on this, and sorting the names alone would break
            // it.
            m_aTechniques.push_back(eTechnique);
            aNames.Add(wxString::FromUTF8(std::string(explain::FamilyName(explain::InfoOf(eTechnique).eFamily)) +
                                          ": " + std::string(explain::TechniqueName(eTechnique)) + " (" +
                                          Tenths(create::DifficultyOf(eTechnique)) + ")"));
        }

    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
    pGrid->Add(new wxStaticText(this, wxID_ANY, "&Technique:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pTechnique = new wxChoice(this, IDC_PRACTISE_TECHNIQUE, wxDefaultPosition, wxDefaultSize, aNames);
    m_pTechnique->SetName("Technique");
    pGrid->Add(m_pTechnique, 1, wxEXPAND);
    pTop->Add(pGrid, 0, wxEXPAND | wxALL, 10);

    // wxRB_GROUP opens the group and the next three buttons join it because they are made directly
    // after it, before other controls.
    m_pHardest = new wxRadioButton(this, IDC_PRACTISE_HARDEST, "The &hardest step is the technique",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pContains = new wxRadioButton(this, IDC_PRACTISE_CONTAINS, "The technique &appears");
    m_pBand = new wxRadioButton(this, IDC_PRACTISE_BAND, "Any technique, &rating from A to B");
    m_pLearn = new wxRadioButton(this, IDC_PRACTISE_LEARN, "Start at th&e step");
    pTop->Add(m_pHardest, 0, wxLEFT | wxRIGHT, 10);
    pTop->Add(m_pContains, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    pTop->Add(m_pBand, 0, wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pBand = new wxBoxSizer(wxHORIZONTAL);
    pBand->Add(new wxStaticText(this, wxID_ANY, "&From:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // The request counts in tenths and the control in whole ratings, so 35 is shown as 3.5. The
    // control's limits correspond to 10 and 120 tenths.
    m_pFrom = new wxSpinCtrlDouble(this, IDC_PRACTISE_FROM, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 1.0, 12.0, request.nLeast / 10.0, 0.1);
    m_pFrom->SetDigits(1);
    m_pFrom->SetName("Rating from");
    pBand->Add(m_pFrom, 0, wxRIGHT, 12);
    pBand->Add(new wxStaticText(this, wxID_ANY, "T&o:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pTo = new wxSpinCtrlDouble(this, IDC_PRACTISE_TO, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 1.0, 12.0, request.nMost / 10.0, 0.1);
    m_pTo->SetDigits(1);
    m_pTo->SetName("Rating to");
    pBand->Add(m_pTo);
    pTop->Add(pBand, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    pTop->Add(m_pLearn, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    // Made with its group, reached by Tab where it stands: after the band.
    m_pLearn->MoveAfterInTabOrder(m_pTo);

    auto* pSymmetry = new wxBoxSizer(wxHORIZONTAL);
    pSymmetry->Add(new wxStaticText(this, wxID_ANY, "&Symmetry:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    wxArrayString aKinds;
    // Entries follow the enum's values from 0, so the selected index can be cast straight to
    // ESymmetry and back.
    for (int k = 0; k < static_cast<int>(engine::ESymmetry::COUNT); ++k)
        aKinds.Add(wxString::FromUTF8(std::string(engine::SymmetryName(static_cast<engine::ESymmetry>(k)))));
    m_pSymmetry = new wxChoice(this, IDC_PRACTISE_SYMMETRY, wxDefaultPosition, wxDefaultSize, aKinds);
    m_pSymmetry->SetName("Symmetry");
    m_pSymmetry->SetSelection(static_cast<int>(request.eSymmetry));
    pSymmetry->Add(m_pSymmetry);
    pTop->Add(pSymmetry, 0, wxALL, 10);

    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pTop);

    // The first entry stays selected when the request's technique is not in the list.
    int nSelection = 0;
    for (size_t i = 0; i < m_aTechniques.size(); ++i)
        if (m_aTechniques[i] == request.eTechnique) nSelection = static_cast<int>(i);
    // COUNT is no technique but the mark of a request that names none; X_WING is offered then.
    if (request.eTechnique == ETechnique::COUNT) {
        for (size_t i = 0; i < m_aTechniques.size(); ++i)
            if (m_aTechniques[i] == ETechnique::X_WING) nSelection = static_cast<int>(i);
    }
    m_pTechnique->SetSelection(nSelection);
    (bLearn                                     ? m_pLearn
     : request.eGoal == create::EGoal::HARDEST  ? m_pHardest
     : request.eGoal == create::EGoal::CONTAINS ? m_pContains
                                                : m_pBand)
        ->SetValue(true);
    // Setting a button from code sends no event, so the greying is done here once for the opening
    // state.
    EnableForGoal();

    Bind(wxEVT_RADIOBUTTON, &CDlgPractise::OnGoal, this, IDC_PRACTISE_HARDEST, IDC_PRACTISE_BAND);
    Bind(wxEVT_RADIOBUTTON, &CDlgPractise::OnGoal, this, IDC_PRACTISE_LEARN);
    Bind(wxEVT_BUTTON, &CDlgPractise::OnOk, this, wxID_OK);
}

// All fields are filled whatever the goal: the technique is also set for a band, and the band's
// limits also for a technique. bBand is true only for the BAND goal and says whether the limits
// are meant.
create::CRequest CDlgPractise::Request() const {
    create::CRequest request;
    request.eGoal = m_pHardest->GetValue()                           ? create::EGoal::HARDEST
                    : m_pContains->GetValue() || m_pLearn->GetValue() ? create::EGoal::CONTAINS
                                                                     : create::EGoal::BAND;
    const int nSelection = m_pTechnique->GetSelection();
    // Without a selection the index is negative and must not reach the list; X_WING stands in, as
    // in the constructor.
    request.eTechnique = nSelection >= 0 ? m_aTechniques[nSelection] : ETechnique::X_WING;
    request.bBand = request.eGoal == create::EGoal::BAND;
    request.nLeast = ToTenths(m_pFrom->GetValue());
    request.nMost = ToTenths(m_pTo->GetValue());
    request.eSymmetry = static_cast<engine::ESymmetry>(m_pSymmetry->GetSelection());
    return request;
}

bool CDlgPractise::IsLearning() const { return m_pLearn->GetValue(); }

// The technique and the two limits exclude each other: a band takes any technique, and the other
// three goals take no limits. The symmetry applies to all of them and is never greyed.
void CDlgPractise::EnableForGoal() {
    const bool bBand = m_pBand->GetValue();
    m_pTechnique->Enable(!bBand);
    m_pFrom->Enable(bBand);
    m_pTo->Enable(bBand);
}

void CDlgPractise::OnGoal(wxCommandEvent&) { EnableForGoal(); }

void CDlgPractise::OnOk(wxCommandEvent& event) {
    // The limits are compared in tenths, as Request will report them, so From 4.5 to 4.5 is
    // accepted and To 4.4 is refused. With another goal they are not checked.
    if (m_pBand->GetValue() && ToTenths(m_pTo->GetValue()) < ToTenths(m_pFrom->GetValue())) {
        platform::ShowMessage("The rating band needs From at most To.");
        m_pTo->SetFocus();
        return;
    }
    // Skipping hands the click on to wxDialog's own handling of OK, which closes the dialog. The
    // return above leaves this out, and so the dialog stays open for a correction.
    event.Skip();
}
