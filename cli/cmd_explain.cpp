// explain: each puzzle solved step by step by the explaining solver, every step with its reason.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/explain_json.h"
#include "cli/options.h"
#include "cli/puzzle_reader.h"
#include "engine/candidate_masks.h"
#include "engine/exact_counter.h"
#include "explain/explainer.h"
#include "explain/step_text.h"

namespace cli {
namespace {

// Tenths as a decimal: 71 is "7.1".
std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

// Why a puzzle cannot be explained, or empty when it has exactly one solution.
std::string Refusal(const int aGivens[81]) {
    if (engine::DigitsClash(aGivens)) return "the givens clash";
    int n = engine::CountCompletions(aGivens, 2);
    if (n == 0) return "the puzzle has no solution";
    if (n > 1) return "the puzzle has more than one solution";
    return "";
}

// The position as the player has it: the figures, and in each empty cell the digits free there
// that are switched on. Only asked for givens with one solution.
explain::CPosition PositionOf(const CPositionText& position) {
    explain::CPosition out;
    for (int i = 0; i < 81; ++i)
        out.anFigures[i] = position.aGivens[i] != 0 ? position.aGivens[i] : position.aFigures[i];
    engine::CUnitMasks units{};
    units.Load(out.anFigures);
    for (int i = 0; i < 81; ++i)
        if (out.anFigures[i] == 0)
            out.anCandidates[i] = units.Free(i) & engine::EnabledMask(position.abEnabled[i]);
    out.bUnique = true;
    return out;
}

int RunExplain(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {{"json", false}, {"proof", false}})) return UsageError(options.Error());
    const bool bJson = options.Has("json");
    const bool bProof = options.Has("proof");
    bool bAllDone = true;
    bool bOk = ForEachPosition(options.Positional(), [&](const PositionInput& input) {
        const CPositionText& position = input.position;
        const std::string strPuzzle = FormatCells(position.aGivens);
        std::string strRefusal = Refusal(position.aGivens);
        if (!strRefusal.empty()) {
            bAllDone = false;
            if (bJson) {
                std::printf("{\"puzzle\":\"%s\",\"error\":%s}\n", strPuzzle.c_str(), JsonString(strRefusal).c_str());
            }
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s:%d: %s\n", input.strSource.c_str(), input.nLine,
                         strRefusal.c_str());
            return;
        }
        explain::CPath path = explain::SolvePath(PositionOf(position));
        if (!path.bSolved) bAllDone = false;
        const std::string strHardest = path.eHardest == explain::ETechnique::COUNT
                                           ? "none"
                                           : std::string(explain::TechniqueName(path.eHardest));
        if (bJson) {
            std::string strOut = "{\"puzzle\":\"" + strPuzzle + "\",\"solved\":" + (path.bSolved ? "true" : "false") +
                                 ",\"rating\":" + Tenths(path.nRating) + ",\"steps\":[";
            for (size_t i = 0; i < path.steps.size(); ++i) {
                if (i) strOut += ",";
                strOut += JsonStep(path.steps[i]);
            }
            strOut += "]}\n";
            std::fputs(strOut.c_str(), stdout);
            return;
        }
        for (const explain::CStep& step : path.steps) {
            std::printf("%s: %s\n", std::string(explain::TechniqueName(step.eTechnique)).c_str(),
                        explain::Sentence(step).c_str());
            if (bProof)
                for (const std::string& strLine : explain::ProofLines(step)) std::printf("%s\n", strLine.c_str());
        }
        if (path.bSolved)
            std::printf("rating %s steps %zu hardest %s\n\n", Tenths(path.nRating).c_str(), path.steps.size(),
                        strHardest.c_str());
        else
            std::printf("stuck after %zu steps\n\n", path.steps.size());
    });
    return bOk && bAllDone ? EXIT_OK : EXIT_INPUT_ERROR;
}

}  // namespace

void AddExplainCommands(std::vector<Command>& commands) {
    commands.push_back({"explain", "[--json] [--proof] [FILE...]",
                        "Solves each puzzle by logic alone, always with the easiest step: one\n"
                        "line '<technique>: <reason>' per step, then 'rating <R> steps <N>\n"
                        "hardest <technique>' and an empty line. The rating (1.0 to about 10) is\n"
                        "the hardest step's difficulty. --proof: after each forcing step, its\n"
                        "proof, one node a line indented by two spaces, each with its reason\n"
                        "('r7c5=2: last place of 2 in column 5 (r4c5, r6c5 gone)'). --json: one\n"
                        "JSON object per puzzle and line, each step with its evidence. A puzzle\n"
                        "without exactly one solution is refused on standard error (exit status\n"
                        "1); so is one the steps cannot finish ('stuck after <N> steps'). Reads\n"
                        "every form to-grid reads: a position with the player's figures and\n"
                        "candidates starts from them.\n",
                        RunExplain});
}

}  // namespace cli
