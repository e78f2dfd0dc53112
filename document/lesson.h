// A learning game: the player stands where a technique is needed and looks for its step. The
// lesson knows the step's conclusions and the position the game started at, and answers Check
// about them. It is no part of the game's file: a saved learning game opens as a plain game.
#pragma once

#include <string>
#include <vector>

#include "engine/candidate_masks.h"

class CBoard;

// One conclusion of the step: a figure placed, or a candidate removed.
struct CLessonMove {
    int nCell;   // 0..80
    int nDigit;  // 1..9
};

struct CLesson {
    std::string strTechnique;  // "X-Wing"
    std::string strSentence;   // the step's sentence, said once the step is found
    std::vector<CLessonMove> place;
    std::vector<CLessonMove> eliminate;
    // The position the game starts at: the givens, the figures the earlier steps placed and the
    // candidates left in the empty cells.
    int anGivens[81] = {};
    int anFigures[81] = {};  // givens and the earlier steps' figures
    engine::DigitMask anCandidates[81] = {};
};

// What Check says of the board in a learning game.
struct CLessonAnswer {
    enum class EKind { NotPart, ToGo, Found } eKind;
    std::string strText;
};

// The position as the board of a new game: the givens, the earlier figures as the player's, the
// candidates the earlier steps removed switched off.
struct CPositionText;
CPositionText LessonPosition(const CLesson& lesson);

// The answer, in this order: the first removal or figure in reading order that the step does
// not make ("r3c5<>7 is not part of this X-Wing.", "r3c5=7 ..."); then how many of the step's
// conclusions are still missing ("1 of 4 found; 3 to go."); then "Found: " and the sentence.
CLessonAnswer CheckLesson(const CLesson& lesson, const CBoard& board);

// The status bar's prompt at the start: "Find a X-Wing: remove what it removes (or enter what
// it places), then Check figures."
std::string LessonPrompt(const CLesson& lesson);
