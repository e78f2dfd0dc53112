/*
 * Turns the made-to-order options of generate into one create::CRequest and runs a search with it
 * for each puzzle wanted. Ratings are handled as whole tenths throughout, so limits compare
 * exactly. Usage errors all return before the first search starts, while a failed search ends the
 * run after the puzzles already printed. Each result is a line with the cells, the rating and the
 * hardest technique, and --learn adds a second line with a position.
 */
#include "cli/generate_order.h"

#include <cstdio>
#include <string>
#include <thread>

#include "create/learn.h"
#include "create/search.h"
#include "document/puzzle_line.h"

namespace cli {
namespace {

constexpr long long MAX_SEED = 0xFFFFFFFFll;

// "7", "7.0" or "7.9" in tenths; -1 for anything else.
int ParseTenths(const std::string& str) {
    // Without a dot the whole string is the whole part and the tenth is "0", so "7" gives 70 and
    // "7.9" gives 79. "7." and "7.25" fail below because the tenth must be exactly one digit.
    size_t nDot = str.find('.');
    std::string strWhole = str.substr(0, nDot);
    std::string strTenth = nDot == std::string::npos ? "0" : str.substr(nDot + 1);
    // Three digits at most keep std::stoi far from overflow, where it would throw. A valid result
    // cannot be negative, which leaves -1 free to mean failure.
    if (strWhole.empty() || strWhole.size() > 3 || strTenth.size() != 1) return -1;
    for (char ch : strWhole + strTenth)
        if (ch < '0' || ch > '9') return -1;
    return std::stoi(strWhole) * 10 + (strTenth[0] - '0');
}

// The band of "--se A-B", both ends included, or false with *pError set.
bool ParseBand(const std::string& strBand, create::CRequest& request, std::string* pError) {
    // The first dash splits the band. A missing one makes both ends -1, and a second one lands in
    // B, where ParseTenths refuses it.
    size_t nDash = strBand.find('-');
    int nLeast = nDash == std::string::npos ? -1 : ParseTenths(strBand.substr(0, nDash));
    int nMost = nDash == std::string::npos ? -1 : ParseTenths(strBand.substr(nDash + 1));
    // A failed A is below the floor. A failed B is -1, below any A that passed the first test, so
    // the last comparison catches it without a test of its own.
    if (nLeast < create::BAND_FLOOR || nMost > create::BAND_TOP || nMost < nLeast) {
        *pError = "option '--se' needs a band A-B with 1.0 <= A <= B <= 12.0 (such as 7.0-7.9), not '" + strBand +
                  "'";
        return false;
    }
    request.bBand = true;
    request.nLeast = nLeast;
    request.nMost = nMost;
    return true;
}

// The request changes only on success; a failure lists the accepted names in *pError.
bool ParseTechnique(const std::string& strName, create::CRequest& request, std::string* pError) {
    std::optional<explain::ETechnique> eTechnique = create::TechniqueOfName(strName);
    if (!eTechnique) {
        *pError = "unknown technique '" + strName + "'; the techniques are: " + create::TechniqueNames();
        return false;
    }
    request.eTechnique = *eTechnique;
    return true;
}

// The reverse of ParseTenths for n >= 0: 79 gives "7.9" and 70 gives "7.0".
std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

// The position as 81 groups separated by single spaces: a cell's figure, or its candidates in
// ascending order.
std::string PositionGroups(const explain::CPosition& position) {
    std::string strLine;
    for (int nCell = 0; nCell < 81; ++nCell) {
        if (nCell > 0) strLine += ' ';
        if (position.anFigures[nCell] != 0) {
            strLine += static_cast<char>('0' + position.anFigures[nCell]);
            continue;
        }
        // A cell with a single candidate left prints the same group as a cell holding that figure.
        for (int d = 1; d <= 9; ++d)
            if (position.anCandidates[nCell] & engine::BitOf(d)) strLine += static_cast<char>('0' + d);
    }
    return strLine;
}

}  // namespace

bool AsksForOrder(const COptions& options) {
    return options.Has("technique") || options.Has("contains") || options.Has("learn") || options.Has("se");
}

int RunGenerateOrder(COptions& options, engine::ESymmetry eKind) {
    create::CRequest request;
    std::string strError;
    // The goal options share the request's one technique field, so only one of them can be given.
    if (options.Has("technique") && options.Has("contains"))
        return UsageError("give either '--technique' or '--contains', not both");
    if (options.Has("learn") && (options.Has("technique") || options.Has("contains")))
        return UsageError("'--learn' asks what '--contains' asks: give it without '--technique' or '--contains'");
    // --learn asks what --contains does, and prints where the technique is first needed.
    const bool bLearn = options.Has("learn");
    if (bLearn) {
        request.eGoal = create::EGoal::CONTAINS;
        if (!ParseTechnique(options.Value("learn"), request, &strError)) return UsageError(strError);
    } else if (options.Has("technique")) {
        request.eGoal = create::EGoal::HARDEST;
        if (!ParseTechnique(options.Value("technique"), request, &strError)) return UsageError(strError);
    } else if (options.Has("contains")) {
        request.eGoal = create::EGoal::CONTAINS;
        if (!ParseTechnique(options.Value("contains"), request, &strError)) return UsageError(strError);
    }
    // The band is separate from the goal: it can narrow a technique order or stand alone, in which
    // case eGoal keeps its default.
    if (options.Has("se") && !ParseBand(options.Value("se"), request, &strError)) return UsageError(strError);

    long long nSeconds = 0, nCount = 0, nThreads = 0, nSeed = 0;
    // hardware_concurrency may return 0 when the number is unknown; the default must stay within
    // the 1 to 1024 asked of --threads.
    const long long nCores = std::max(1u, std::thread::hardware_concurrency());
    // With --seed the default drops to one thread, so --seed alone passes the check that follows
    // and only an explicit --threads above 1 is refused.
    if (!options.IntValue("seconds", 60, 1, 86400, &nSeconds) ||
        !options.IntValue("count", 1, 1, 1000000000, &nCount) ||
        !options.IntValue("threads", options.Has("seed") ? 1 : nCores, 1, 1024, &nThreads) ||
        !options.IntValue("seed", 0, 0, MAX_SEED, &nSeed))
        return UsageError(options.Error());
    if (options.Has("seed") && nThreads != 1)
        return UsageError("'--seed' makes the same puzzles only on one thread: leave out '--threads' or give 1");
    request.eSymmetry = eKind;

    create::CSearchOptions search;
    search.nThreads = static_cast<int>(nThreads);
    search.fSeconds = static_cast<double>(nSeconds);
    search.bSeeded = options.Has("seed");
    // For k = 0 the product is zero, so the first puzzle uses the given seed itself. The cast
    // keeps the low 32 bits; the multiplier is odd and nCount is below 2^32, so no two puzzles of
    // a run share a seed.
    for (long long k = 0; k < nCount; ++k) {
        // Each puzzle from a seed of its own, so that --count 3 repeats the first of --count 1.
        search.nSeed = static_cast<uint32_t>(static_cast<unsigned long long>(nSeed) + 2654435761ull * k);
        create::CSearchResult result = create::Search(request, search);
        if (result.eOutcome != create::EOutcome::FOUND) {
            std::fprintf(stderr, "error: no puzzle found in %lld s\n", nSeconds);
            return EXIT_INPUT_ERROR;
        }
        std::printf("%s %s %s\n", FormatCells(result.anGivens).c_str(), Tenths(result.match.nRating).c_str(),
                    std::string(explain::TechniqueName(result.match.eHardest)).c_str());
        if (bLearn) {
            // The search's puzzle uses the technique, so its path reaches it.
            const std::optional<create::CLessonStart> start = create::LessonStart(result.anGivens, request.eTechnique);
            std::printf("%s\n", start ? PositionGroups(start->position).c_str() : "");
        }
        // A search can take long, and into a pipe or file stdout is block buffered: without the
        // flush a reader would wait for finished puzzles.
        std::fflush(stdout);
    }
    return EXIT_OK;
}

}  // namespace cli
