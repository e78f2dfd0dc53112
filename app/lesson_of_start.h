// The learning game's lesson from the place on a puzzle's path where a technique is first needed:
// the document keeps the step as plain figures and words, with no explainer of its own.
#pragma once

#include <string>

#include "create/learn.h"
#include "document/lesson.h"
#include "explain/step_text.h"

inline CLesson LessonOf(const int* anGivens, const create::CLessonStart& start) {
    CLesson lesson;
    lesson.strTechnique = std::string(explain::TechniqueName(start.step.eTechnique));
    lesson.strSentence = explain::Sentence(start.step);
    for (const explain::CCandidate& placed : start.step.place)
        lesson.place.push_back({placed.nCell, placed.nDigit});
    for (const explain::CCandidate& gone : start.step.eliminate)
        lesson.eliminate.push_back({gone.nCell, gone.nDigit});
    for (int nCell = 0; nCell < 81; ++nCell) {
        lesson.anGivens[nCell] = anGivens[nCell];
        lesson.anFigures[nCell] = start.position.anFigures[nCell];
        lesson.anCandidates[nCell] = start.position.anCandidates[nCell];
    }
    return lesson;
}
