// Hint and Check, help for the player on the board itself. Hint works in presses on the same
// board: first a fault of the player's, or the next logical step's pattern (its candidates
// coloured by role, the units it lives in marked, its name and place in the status bar); then
// what the step concludes (eliminations struck through, placements marked, a chain's nodes
// numbered, the whole sentence); then the step carried out through the history, one entry per
// conclusion. Check marks the figures that differ from the solution. The marks live here, apart
// from the hover state, and any change of the game clears them.
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cells/shield_colors.h"
#include "cells/shield_globals.h"
#include "cells/wnd_shield.h"
#include "document/doc_sudoku.h"
#include "engine/candidate_masks.h"
#include "explain/explainer.h"
#include "explain/step_text.h"
#include "platform/wx/accessible.h"
#include "view/view_colors.h"
#include "view/view_sudoku.h"

using namespace view_colors;

namespace {

// A hint's marks on one cell, as the cell window keeps them.
struct CCellHint {
    uint8_t anCand[10] = {};
    uint8_t nCell = HINT_CAND_NONE;
    bool bUnit = false;
    bool bCover = false;  // in a cover unit and in no base unit
    bool bTile = false;
};

uint8_t ColourOf(explain::ERole eRole) {
    switch (eRole) {
        case explain::ERole::DEFINING:
        case explain::ERole::COLOUR_A:
            return HINT_CAND_FIRST;
        case explain::ERole::PIVOT:
            return HINT_CAND_PIVOT;
        default:
            return HINT_CAND_SECOND;
    }
}

// The marks of a step on every cell: its pattern, and with bConclusion what it concludes.
void CollectHintMarks(const explain::CStep& step, bool bConclusion, CCellHint aCells[81]) {
    // A cell in a base and a cover unit (a fish's own cells) takes the base's colour.
    for (const explain::CUnitMark& unit : step.units)
        for (uint8_t nCell : engine::GEOMETRY.anUnitCells[unit.nUnit]) {
            const bool bCover = unit.eRole == explain::EUnitRole::COVER;
            aCells[nCell].bCover = bCover && (!aCells[nCell].bUnit || aCells[nCell].bCover);
            aCells[nCell].bUnit = true;
        }
    for (const explain::CMark& mark : step.marks) {
        if (mark.nDigit == 0)
            aCells[mark.nCell].nCell = ColourOf(mark.eRole);
        else
            aCells[mark.nCell].anCand[mark.nDigit] = ColourOf(mark.eRole);
    }
    // A chain's nodes in two colours, true and false; their links and numbers, once the
    // conclusion is shown, are drawn over the board (view_hint_links.cpp).
    for (const explain::CChain& chain : step.chains)
        for (const explain::CChainNode& node : chain.nodes)
            for (int nCell = 0; nCell < 81; ++nCell)
                if (node.cells.Has(nCell)) aCells[nCell].anCand[node.nDigit] = node.bOn ? HINT_CAND_FIRST : HINT_CAND_SECOND;
    if (!bConclusion) return;
    for (const explain::CCandidate& gone : step.eliminate)
        aCells[gone.nCell].anCand[gone.nDigit] = HINT_CAND_STRUCK;
    for (const explain::CCandidate& placed : step.place) aCells[placed.nCell].bTile = true;
}

// The board as the player has it: the figures, and in each empty cell the digits free there
// that the player has not switched off.
explain::CPosition PositionOf(const CBoard& board) {
    explain::CPosition position;
    engine::CUnitMasks units{};
    units.Load(board.m_aCells);
    for (int nCell = 0; nCell < 81; ++nCell) {
        position.anFigures[nCell] = board.m_aCells[nCell];
        if (board.m_aCells[nCell] == 0)
            position.anCandidates[nCell] =
                units.Free(nCell) & engine::EnabledMask(board.m_abEnabled[nCell]);
    }
    // Hint is only offered for givens with exactly one solution.
    position.bUnique = true;
    return position;
}

// What each colour the step shows on the board stands for, for the status bar's tooltip:
// "Colours: azure the pattern; teal the pivot; mint its units; ...". Only the colours shown.
std::string HintLegend(const explain::CStep& step, bool bConclusion) {
    const bool bAls = explain::FamilyOf(step) == explain::EFamily::ALS;
    std::vector<std::string> astrFirst, astrSecond, astrPivot;
    const auto add = [](std::vector<std::string>& list, const char* sz) {
        if (std::find(list.begin(), list.end(), sz) == list.end()) list.push_back(sz);
    };
    for (const explain::CMark& mark : step.marks) {
        switch (mark.eRole) {
            case explain::ERole::DEFINING: add(astrFirst, bAls ? "the first set" : "the pattern"); break;
            case explain::ERole::COLOUR_A: add(astrFirst, "colour A"); break;
            case explain::ERole::FIN: add(astrSecond, "fins"); break;
            case explain::ERole::PINCER: add(astrSecond, bAls ? "the second set" : "pincers"); break;
            case explain::ERole::COLOUR_B: add(astrSecond, "colour B"); break;
            case explain::ERole::PIVOT: add(astrPivot, bAls ? "the pivot set" : "the pivot"); break;
        }
    }
    for (const explain::CChain& chain : step.chains)
        for (const explain::CChainNode& node : chain.nodes)
            add(node.bOn ? astrFirst : astrSecond, node.bOn ? "true chain nodes" : "false chain nodes");
    CCellHint aCells[81];
    CollectHintMarks(step, bConclusion, aCells);
    bool abRole[5] = {}, bBase = false, bCover = false, bTile = false;
    for (const CCellHint& cell : aCells) {
        for (uint8_t nRole : cell.anCand) abRole[std::min<int>(nRole, 4)] = true;
        abRole[std::min<int>(cell.nCell, 4)] = true;
        bBase |= cell.bUnit && !cell.bCover;
        bCover |= cell.bCover;
        bTile |= cell.bTile;
    }
    std::vector<std::string> astrParts;
    const auto join = [](const std::vector<std::string>& list) {
        std::string s;
        for (const std::string& str : list) s += (s.empty() ? "" : ", ") + str;
        return s;
    };
    if (abRole[HINT_CAND_FIRST] && !astrFirst.empty()) astrParts.push_back("azure " + join(astrFirst));
    if (abRole[HINT_CAND_SECOND] && !astrSecond.empty()) astrParts.push_back("violet " + join(astrSecond));
    if (abRole[HINT_CAND_PIVOT] && !astrPivot.empty()) astrParts.push_back("teal " + join(astrPivot));
    if (bBase) astrParts.push_back(bCover ? "mint its base units" : "mint its units");
    if (bCover) astrParts.push_back("peach its cover units");
    if (abRole[HINT_CAND_STRUCK]) astrParts.push_back("rose, struck through in black, what it removes");
    if (bTile) astrParts.push_back("yellow tile what it places");
    if (astrParts.empty()) return "";
    std::string strLegend = "Colours: ";
    for (size_t i = 0; i < astrParts.size(); ++i) strLegend += (i == 0 ? "" : "; ") + astrParts[i];
    return strLegend;
}

wxString FromUtf8(const std::string& str) {
    return wxString::FromUTF8(str);
}

}  // namespace

bool CViewSuDoKu::CanHelpPlayer() const {
    // Pause asks the same of the board, and stays enabled while paused so that it can resume.
    return !IsPaused() && CanPause();
}

bool CViewSuDoKu::CanHint() const {
    // A solved board has nothing left to hint; Check still says that every figure agrees.
    return CanHelpPlayer() && !GetGame()->IsSolved();
}

void CViewSuDoKu::ShowHelpStatus(const wxString& strText) {
    m_strHelpStatus = strText;
    auto* pFrame = dynamic_cast<wxFrame*>(GetFrame());
    wxStatusBar* pBar = pFrame ? pFrame->GetStatusBar() : nullptr;
    if (!pBar) return;
    // Cut to the message pane with "…"; the whole text stays in the pane's tooltip.
    wxString strShown = strText;
    wxRect rcPane;
    if (pBar->GetFieldRect(0, rcPane)) {
        wxClientDC dc(pBar);
        dc.SetFont(pBar->GetFont());
        const int nRoom = rcPane.width - 8;
        if (dc.GetTextExtent(strShown).x > nRoom) {
            const wxString strEllipsis = wxString::FromUTF8("…");
            while (!strShown.empty() && dc.GetTextExtent(strShown + strEllipsis).x > nRoom)
                strShown.RemoveLast();
            strShown.Trim();
            strShown += strEllipsis;
        }
    }
    // The tooltip: the whole text when it is cut, and the colours of a hint's marks.
    wxString strTip = strShown != strText ? strText : wxString();
    if (const explain::CStep* pStep = HintStep()) {
        const wxString strLegend = FromUtf8(HintLegend(*pStep, m_hint.eStage == EHintStage::Conclusion));
        if (!strLegend.empty()) strTip += (strTip.empty() ? "" : "\n") + strLegend;
        const wxString strBranches = FromUtf8(HintBranchWords());
        if (!strBranches.empty()) strTip += (strTip.empty() ? "" : "\n") + strBranches;
    }
    if (!strTip.empty())
        pBar->SetToolTip(strTip);
    else
        pBar->UnsetToolTip();
    const wxString strBefore = pBar->GetStatusText(0);
    pFrame->SetStatusText(strShown, 0);
    // A menu that closes puts back the text it found when it opened, and may do so after its
    // command has run: that text is replaced once more when the events are done.
    pFrame->CallAfter([pFrame, strShown, strBefore] {
        wxStatusBar* pBar = pFrame->GetStatusBar();
        if (pBar && strBefore != strShown && pBar->GetStatusText(0) == strBefore)
            pFrame->SetStatusText(strShown, 0);
    });
}

bool CViewSuDoKu::HintBoardUnchanged() const {
    const CBoard& board = GetGame()->m_board;
    return std::memcmp(m_hint.aCells, board.m_aCells, sizeof m_hint.aCells) == 0 &&
           std::memcmp(m_hint.abEnabled, board.m_abEnabled, sizeof m_hint.abEnabled) == 0;
}

bool CViewSuDoKu::FindFault(int& nCell, wxString& strText) const {
    const CBoard& board = GetGame()->m_board;
    for (int i = 0; i < 81; ++i) {
        if (board.m_abGiven[i] || board.m_aCells[i] == 0 ||
            board.m_aCells[i] == board.m_aSolution[i])
            continue;
        nCell = i;
        strText = wxString::Format("The figure in row %d, column %d is not the solution's.",
                                   i / 9 + 1, i % 9 + 1);
        return true;
    }
    for (int i = 0; i < 81; ++i) {
        const int d = board.m_aSolution[i];
        if (board.m_aCells[i] != 0 || d < 1 || d > 9 || board.m_abEnabled[i][d]) continue;
        nCell = i;
        strText = wxString::Format(
            "Candidate %d in row %d, column %d is switched off, but the solution needs it.", d,
            i / 9 + 1, i % 9 + 1);
        return true;
    }
    return false;
}

void CViewSuDoKu::OnHint() {
    if (!CanHint() || m_stepSearch.IsRunning()) return;
    const EHintStage eStage = HintBoardUnchanged() ? m_hint.eStage : EHintStage::None;
    if (eStage == EHintStage::Pattern) {
        m_hint.eStage = EHintStage::Conclusion;
        PushHelpMarks();
        ShowHelpStatus(FromUtf8(explain::HintText(*m_hint.step)));
        return;
    }
    if (eStage == EHintStage::Conclusion) {
        TakeHintStep();
        return;
    }
    if (eStage == EHintStage::NoStep) {
        GiveOneFigure();
        return;
    }

    // A first press.
    ClearHelpMarks();
    const CBoard& board = GetGame()->m_board;
    std::memcpy(m_hint.aCells, board.m_aCells, sizeof m_hint.aCells);
    std::memcpy(m_hint.abEnabled, board.m_abEnabled, sizeof m_hint.abEnabled);
    int nFaultCell = -1;
    wxString strText;
    if (FindFault(nFaultCell, strText)) {
        m_hint.eStage = EHintStage::Fault;
        m_hint.nMarkCell = nFaultCell;
        PushHelpMarks();
        ShowHelpStatus(strText);
        return;
    }
    // The pattern lies in the candidates: they are shown, as View's switch shows them.
    m_hint.bShownCandidates = !g_bShowCandidates;
    if (m_hint.bShownCandidates) OnCandidates();
    m_hint.eStage = EHintStage::Searching;
    const explain::CPosition position = PositionOf(board);
    m_stepSearch.Start([this, position]() -> std::function<void()> {
        std::optional<explain::CStep> step = explain::NextStep(position);
        return [this, step] { OnHintFound(step); };
    });
    if (m_stepSearch.IsRunning()) ShowHelpStatus(wxString::FromUTF8("Looking for the next step…"));
}

void CViewSuDoKu::OnHintFound(const std::optional<explain::CStep>& step) {
    // The player moved on meanwhile: the answer is for a board that is gone.
    if (m_hint.eStage != EHintStage::Searching || !HintBoardUnchanged()) return;
    if (!step) {
        m_hint.eStage = EHintStage::NoStep;
        ShowHelpStatus("No known step applies here: press again to see one figure.");
        return;
    }
    m_hint.step = step;
    m_hint.eStage = EHintStage::Pattern;
    PushHelpMarks();
    wxString strText = FromUtf8(explain::PlacePhrase(*step));
    if (m_hint.bShownCandidates) strText += " (candidates shown)";
    ShowHelpStatus(strText);
}

// Carried out through the history, each conclusion one move the player could have made; the
// first move clears the marks.
void CViewSuDoKu::TakeHintStep() {
    const explain::CStep step = *m_hint.step;
    CDocSuDoKu* pGame = GetGame();
    ClearHelpMarks();
    for (const explain::CCandidate& gone : step.eliminate) {
        pGame->SetCandidate(gone.nCell / 9, gone.nCell % 9, gone.nDigit, false);
        PushCell(gone.nCell, false);
    }
    for (const explain::CCandidate& placed : step.place) EnterFigure(placed.nCell, placed.nDigit);
    // A placement is told by its square's name; eliminations alone are told here.
    if (!step.place.empty() || step.eliminate.empty()) return;
    std::string strSaid = "Removed";
    for (const explain::CCandidate& gone : step.eliminate)
        strSaid += (strSaid.size() > 7 ? "; " : ": ") + std::to_string(gone.nDigit) + " from row " +
                   std::to_string(gone.nCell / 9 + 1) + ", column " + std::to_string(gone.nCell % 9 + 1);
    platform::Announce(m_pCanvas, strSaid);
}

// No step is known: the first empty cell gets the solution's figure, as one move.
void CViewSuDoKu::GiveOneFigure() {
    const CBoard& board = GetGame()->m_board;
    int nCell = 0;
    while (nCell < 81 && board.m_aCells[nCell] != 0) ++nCell;
    if (nCell == 81) return;
    ClearHelpMarks();
    EnterFigure(nCell, board.m_aSolution[nCell]);
}

explain::CPosition CViewSuDoKu::ExplainPosition(const CBoard& board) {
    return PositionOf(board);
}

void CViewSuDoKu::OnCheckFigures() {
    if (!CanHelpPlayer()) return;
    if (GetGame()->IsLearning()) {
        CheckLesson();
        return;
    }
    const CBoard& board = GetGame()->m_board;
    ClearHelpMarks();
    int nWrong = 0;
    for (int i = 0; i < 81; ++i) {
        m_abWrong[i] = !board.m_abGiven[i] && board.m_aCells[i] != 0 &&
                       board.m_aCells[i] != board.m_aSolution[i];
        nWrong += m_abWrong[i] ? 1 : 0;
    }
    PushConflicts();
    if (nWrong == 0)
        ShowHelpStatus("All figures agree with the solution");
    else if (nWrong == 1)
        ShowHelpStatus("1 figure is wrong");
    else
        ShowHelpStatus(wxString::Format("%d figures are wrong", nWrong));
}

void CViewSuDoKu::ClearHelpMarks() {
    bool bWrong = false;
    for (bool& b : m_abWrong) {
        bWrong |= b;
        b = false;
    }
    const bool bHint = m_hint.eStage != EHintStage::None || m_hint.nMarkCell >= 0;
    m_hint.eStage = EHintStage::None;
    m_hint.step.reset();
    m_hint.nMarkCell = -1;
    if (bHint) {
        PushHelpMarks();
        auto* pFrame = dynamic_cast<wxFrame*>(GetFrame());
        if (pFrame && pFrame->GetStatusBar()) pFrame->GetStatusBar()->UnsetToolTip();
    }
    if (bWrong) PushConflicts();
}

const explain::CStep* CViewSuDoKu::HintStep() const {
    const bool bShown = m_hint.eStage == EHintStage::Pattern || m_hint.eStage == EHintStage::Conclusion;
    return bShown && m_hint.step ? &*m_hint.step : nullptr;
}

std::string CViewSuDoKu::HintWords(int nCell) const {
    const explain::CStep* pStep = HintStep();
    if (!pStep) return std::string();
    const bool bConclusion = m_hint.eStage == EHintStage::Conclusion;
    std::vector<std::string> astrParts;
    for (const explain::CMark& mark : pStep->marks) {
        if (mark.nCell != nCell) continue;
        static const char* const s_aszRoles[] = {"pattern", "fin", "pivot", "pincer", "colour A", "colour B"};
        const std::string strRole = s_aszRoles[static_cast<int>(mark.eRole)];
        astrParts.push_back(mark.nDigit ? strRole + " " + std::to_string(mark.nDigit) : strRole + " cell");
    }
    for (const explain::CChain& chain : pStep->chains) {
        for (size_t i = 0; i < chain.nodes.size(); ++i) {
            const explain::CChainNode& node = chain.nodes[i];
            if (!node.cells.Has(nCell)) continue;
            std::string strNode = "chain node ";
            if (bConclusion) strNode += std::to_string(i + 1) + ": ";
            astrParts.push_back(strNode + std::to_string(node.nDigit) + (node.bOn ? " on" : " off"));
        }
    }
    if (bConclusion) {
        for (const explain::CCandidate& gone : pStep->eliminate)
            if (gone.nCell == nCell) astrParts.push_back("removes " + std::to_string(gone.nDigit));
        for (const explain::CCandidate& placed : pStep->place)
            if (placed.nCell == nCell) astrParts.push_back("places " + std::to_string(placed.nDigit));
    }
    if (astrParts.empty()) {
        for (const explain::CUnitMark& unit : pStep->units)
            if (engine::UnitHas(unit.nUnit, nCell)) return "in its unit";
        return std::string();
    }
    std::string strWords;
    for (const std::string& strPart : astrParts) strWords += (strWords.empty() ? "" : ", ") + strPart;
    return strWords;
}

void CViewSuDoKu::PushHelpMarks() {
    CCellHint aCells[81];
    if (const explain::CStep* pStep = HintStep())
        CollectHintMarks(*pStep, m_hint.eStage == EHintStage::Conclusion, aCells);
    if (m_hint.nMarkCell >= 0) aCells[m_hint.nMarkCell].bTile = true;
    for (int nCell = 0; nCell < 81; ++nCell) {
        CWndShield* pShield = m_aShield[nCell];
        if (!pShield) continue;
        const CCellHint& hint = aCells[nCell];
        if (pShield->m_bHintUnit == hint.bUnit && pShield->m_bHintCover == hint.bCover &&
            pShield->m_bHintMark == hint.bTile &&
            pShield->m_nHintCell == hint.nCell &&
            std::memcmp(pShield->m_anHintCand, hint.anCand, sizeof hint.anCand) == 0)
            continue;
        pShield->m_bHintUnit = hint.bUnit;
        pShield->m_bHintCover = hint.bCover;
        pShield->m_bHintMark = hint.bTile;
        pShield->m_nHintCell = hint.nCell;
        std::memcpy(pShield->m_anHintCand, hint.anCand, sizeof hint.anCand);
        InvalidateCell(nCell);
    }
    PushHintOverlay();
    // The units' colour behind their givens and between their cells.
    InvalidateView();
}

void CViewSuDoKu::DrawHintUnit(wxDC& dc) const {
    const explain::CStep* pStep = HintStep();
    if (!pStep || pStep->units.empty()) return;
    wxBrush previous = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Cover units first, so that base units lie over them where they cross.
    std::vector<explain::CUnitMark> units = pStep->units;
    std::stable_sort(units.begin(), units.end(), [](const explain::CUnitMark& a, const explain::CUnitMark& b) {
        return a.eRole == explain::EUnitRole::COVER && b.eRole != explain::EUnitRole::COVER;
    });
    for (const explain::CUnitMark& unit : units) {
        const bool bCover = unit.eRole == explain::EUnitRole::COVER;
        dc.SetBrush(wxBrush(ToColour(bCover ? CLR_HINT_COVER_BACK : CLR_HINT_UNIT_BACK)));
        const uint8_t* anCells = engine::GEOMETRY.anUnitCells[unit.nUnit];
        const CRect rcFirst = CellRect(anCells[0] / 9, anCells[0] % 9);
        const CRect rcLast = CellRect(anCells[8] / 9, anCells[8] % 9);
        const CRect rc = CRect{rcFirst.left, rcFirst.top, rcLast.right, rcLast.bottom}.Inflate(2);
        dc.DrawRectangle(rc.left, rc.top, rc.Width(), rc.Height());
    }
    dc.SetBrush(previous);
}
