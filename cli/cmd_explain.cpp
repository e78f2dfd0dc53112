// explain: each puzzle solved step by step by the explaining solver, every step with its reason.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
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

std::string JsonString(const std::string& str) {
    std::string out = "\"";
    for (char ch : str) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char sz[8];
            std::snprintf(sz, sizeof sz, "\\u%04x", ch);
            out += sz;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string JsonCandidates(const std::vector<explain::CCandidate>& list) {
    std::string out = "[";
    for (const explain::CCandidate& c : list) {
        if (out.size() > 1) out += ",";
        out += "[" + std::to_string(engine::RowOf(c.nCell) + 1) + "," + std::to_string(engine::ColOf(c.nCell) + 1) +
               "," + std::to_string(c.nDigit) + "]";
    }
    return out + "]";
}

std::string JsonStep(const explain::CStep& step) {
    return "{\"technique\":" + JsonString(std::string(explain::TechniqueName(step.eTechnique))) +
           ",\"family\":" + JsonString(std::string(explain::FamilyName(explain::FamilyOf(step)))) +
           ",\"difficulty\":" + Tenths(step.nDifficulty) + ",\"place\":" + JsonCandidates(step.place) +
           ",\"eliminate\":" + JsonCandidates(step.eliminate) + ",\"text\":" + JsonString(explain::Sentence(step)) +
           "}";
}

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
    if (!options.Parse(args, {{"json", false}})) return UsageError(options.Error());
    const bool bJson = options.Has("json");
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
        for (const explain::CStep& step : path.steps)
            std::printf("%s: %s\n", std::string(explain::TechniqueName(step.eTechnique)).c_str(),
                        explain::Sentence(step).c_str());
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
    commands.push_back({"explain", "[--json] [FILE...]",
                        "Solves each puzzle by logic alone, always with the easiest step: one\n"
                        "line '<technique>: <reason>' per step, then 'rating <R> steps <N>\n"
                        "hardest <technique>' and an empty line. The rating (1.0 to about 10) is\n"
                        "the hardest step's difficulty. --json: one JSON object per puzzle and\n"
                        "line. A puzzle without exactly one solution is refused on standard\n"
                        "error (exit status 1); so is one the steps cannot finish ('stuck after\n"
                        "<N> steps'). Reads every form to-grid reads: a position with the\n"
                        "player's figures and candidates starts from them.\n",
                        RunExplain});
}

}  // namespace cli
