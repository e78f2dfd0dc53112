// Learning games: the game starts where a technique is needed, and Check answers about its step.
#include "document/doc_sudoku.h"

void CDocSuDoKu::StartLesson(const CLesson& lesson) {
    LoadPosition(LessonPosition(lesson));
    m_lesson = lesson;
}

CLessonAnswer CDocSuDoKu::AnswerLesson() {
    CLessonAnswer answer = CheckLesson(*m_lesson, m_board);
    if (answer.eKind == CLessonAnswer::EKind::Found) m_lesson.reset();
    return answer;
}
