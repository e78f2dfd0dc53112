// count, solve, rate and hint: the engine's own questions about each puzzle.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/puzzle_reader.h"
#include "engine/board.h"
#include "engine/exact_counter.h"
#include "platform/services.h"

namespace cli {
namespace {

// A board whose givens are the puzzle, as a loaded or imported game holds them.
CBoard BoardOf(const Puzzle& puzzle) {
    CBoard board;
    for (int i = 0; i < 81; ++i) {
        board.m_aSolution[i] = puzzle.aCells[i];
        board.m_aCells[i] = puzzle.aCells[i];
        board.m_abGiven[i] = puzzle.aCells[i] != 0;
    }
    return board;
}

int Finish(bool bInputOk) { return bInputOk ? EXIT_OK : EXIT_INPUT_ERROR; }

int RunCount(const std::vector<std::string>& args) {
    COptions options;
    long long nCap = 0;
    if (!options.Parse(args, {{"cap", true}}) || !options.IntValue("cap", 100, 0, 1000000, &nCap))
        return UsageError(options.Error());
    // A count from the top does not depend on the board's solving order, so it needs no board:
    // the count is CountGivenSolutions' for the same givens.
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        int n = engine::CountCompletions(puzzle.aCells, static_cast<int>(nCap));
        if (n > nCap)
            std::printf(">%lld\n", nCap);
        else
            std::printf("%d\n", n);
    });
    return Finish(bOk);
}

int RunSolve(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        CBoard board = BoardOf(puzzle);
        int n = board.CountGivenSolutions(2);
        if (n != 1) {
            std::printf("%s\n", n == 0 ? "none" : "multiple");
            return;
        }
        board.Solve();
        std::string strSolution(81, '0');
        for (int i = 0; i < 81; ++i) strSolution[i] = static_cast<char>('0' + board.m_aSolution[i]);
        std::printf("%s\n", strSolution.c_str());
    });
    return Finish(bOk);
}

int RunRate(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        CBoard board = BoardOf(puzzle);
        int nScore = 0;
        int nRating = board.Rate(&nScore);
        std::printf("%d %d\n", nRating, nScore);
    });
    return Finish(bOk);
}

// Keeps the text of the hint box instead of showing it.
class CHintCatcher : public platform::IMessageBox {
public:
    int Show(const std::string& strText, const std::string&, unsigned, unsigned) override {
        m_strLast = strText;
        return platform::IDOK;
    }
    std::string m_strLast;
};

int RunHint(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    CHintCatcher catcher;
    platform::Services services = platform::Installed();
    services.pMessageBox = &catcher;
    platform::CScopedServices scope(services);
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        CBoard board = BoardOf(puzzle);
        for (bool bFound = true; bFound;) {
            bFound = false;
            for (int nStep = 1; nStep <= 12 && !bFound; ++nStep) {
                if (!board.RunStep(nStep, STEP_TEST)) continue;
                board.RunStep(nStep, STEP_SHOW);
                board.RunStep(nStep, STEP_APPLY);
                std::printf("%d %s\n", nStep, catcher.m_strLast.c_str());
                bFound = true;
            }
        }
        std::printf("\n");
    });
    return Finish(bOk);
}

}  // namespace

void AddEngineCommands(std::vector<Command>& commands) {
    commands.push_back({"count", "[--cap N] [FILE...]",
                        "The number of solutions of each puzzle, or '>N' when there are more\n"
                        "than N (default 100).\n",
                        RunCount});
    commands.push_back({"solve", "[FILE...]",
                        "The 81-digit solution of each puzzle that has exactly one, else 'none'\n"
                        "or 'multiple'.\n",
                        RunSolve});
    commands.push_back({"rate", "[FILE...]",
                        "'<rating> <score>' of each puzzle: rating 1..6 by the hardest logical\n"
                        "step needed, 7 for \"6+\" (the steps do not finish it), 0 when every\n"
                        "cell is given.\n",
                        RunRate});
    commands.push_back({"hint", "[FILE...]",
                        "Solves each puzzle step by step from its givens, always with the\n"
                        "easiest step: one line '<step> <description>' per step, then an empty\n"
                        "line.\n",
                        RunHint});
}

}  // namespace cli
