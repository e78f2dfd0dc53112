/*
 * Turns a lesson into the position its game starts from, and later judges the player's board
 * against the step's conclusions. LessonPosition switches off the candidates that earlier steps
 * removed; CheckLesson reads the same switches back and compares them with the lesson's masks, so
 * both depend on anCandidates describing the starting position. The board is only read, and no
 * state is kept between checks.
 */
#include "document/lesson.h"

#include <algorithm>

#include "document/position_text.h"
#include "engine/board.h"

namespace {

bool Holds(const std::vector<CLessonMove>& moves, int nCell, int nDigit) {
    return std::any_of(moves.begin(), moves.end(), [&](const CLessonMove& move) {
        return move.nCell == nCell && move.nDigit == nDigit;
    });
}

// Cells count row by row from 0: cell 22 gives 22 / 9 = 2 and 22 % 9 = 4, so "r3c5".
std::string CellName(int nCell) {
    return "r" + std::to_string(nCell / 9 + 1) + "c" + std::to_string(nCell % 9 + 1);
}

}  // namespace

CPositionText LessonPosition(const CLesson& lesson) {
    CPositionText position;
    position.eForm = ETextForm::CandidateGrid;
    engine::CUnitMasks units{};
    units.Load(lesson.anFigures);
    for (int nCell = 0; nCell < 81; ++nCell) {
        position.aGivens[nCell] = lesson.anGivens[nCell];
        // An earlier step's figure goes in as the player's, so a cell never has an entry in both
        // arrays.
        position.aFigures[nCell] = lesson.anGivens[nCell] ? 0 : lesson.anFigures[nCell];
        if (lesson.anFigures[nCell]) continue;
        // Only a free digit the earlier steps removed is off: the others are not candidates anyway.
        const engine::DigitMask nGone = units.Free(nCell) & ~lesson.anCandidates[nCell];
        // With 2, 5 and 7 free and only 2 and 5 left in the lesson, nGone is 7 alone, so just 7 is
        // off.
        for (int d = 1; d <= 9; ++d) position.abEnabled[nCell][d] = (nGone & engine::BitOf(d)) == 0;
    }
    return position;
}

CLessonAnswer CheckLesson(const CLesson& lesson, const CBoard& board) {
    const std::string strNotPart = " is not part of this " + lesson.strTechnique + ".";
    for (int nCell = 0; nCell < 81; ++nCell) {
        const int nFigure = board.m_aCells[nCell];
        if (lesson.anFigures[nCell] != 0) continue;  // a given or an earlier step's figure
        if (nFigure != 0) {
            if (!Holds(lesson.place, nCell, nFigure))
                return {CLessonAnswer::EKind::NotPart,
                        CellName(nCell) + "=" + std::to_string(nFigure) + strNotPart};
            // The switches of a filled cell say nothing about the step, so they are not examined.
            continue;
        }
        // Switched off by the player: a candidate there at the start that is off now.
        for (int d = 1; d <= 9; ++d)
            if ((lesson.anCandidates[nCell] & engine::BitOf(d)) && !board.m_abEnabled[nCell][d] &&
                !Holds(lesson.eliminate, nCell, d))
                return {CLessonAnswer::EKind::NotPart,
                        CellName(nCell) + "<>" + std::to_string(d) + strNotPart};
    }

    // A removal is found when the candidate is gone, switched off or taken by a figure the step
    // places in a peer.
    engine::CUnitMasks units{};
    // Loaded from the current board, not the lesson's figures, so that a figure just entered takes
    // its digit from its peers.
    units.Load(board.m_aCells);
    int nFound = 0;
    for (const CLessonMove& move : lesson.place)
        nFound += board.m_aCells[move.nCell] == move.nDigit ? 1 : 0;
    for (const CLessonMove& move : lesson.eliminate) {
        const bool bOn = board.m_aCells[move.nCell] == 0 &&
                         board.m_abEnabled[move.nCell][move.nDigit] &&
                         (units.Free(move.nCell) & engine::BitOf(move.nDigit));
        nFound += bOn ? 0 : 1;
    }
    const int nAll = static_cast<int>(lesson.place.size() + lesson.eliminate.size());
    // A lesson without conclusions has nAll 0 and counts as found at once.
    if (nFound < nAll)
        return {CLessonAnswer::EKind::ToGo, std::to_string(nFound) + " of " + std::to_string(nAll) +
                                                " found; " + std::to_string(nAll - nFound) +
                                                " to go."};
    return {CLessonAnswer::EKind::Found, "Found: " + lesson.strSentence};
}

std::string LessonPrompt(const CLesson& lesson) {
    return "Find a " + lesson.strTechnique +
           ": remove what it removes (or enter what it places), then Check figures.";
}
