// The sentences that name everything a reader needs to check them: a subset every unit it
// fills and which eliminations each gives, a Unique Rectangle Type 3 its subset, BUG+n its
// extra candidates, an XYZ-Wing its digits.
#include <gtest/gtest.h>

#include <functional>

#include "explain/explainer.h"
#include "explain/step_text.h"
#include "tests/explain/explain_support.h"

namespace {

using namespace explain_test;
using explain::CPosition;

struct CSentenceCase {
    const char* szName;
    bool bUnique;
    std::function<void(CPosition&)> setUp;
    const char* szSentence;
};

const CSentenceCase CASES[] = {
    {"naked pair in a row and a box", false,
     [](CPosition& p) {
         Only(p, "r1c1", "12");
         Only(p, "r1c2", "12");
         // Beside the pair, only r1c9 (row 1) and r3c3 (box 1) have its digits.
         for (int d = 1; d <= 2; ++d) {
             Confine(p, d, "r1", {"r1c1", "r1c2", "r1c9"});
             Confine(p, d, "b1", {"r1c1", "r1c2", "r3c3"});
         }
         Only(p, "r1c9", "129");
         Only(p, "r3c3", "128");
     },
     "r1c12 hold only 1, 2 in row 1 (r1c9<>1, r1c9<>2) and box 1 (r3c3<>1, r3c3<>2) => r1c9<>1, r1c9<>2, "
     "r3c3<>1, r3c3<>2"},
    {"naked pair in one unit", false,
     [](CPosition& p) {
         Only(p, "r1c1", "12");
         Only(p, "r1c5", "12");
     },
     nullptr},
    {"xyz-wing", false,
     [](CPosition& p) {
         Only(p, "r1c1", "123");
         Only(p, "r1c5", "13");
         Only(p, "r2c2", "23");
     },
     "pivot r1c1 holds 1, 2, 3, pincers r1c5 and r2c2 hold 3 and 1 or 2 each: one of the three is 3 => r1c2<>3, "
     "r1c3<>3"},
    {"unique rectangle type 3", true,
     [](CPosition& p) {
         Only(p, "r1c1", "12");
         Only(p, "r1c2", "12");
         Only(p, "r4c1", "123");
         Only(p, "r4c2", "124");
         Only(p, "r4c5", "34");
         for (int d = 1; d <= 2; ++d) {
             Confine(p, d, "b1", {"r1c1", "r1c2"});
             Confine(p, d, "r1", {"r1c1", "r1c2"});
         }
     },
     "r1c1,r1c2,r4c1,r4c2 must not end as 1 and 2 alone, so the extra digits of r4c12 act as one cell, which with r4c5 "
     "forms a naked pair 3, 4 in row 4 => "},
};

class Sentence : public testing::TestWithParam<CSentenceCase> {};

TEST_P(Sentence, NamesWhatTheStepRestsOn) {
    const CSentenceCase& c = GetParam();
    CPosition position = OpenPosition(c.bUnique);
    c.setUp(position);
    std::optional<explain::CStep> step = explain::NextStep(position);
    ASSERT_TRUE(step.has_value());
    const std::string strSentence = explain::Sentence(*step);
    if (!c.szSentence) {
        // One unit: said as before, the eliminations once.
        EXPECT_EQ(strSentence.rfind("r1c15 hold only 1, 2 in row 1 => ", 0), 0u) << strSentence;
        return;
    }
    EXPECT_EQ(strSentence.rfind(c.szSentence, 0), 0u) << strSentence;
}

INSTANTIATE_TEST_SUITE_P(Explain, Sentence, testing::ValuesIn(CASES), [](const auto& info) {
    std::string strName = info.param.szName;
    for (char& ch : strName)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return strName;
});

TEST(Sentence, BugPlusNNamesItsExtraCandidates) {
    CPosition position;
    ASSERT_TRUE(RecordedPosition("BUG+n", position));
    std::optional<explain::CStep> step = explain::NextStep(position);
    ASSERT_TRUE(step.has_value());
    const std::string strSentence = explain::Sentence(*step);
    std::string strExtra;
    for (const explain::CMark& m : step->marks)
        strExtra += (strExtra.empty() ? "" : " and ") + std::string("(") + std::to_string(m.nDigit) + ")" +
                    explain::CellName(m.nCell);
    ASSERT_NE(step->marks.size(), 0u);
    EXPECT_EQ(strSentence.rfind("without the extra candidates " + strExtra + " every empty cell would hold two digits", 0),
              0u)
        << strSentence;
}

}  // namespace
