// generate, batch and key: making puzzles, the batch files, and the pattern key of a puzzle.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "cli/generate_order.h"
#include "cli/options.h"
#include "cli/puzzle_reader.h"
#include "engine/batch.h"
#include "engine/board.h"
#include "engine/creation.h"
#include "engine/random.h"
#include "platform/clock.h"

namespace cli {
namespace {

constexpr long long MAX_SEED = 0xFFFFFFFFll;

// The seed of --seed, or a fresh one from the system when none is given.
bool SeedOption(COptions& options, long long* pSeed) {
    if (options.Has("seed")) return options.IntValue("seed", 0, 0, MAX_SEED, pSeed);
    std::random_device device;
    *pSeed = static_cast<long long>(device());
    return true;
}

bool CheckNoFiles(COptions& options, std::string* pError) {
    if (options.Positional().empty()) return true;
    *pError = "unexpected argument '" + options.Positional().front() + "'";
    return false;
}

// --- generate ---

class CQuietListener : public engine::ICreationListener {
public:
    void OnGenerateFailed() override { std::fprintf(stderr, "numora-cli: Not ok\n"); }
    void OnPass(const engine::CreationProgress&) override {}
};

// The symmetry kind of --symmetric or --symmetry, or false with *pError set.
bool SymmetryOption(const COptions& options, engine::ESymmetry* pKind, std::string* pError) {
    *pKind = options.Has("symmetric") ? engine::ESymmetry::POINT : engine::ESymmetry::NONE;
    if (!options.Has("symmetry")) return true;
    if (options.Has("symmetric")) {
        *pError = "give either '--symmetric' or '--symmetry', not both";
        return false;
    }
    std::optional<engine::ESymmetry> eKind = engine::SymmetryOfName(options.Value("symmetry"));
    if (!eKind) {
        *pError = "unknown symmetry '" + options.Value("symmetry") +
                  "'; the kinds are: none, point, rotate90, mirror, flip, diagonal, antidiagonal, mirrors, "
                  "diagonals, all";
        return false;
    }
    *pKind = *eKind;
    return true;
}

int RunGenerate(const std::vector<std::string>& args) {
    COptions options;
    long long nRating = 0, nSeconds = 0, nCount = 0, nSeed = 0;
    std::string strError;
    engine::ESymmetry eKind = engine::ESymmetry::NONE;
    if (!options.Parse(args, {{"rating", true}, {"symmetric", false}, {"symmetry", true}, {"seconds", true},
                              {"count", true}, {"seed", true}, {"technique", true}, {"contains", true}, {"learn", true},
                              {"se", true}, {"threads", true}}))
        return UsageError(options.Error());
    if (!CheckNoFiles(options, &strError) || !SymmetryOption(options, &eKind, &strError)) return UsageError(strError);
    if (AsksForOrder(options)) {
        if (options.Has("rating"))
            return UsageError("'--rating' is the plain generator's; with --technique, --contains, --learn or --se use --se");
        return RunGenerateOrder(options, eKind);
    }
    if (options.Has("threads")) return UsageError("'--threads' needs --technique, --contains, --learn or --se");
    if (!options.IntValue("rating", 4, 1, 7, &nRating) ||
        !options.IntValue("seconds", 10, 0, 86400, &nSeconds) ||
        !options.IntValue("count", 1, 1, 1000000000, &nCount) || !SeedOption(options, &nSeed))
        return UsageError(options.Error());

    engine::Srand(static_cast<uint32_t>(nSeed));
    CQuietListener listener;
    for (long long k = 0; k < nCount; ++k) {
        CBoard board;
        int nScore = 0, nFound;
        if (nSeconds == 0) {
            if (!board.Generate(eKind)) listener.OnGenerateFailed();
            nFound = board.Rate(&nScore);
        } else {
            nFound = engine::RunCreation(board, static_cast<int>(nRating), eKind,
                                         static_cast<unsigned>(nSeconds),
                                         [] { return platform::TickCount(); }, listener);
            board.Rate(&nScore);
        }
        std::printf("%s %d %d\n", FormatCells(board.m_aCells).c_str(), nFound, nScore);
        std::fflush(stdout);
    }
    return EXIT_OK;
}

// --- batch ---

// Empty when strDir is a folder that files can be created in, else why not.
std::string CheckFolder(const std::string& strDir) {
    struct stat info;
    if (::stat(strDir.c_str(), &info) != 0)
        return "folder '" + strDir + "': " + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "'" + strDir + "' is not a folder";
    // Asking for permission is not enough (a read-only mount, for one): make a file and remove it.
    std::string strProbe = strDir + "/.numora-probe-XXXXXX";
    int nFd = ::mkstemp(strProbe.data());
    if (nFd < 0) return "cannot write into folder '" + strDir + "': " + std::strerror(errno);
    ::close(nFd);
    ::unlink(strProbe.c_str());
    return "";
}

std::string FormatDuration(double fSeconds) {
    long long n = static_cast<long long>(fSeconds + 0.5);
    char sz[32];
    if (n >= 3600)
        std::snprintf(sz, sizeof sz, "%lld:%02lld:%02lld", n / 3600, n / 60 % 60, n % 60);
    else
        std::snprintf(sz, sizeof sz, "%lld:%02lld", n / 60, n % 60);
    return sz;
}

// "[#####.....]  45%  63000/140000  3120/s  0:25 left" redrawn in place on a terminal.
class CProgressBar {
public:
    explicit CProgressBar(long long nTotal)
        : m_nTotal(nTotal), m_start(std::chrono::steady_clock::now()) {}

    void Show(long long nDone) {
        constexpr int WIDTH = 30;
        double fElapsed = Elapsed();
        double fRate = fElapsed > 0 ? nDone / fElapsed : 0;
        int nFilled = m_nTotal > 0 ? static_cast<int>(WIDTH * nDone / m_nTotal) : WIDTH;
        std::string strBar = std::string(nFilled, '#') + std::string(WIDTH - nFilled, '.');
        std::string strLeft = fRate > 0 ? FormatDuration((m_nTotal - nDone) / fRate) : "?";
        std::fprintf(stderr, "\r[%s] %3lld%%  %lld/%lld  %.0f/s  %s left ", strBar.c_str(),
                     m_nTotal > 0 ? nDone * 100 / m_nTotal : 100, nDone, m_nTotal, fRate,
                     strLeft.c_str());
        std::fflush(stderr);
    }
    void Erase() {
        std::fprintf(stderr, "\r%*s\r", 100, "");
        std::fflush(stderr);
    }
    double Elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    long long m_nTotal;
    std::chrono::steady_clock::time_point m_start;
};

int RunBatchCommand(const std::vector<std::string>& args) {
    COptions options;
    long long nPuzzles = 0, nThreads = 0, nSeed = 0;
    std::string strError;
    long long nCores = std::max(1u, std::thread::hardware_concurrency());
    if (!options.Parse(args, {{"puzzles", true}, {"threads", true}, {"seed", true},
                              {"symmetric", false}, {"dir", true}}) ||
        !options.IntValue("puzzles", engine::BATCH_DEFAULT_PUZZLES, 1, 1000000000000ll, &nPuzzles) ||
        !options.IntValue("threads", nCores, 1, 1024, &nThreads) || !SeedOption(options, &nSeed))
        return UsageError(options.Error());
    if (!CheckNoFiles(options, &strError)) return UsageError(strError);
    std::string strDir = options.Value("dir", ".");
    if (strDir.empty()) return UsageError("option '--dir' needs a folder");
    if (std::string strProblem = CheckFolder(strDir); !strProblem.empty())
        return UsageError(strProblem);

    bool bTerminal = ::isatty(STDERR_FILENO) != 0;
    CProgressBar bar(nPuzzles);
    engine::BatchOptions batch;
    batch.nPuzzles = nPuzzles;
    batch.nThreads = static_cast<int>(nThreads);
    batch.nSeed = static_cast<uint64_t>(nSeed);
    batch.bSymmetric = options.Has("symmetric");
    if (bTerminal) batch.onProgress = [&bar](long long nDone) { bar.Show(nDone); };
    engine::BatchResult result = engine::RunBatch(batch);
    double fElapsed = bar.Elapsed();
    if (bTerminal) bar.Erase();

    std::vector<std::string> aReasons;
    std::vector<std::string> aFailed = engine::WriteBatchFiles(result, strDir, &aReasons);
    for (size_t i = 0; i < aFailed.size(); ++i)
        std::fprintf(stderr, "numora-cli: cannot write '%s': %s\n", aFailed[i].c_str(),
                     aReasons[i].c_str());

    std::string strMade;
    for (int r = 0; r < engine::BATCH_RATINGS; ++r)
        if (result.anMade[r] > 0) {
            strMade += ' ';
            strMade += std::to_string(r);
            strMade += ':';
            strMade += std::to_string(result.anMade[r]);
        }
    std::fprintf(stderr, "%lld puzzles in %.1f s (%.0f/s) on %lld threads, seed %lld; by rating%s; "
                 "%d of 10 files written in %s\n",
                 result.nPuzzles, fElapsed, fElapsed > 0 ? result.nPuzzles / fElapsed : 0.0,
                 nThreads, nSeed, strMade.c_str(), engine::BATCH_RATINGS - static_cast<int>(aFailed.size()),
                 strDir.c_str());
    return aFailed.empty() ? EXIT_OK : EXIT_INPUT_ERROR;
}

// --- key ---

int RunKey(const std::vector<std::string>& args) {
    COptions options;
    if (!options.Parse(args, {})) return UsageError(options.Error());
    bool bOk = ForEachPuzzle(options.Positional(), [&](const Puzzle& puzzle) {
        CBoard board;
        for (int i = 0; i < 81; ++i) {
            board.m_aSolution[i] = puzzle.aCells[i];
            board.m_aCells[i] = puzzle.aCells[i];
            board.m_abGiven[i] = puzzle.aCells[i] != 0;
        }
        int n = board.CountGivenSolutions(2);
        if (n != 1) {
            std::printf("%s\n", n == 0 ? "none" : "multiple");
            return;
        }
        board.Solve();
        std::printf("%s\n", board.GetPatternKey().c_str());
    });
    return bOk ? EXIT_OK : EXIT_INPUT_ERROR;
}

}  // namespace

void AddGenerateCommands(std::vector<Command>& commands) {
    commands.push_back(
        {"generate",
         "[--rating R] [--symmetric | --symmetry KIND] [--seconds S] [--count K] [--seed X] "
         "[--technique NAME | --contains NAME | --learn NAME] [--se A-B] [--threads T]",
         "Creates K puzzles (default 1), each the best of S seconds of generating (default 10):\n"
         "the highest score among those rated at most R (1..7, 7 for \"6+\"; default 4).\n"
         "Prints '<puzzle> <rating> <score>' per puzzle, '.' for empty cells. With\n"
         "--seconds 0 each puzzle is the first one generated, whatever its rating.\n"
         "--symmetric makes the givens point-symmetric, the same as --symmetry point.\n"
         "--symmetry KIND closes the givens under none, point (half turn), rotate90 (quarter\n"
         "turns), mirror (left-right), flip (up-down), diagonal, antidiagonal, mirrors (mirror\n"
         "and flip), diagonals (both diagonals) or all (every symmetry of the square).\n"
         "--seed X (0..4294967295) starts the generator from X: with --seconds 0 the same\n"
         "seed gives the same puzzles.\n"
         "Made to order on the scale of 'explain': --technique NAME, the hardest step is the\n"
         "technique; --contains NAME, the path uses it at least once; --se A-B, the rating\n"
         "lies from A to B inclusive (1.0 <= A <= B <= 12.0; with --contains both must hold).\n"
         "NAME is a technique as 'explain' prints it, in any case ('X-Wing', 'aic'). Then each\n"
         "line is '<puzzle> <rating> <hardest technique>', S is the longest search for each\n"
         "puzzle (default 60; 'error: no puzzle found in S s' and exit status 1 when it runs\n"
         "out), T the threads (default every core) and --seed, allowed only on one thread\n"
         "(the default with --seed), makes the same puzzles on every run. --rating is refused.\n"
         "--learn NAME: the puzzles of --contains NAME, each followed by a second line, the\n"
         "position just before the technique's first step: 81 groups separated by single\n"
         "spaces, each a cell's figure or its candidates in ascending order.\n",
         RunGenerate});
    commands.push_back(
        {"batch", "[--puzzles N] [--threads T] [--seed X] [--symmetric] [--dir D]",
         "Generates and rates N puzzles (default 140000) on T threads (default: every core)\n"
         "and writes the best 200 of each rating as '<score> <key>' lines into\n"
         "file0.txt .. file9.txt in folder D (default the current one; it must exist).\n"
         "With --seed the files are the same on every run. Progress and a summary go to\n"
         "standard error.\n",
         RunBatchCommand});
    commands.push_back({"key", "[FILE...]",
                        "The pattern key of each puzzle that has exactly one solution, else 'none'\n"
                        "or 'multiple'.\n",
                        RunKey});
}

}  // namespace cli
