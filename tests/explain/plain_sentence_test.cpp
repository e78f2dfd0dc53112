// The plain words of wings, chains and almost locked sets, on each technique's recorded
// position: what the cells hold, what follows, and the conclusions in words at the end.
#include <gtest/gtest.h>

#include "explain/explainer.h"
#include "explain/step_text.h"
#include "tests/explain/explain_support.h"

namespace {

using namespace explain_test;

// The technique's name both finds the recorded position and is the name the solver must report for
// it.
struct CPlainCase {
    const char* szTechnique;
    const char* szPlain;
};

// The sentences are compared word for word and name the cells of the recorded positions, so
// recording another position for a technique means rewriting its text here. In the XY-Wing case,
// r9c6 as 2 makes r6c6 a 1 and r9c6 as 7 makes r7c5 a 1; r5c5 sees both cells, so it loses 1
// either way. Where a literal is split, the space at the join must be in one of its two pieces.
const CPlainCase CASES[] = {
    {"W-Wing",
     "r3c9 and r4c1 are each 4 or 5; one of r3c5, r4c5 is 5 (the only places of 5 in column 5), so one"
     " of r3c9, r4c1 is 4: r4c9 is not 4"},
    {"XY-Wing",
     "the pivot r9c6 is 2 or 7, r6c6 is 2 or 1 and r7c5 is 7 or 1; whichever the pivot is, one of "
     "r6c6, r7c5 is 1: r5c5 is not 1"},
    {"XYZ-Wing",
     "whichever of its three digits r5c7 is, it or one of the two-digit cells r5c3 and r6c7 beside it "
     "is 5, and every cell seeing all three loses 5: r5c9 is not 5"},
    {"WXYZ-Wing",
     "r5c3, r7c3, r9c3 hold only 4 digits between them; r7c4 is 4 or 1 and sees every 4 among them, so"
     " if r7c4 is 4, the 3 cells are left 3 digits, 1 among them, and r5c3 is 1; either way one of "
     "r5c3, r7c4 is 1: r5c4 is not 1"},
    {"VWXYZ-Wing",
     "r2c1, r2c3, r3c2, r3c3 hold only 5 digits between them; r9c2 is 3 or 6 and sees every 3 among "
     "them, so if r9c2 is 3, the 4 cells are left 4 digits, 6 among them, and one of r2c1, r3c2 is 6; "
     "either way one of r2c1, r3c2, r9c2 is 6: r2c2 is not 6"},
    {"X-Chain",
     "strong and weak links of 4 alternate: if r9c8 is not 4, then r8c7 is 4, r8c1 is not 4, r5c1 is "
     "4, r5c9 is not 4, r2c9 is 4; so one of r9c8, r2c9 is 4: r1c8 is not 4"},
    {"XY-Chain",
     "each cell of the chain has two candidates: if r6c3 is not 8, then r6c3 is 2, r6c7 is not 2, r6c7"
     " is 7, r5c9 is not 7, r5c9 is 1, r1c9 is not 1, r1c9 is 8; so one of r6c3, r1c9 is 8: r1c3 is "
     "not 8"},
    {"Remote Pair",
     "r4c3, r4c7, r1c7, r2c8, r2c2 and r3c1 are each 3 or 8 and each sees the next, so they alternate:"
     " r4c3 and r3c1 hold one 3 and one 8: r6c1 is not 3"},
    {"AIC",
     "if r2c2 is not 6, then r8c2 is 6, r8c2 is not 9, r6c2 is 9, r6c9 is not 9, r6c9 is 5, r6c1 is "
     "not 5, r2c1 is 5; so r2c2 is 6 or r2c1 is 5: r2c1 is not 6, r2c2 is not 5"},
    {"Grouped AIC",
     "if r6c3 is not 5, then one of r5c2, r6c2 is 5, r2c2 is not 5, r1c1 is 5, r1c1 is not 8, r4c1 is "
     "8; so r6c3 is 5 or r4c1 is 8: r6c3 is not 8"},
    {"ALS-XZ",
     "r4c9, r5c9 hold 3 digits in 2 cells and r4c1, r4c2, r5c1, r5c3 hold 5 digits in 4 cells; their "
     "5s see each other, so one of the two has no 5 and its other digits, 9 among them, fill it: one "
     "of r4c2, r4c9, r5c9 is 9: r4c7 is not 9"},
    {"ALS-XY-Wing",
     "r3c4, r3c6, r3c7 hold 4 digits in 3 cells, the pivot r5c7, r5c9, r6c7 hold 4 digits in 3 cells "
     "and r2c8, r4c8, r8c8, r9c8 hold 5 digits in 4 cells; the pivot lacks at most one digit, so it "
     "holds 4, and then r3c4, r3c6, r3c7 has no 4, or 9, and then r2c8, r4c8, r8c8, r9c8 has no 9; the"
     " set without it is filled by its other digits, 6 among them: one of r2c8, r3c4, r3c6, r3c7, "
     "r8c8, r9c8 is 6: r3c8 is not 6"},
};

// Each case runs the whole path: the recorded position is loaded, the solver picks its next step,
// and that step is put into words. A missing position or a wrong technique ends the test, while a
// wrong text is reported and the loop goes on.
TEST(PlainSentence, EachWingChainAndAlsOnItsRecordedPosition) {
    for (const CPlainCase& c : CASES) {
        explain::CPosition position;
        ASSERT_TRUE(RecordedPosition(c.szTechnique, position)) << c.szTechnique;
        const std::optional<explain::CStep> step = explain::NextStep(position);
        ASSERT_TRUE(step.has_value()) << c.szTechnique;
        // The solver may come to prefer another step on this position; this stops the test there,
        // before it compares texts about different steps.
        ASSERT_EQ(c.szTechnique, explain::TechniqueName(step->eTechnique));
        const std::string strPlain = explain::PlainSentence(*step);
        EXPECT_EQ(c.szPlain, strPlain) << c.szTechnique << "\n" << explain::Sentence(*step);
        // Hint's text: the conclusions first, then the notation, then these words.
        const std::string strHint = explain::HintText(*step);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // hint opens with the conclusions and the technique's name.
        EXPECT_EQ(0u, strHint.rfind(explain::ConclusionText(*step) + ": " + c.szTechnique + ": ", 0)) << strHint;
        EXPECT_NE(std::string::npos, strHint.find(explain::Reasoning(*step) + ". In words: " + strPlain)) << strHint;
    }
}

// Every technique's recorded position: a wing, chain or ALS step has words that end in its
// conclusions; no other step has any.
TEST(PlainSentence, EveryRecordedStepEndsInItsConclusions) {
    int nWithWords = 0;
    // Walks the enumerators as integers, which needs them to run from 0 to COUNT without gaps.
    for (int e = 0; e < static_cast<int>(explain::ETechnique::COUNT); ++e) {
        const std::string strName(explain::TechniqueName(static_cast<explain::ETechnique>(e)));
        explain::CPosition position;
        // A technique without a recorded position is skipped here; the minimum count after the
        // loop keeps an empty or unreadable data file from passing.
        if (!RecordedPosition(strName, position)) continue;
        const std::optional<explain::CStep> step = explain::NextStep(position);
        ASSERT_TRUE(step.has_value()) << strName;
        // The family is taken from the step found, so the expectation fits that step even if it is
        // not the technique the position was recorded for.
        const explain::EFamily eFamily = explain::FamilyOf(*step);
        const bool bWords = eFamily == explain::EFamily::WING || eFamily == explain::EFamily::CHAIN ||
                            eFamily == explain::EFamily::ALS;
        const std::string strPlain = explain::PlainSentence(*step);
        const std::string strEnd = ": " + explain::ConclusionWords(*step);
        if (!bWords) {
            EXPECT_EQ("", strPlain) << strName;
            continue;
        }
        ++nWithWords;
        // The sizes are unsigned: if the sentence were shorter than its ending, the subtraction
        // below would wrap round and substr would throw.
        ASSERT_GE(strPlain.size(), strEnd.size()) << strName;
        EXPECT_EQ(strEnd, strPlain.substr(strPlain.size() - strEnd.size())) << strName;
    }
    // Twelve is the number of techniques in the table above, each of which needs a recorded
    // position there as well.
    EXPECT_GE(nWithWords, 12);
}

// Subsets, fish and singles keep their one sentence; Hint's text has no second one for them.
TEST(PlainSentence, NoneForStepsWhoseSentenceIsPlain) {
    int nTried = 0;
    for (const char* szTechnique : {"Swordfish", "Naked Triple", "Hidden Pair", "BUG+1", "Cell Forcing Chain"}) {
        explain::CPosition position;
        // A missing position is passed over here but still fails the test, since the count at the
        // end must be five.
        if (!RecordedPosition(szTechnique, position)) continue;
        ++nTried;
        const std::optional<explain::CStep> step = explain::NextStep(position);
        ASSERT_TRUE(step.has_value()) << szTechnique;
        EXPECT_EQ("", explain::PlainSentence(*step)) << szTechnique;
        // The whole hint is compared, so a second sentence after the reasoning would fail.
        EXPECT_EQ(explain::ConclusionText(*step) + ": " + szTechnique + ": " + explain::Reasoning(*step),
                  explain::HintText(*step));
    }
    EXPECT_EQ(5, nTried);
}

// Eliminations are grouped by digit in the order the digits come, placements first.
TEST(PlainSentence, ConclusionWordsGroupByDigit) {
    explain::CStep step;
    // The 5 is put between the 6s on purpose: cell 3 must join cells 0 and 1 in one group, and the
    // 6s come before the 5 because 6 is met first, not because of its value.
    step.eliminate = {{0, 6}, {1, 6}, {2, 5}, {3, 6}};
    // Cell 80 is row 8, column 8 counted from 0, so it reads r9c9. It is set after the
    // eliminations but must be worded first.
    step.place = {{80, 1}};
    EXPECT_EQ("r9c9 is 1, r1c1, r1c2 and r1c4 are not 6, r1c3 is not 5", explain::ConclusionWords(step));
}

}  // namespace
