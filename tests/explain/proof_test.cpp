// Forcing steps carry their whole proof, and a checker written apart from the solver
// (tests/explain/proof_checker.h) accepts it: over the shared rated file, and not when a proof is
// spoilt.
#include <gtest/gtest.h>

#include "explain/explainer.h"
#include "explain/step_text.h"
#include "tests/explain/explain_support.h"
#include "tests/explain/proof_checker.h"

namespace {

using namespace explain_test;

bool IsForcing(const explain::CStep& step) { return explain::FamilyOf(step) == explain::EFamily::FORCING; }

bool IsContradiction(const explain::CStep& step) {
    return step.eTechnique == explain::ETechnique::CONTRADICTION_FORCING_NET ||
           step.eTechnique == explain::ETechnique::NESTED_FORCING_NET;
}

TEST(Proof, EveryForcingStepOfTheRatedFileIsProved) {
    std::string strError;
    std::vector<RatedPuzzle> puzzles = ReadRatedPuzzles(&strError);
    if (puzzles.empty()) GTEST_SKIP() << strError;
    const size_t nStride = UnderSanitizer() ? 25 : 1;
    int nForcing = 0, nContradictions = 0, nInner = 0;
    for (size_t i = 0; i < puzzles.size(); i += nStride) {
        const RatedPuzzle& puzzle = puzzles[i];
        explain::CPath path = explain::SolvePath(explain::PositionOfGivens(puzzle.anCells, true));
        proof_check::CBoard board = proof_check::CBoard::OfGivens(puzzle.anCells);
        for (const explain::CStep& step : path.steps) {
            std::string strWhy = proof_check::Check(board, step);
            ASSERT_EQ(strWhy, "") << puzzle.strHash << ": " << explain::Sentence(step);
            if (IsForcing(step)) ++nForcing;
            if (IsContradiction(step)) {
                ++nContradictions;
                EXPECT_NE(step.proof.clash.eKind, explain::EClash::NONE);
            }
            nInner += static_cast<int>(step.proof.inner.size());
            proof_check::Apply(board, step);
        }
    }
    // The file has hundreds of forcing steps, contradictions and nested nets among them.
    EXPECT_GT(nForcing, UnderSanitizer() ? 5 : 300);
    EXPECT_GT(nContradictions, 0);
    if (!UnderSanitizer()) {
        EXPECT_GT(nInner, 0);
    }
}

// The recorded position of each forcing technique (with the tests, so this runs without the
// shared file): its step's proof holds.
TEST(Proof, EachForcingTechniqueOnItsRecordedPosition) {
    int nSpoilt = 0;
    for (const char* szTechnique : {"Cell Forcing Chain", "Unit Forcing Chain", "Cell Forcing Net", "Unit Forcing Net",
                                    "Contradiction Forcing Net", "Nested Forcing Net"}) {
        explain::CPosition position;
        ASSERT_TRUE(RecordedPosition(szTechnique, position)) << szTechnique;
        std::optional<explain::CStep> step = explain::NextStep(position);
        ASSERT_TRUE(step.has_value()) << szTechnique;
        ASSERT_EQ(explain::TechniqueName(step->eTechnique), szTechnique);
        proof_check::CBoard board = proof_check::CBoard::OfPosition(position.anFigures, position.anCandidates);
        EXPECT_EQ(proof_check::Check(board, *step), "") << szTechnique;
        EXPECT_EQ(step->proof.inner.empty(), step->eTechnique != explain::ETechnique::NESTED_FORCING_NET)
            << szTechnique;
        // An inner net read in the position without what its branch took is no proof.
        for (explain::CProofNode& node : step->proof.nodes)
            if (node.nInner >= 0 && !node.because.empty()) {
                ++nSpoilt;
                explain::CStep spoilt = *step;
                spoilt.proof.nodes[&node - step->proof.nodes.data()].because.clear();
                EXPECT_NE(proof_check::Check(board, spoilt).find("inner net"), std::string::npos) << szTechnique;
            }
    }
    EXPECT_GT(nSpoilt, 0) << "the nested net reads gone candidates in its inner nets";
}

// The first forcing step of the rated file of the wanted kind, with the board it is taken on.
bool FirstForcing(bool bContradiction, explain::CStep& found, proof_check::CBoard& board) {
    std::string strError;
    for (const RatedPuzzle& puzzle : ReadRatedPuzzles(&strError)) {
        explain::CPath path = explain::SolvePath(explain::PositionOfGivens(puzzle.anCells, true));
        board = proof_check::CBoard::OfGivens(puzzle.anCells);
        for (const explain::CStep& step : path.steps) {
            if (IsForcing(step) && IsContradiction(step) == bContradiction && step.proof.nodes.size() > 4) {
                found = step;
                return true;
            }
            proof_check::Apply(board, step);
        }
    }
    return false;
}

// Each spoiling of a sound proof is caught.
TEST(Proof, TheCheckerRejectsSpoiltProofs) {
    struct CCase {
        const char* szName;
        bool bContradiction;
        void (*pSpoil)(explain::CStep&);
    };
    const CCase CASES[] = {
        {"a node loses a reason", false,
         [](explain::CStep& s) {
             for (auto& n : s.proof.nodes)
                 if (n.bOn && !n.bAssume && !n.because.empty()) {
                     n.because.pop_back();
                     return;
                 }
         }},
        {"an off node names another digit", false,
         [](explain::CStep& s) {
             for (auto& n : s.proof.nodes)
                 if (!n.bOn && n.nInner < 0) {
                     n.cand.nDigit = n.cand.nDigit % 9 + 1;
                     return;
                 }
         }},
        {"a branch is dropped", false,
         [](explain::CStep& s) {
             size_t i = 1;
             while (i < s.proof.nodes.size() && !s.proof.nodes[i].bAssume) ++i;
             s.proof.nodes.resize(i);
         }},
        {"a node no one needs", false,
         [](explain::CStep& s) { s.proof.nodes.insert(s.proof.nodes.begin() + 1, s.proof.nodes[0]); }},
        {"the clash loses a node", true, [](explain::CStep& s) { s.proof.clash.nodes.pop_back(); }},
        {"the clash is of another kind", true,
         [](explain::CStep& s) {
             s.proof.clash.eKind =
                 s.proof.clash.eKind == explain::EClash::CELL ? explain::EClash::UNIT : explain::EClash::CELL;
         }},
        {"the proof is gone", true, [](explain::CStep& s) { s.proof = {}; }},
    };
    for (const CCase& c : CASES) {
        explain::CStep step;
        proof_check::CBoard board;
        if (!FirstForcing(c.bContradiction, step, board)) GTEST_SKIP() << "no rated file";
        ASSERT_EQ(proof_check::Check(board, step), "") << c.szName;
        c.pSpoil(step);
        EXPECT_NE(proof_check::Check(board, step), "") << c.szName;
    }
}

// The proof's words: one node a line, two spaces in, each with its reason, a clash last.
TEST(Proof, LinesNameEveryNodeAndTheClash) {
    explain::CStep step;
    proof_check::CBoard board;
    if (!FirstForcing(true, step, board)) GTEST_SKIP() << "no rated file";
    std::vector<std::string> lines = explain::ProofLines(step);
    ASSERT_EQ(lines.size(), step.proof.nodes.size() + 1);
    EXPECT_EQ(lines[0].substr(0, 2), "  ");
    EXPECT_NE(lines[0].find(": assumed"), std::string::npos) << lines[0];
    EXPECT_EQ(lines.back().substr(0, 9), "  clash: ") << lines.back();
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const bool bWords = lines[i].find(": last ") != std::string::npos || lines[i].find(" in ") != std::string::npos ||
                            lines[i].find(" is ") != std::string::npos;
        EXPECT_TRUE(bWords) << lines[i];
    }
}

}  // namespace
