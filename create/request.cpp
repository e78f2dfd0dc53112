/*
 * Decides whether a puzzle meets a request by walking its explaining path under a rating limit,
 * then checking what the finished path contains. The limit comes from the band and from the
 * highest rating the wanted technique can have, and it may change once that technique has
 * appeared. The same technique enumeration drives the name lookup, the list of names for messages
 * and the two rating tables. Ratings are whole tenths and become text only in Describe.
 */
#include "create/request.h"

#include <algorithm>
#include <cctype>

#include "explain/difficulty.h"
#include "explain/explainer.h"

namespace create {
namespace {

using explain::ETechnique;
namespace difficulty = explain::difficulty;

// Only case is ignored: spaces and hyphens must match. The casts are needed because std::tolower
// is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

}  // namespace

// The loop counts through the enumeration, so enumerators must run from 0 without gaps, with COUNT
// last.
std::optional<ETechnique> TechniqueOfName(std::string_view strName) {
    for (int t = 0; t < static_cast<int>(ETechnique::COUNT); ++t)
        if (SameLetters(explain::TechniqueName(static_cast<ETechnique>(t)), strName))
            return static_cast<ETechnique>(t);
    return std::nullopt;
}

std::string TechniqueNames() {
    std::string strNames;
    for (int t = 0; t < static_cast<int>(ETechnique::COUNT); ++t) {
        if (t > 0) strNames += ", ";
        strNames += explain::TechniqueName(static_cast<ETechnique>(t));
    }
    return strNames;
}

// The highest rating a step of the technique can get, used by MatchPuzzle as a limit. An entry
// that is too low would make it turn down puzzles that do use the technique; one that is too high
// only lets harder steps through before it. When a rating gains a bonus, its entry here must
// follow.
int CeilingOf(ETechnique eTechnique) {
    switch (eTechnique) {
        case ETechnique::FULL_HOUSE: return difficulty::FULL_HOUSE;
        // A hidden single is rated by where it is found: the line value is the upper one, and
        // DifficultyOf gives the box value.
        case ETechnique::HIDDEN_SINGLE: return difficulty::HIDDEN_SINGLE_LINE;
        case ETechnique::NAKED_SINGLE: return difficulty::NAKED_SINGLE;
        case ETechnique::POINTING: return difficulty::POINTING;
        case ETechnique::CLAIMING: return difficulty::CLAIMING;
        case ETechnique::NAKED_PAIR: return difficulty::NAKED_PAIR;
        case ETechnique::HIDDEN_PAIR: return difficulty::HIDDEN_PAIR;
        case ETechnique::NAKED_TRIPLE: return difficulty::NAKED_TRIPLE;
        case ETechnique::HIDDEN_TRIPLE: return difficulty::HIDDEN_TRIPLE;
        case ETechnique::NAKED_QUAD: return difficulty::NAKED_QUAD;
        case ETechnique::HIDDEN_QUAD: return difficulty::HIDDEN_QUAD;
        case ETechnique::X_WING: return difficulty::X_WING;
        case ETechnique::SWORDFISH: return difficulty::SWORDFISH;
        case ETechnique::JELLYFISH: return difficulty::JELLYFISH;
        // Finned fish have no constant of their own: they rate as the plain fish plus the bonus,
        // and the sashimi forms one tenth above that.
        case ETechnique::FINNED_X_WING: return difficulty::X_WING + difficulty::FIN_BONUS;
        case ETechnique::FINNED_SWORDFISH: return difficulty::SWORDFISH + difficulty::FIN_BONUS;
        case ETechnique::FINNED_JELLYFISH: return difficulty::JELLYFISH + difficulty::FIN_BONUS;
        case ETechnique::SASHIMI_X_WING: return difficulty::X_WING + difficulty::FIN_BONUS + 1;
        case ETechnique::SASHIMI_SWORDFISH: return difficulty::SWORDFISH + difficulty::FIN_BONUS + 1;
        case ETechnique::SASHIMI_JELLYFISH: return difficulty::JELLYFISH + difficulty::FIN_BONUS + 1;
        case ETechnique::SKYSCRAPER: return difficulty::SKYSCRAPER;
        case ETechnique::TWO_STRING_KITE: return difficulty::TWO_STRING_KITE;
        case ETechnique::TURBOT_FISH: return difficulty::TURBOT_FISH;
        case ETechnique::EMPTY_RECTANGLE: return difficulty::EMPTY_RECTANGLE;
        case ETechnique::XY_WING: return difficulty::XY_WING;
        case ETechnique::XYZ_WING: return difficulty::XYZ_WING;
        case ETechnique::W_WING: return difficulty::W_WING;
        case ETechnique::WXYZ_WING: return difficulty::WXYZ_WING;
        case ETechnique::VWXYZ_WING: return difficulty::VWXYZ_WING;
        case ETechnique::REMOTE_PAIR: return difficulty::REMOTE_PAIR;
        case ETechnique::SIMPLE_COLOURING: return difficulty::SIMPLE_COLOURING;
        case ETechnique::UNIQUE_RECTANGLE_1: return difficulty::UNIQUE_RECTANGLE_1;
        case ETechnique::UNIQUE_RECTANGLE_2: return difficulty::UNIQUE_RECTANGLE_2;
        // A tenth per extra cell of its subset: at most three more.
        case ETechnique::UNIQUE_RECTANGLE_3: return difficulty::UNIQUE_RECTANGLE_3 + 3;
        case ETechnique::UNIQUE_RECTANGLE_4: return difficulty::UNIQUE_RECTANGLE_4;
        case ETechnique::BUG_PLUS_1: return difficulty::BUG_PLUS_1;
        // A tenth per candidate past the first; a BUG with many is too rare to bound here.
        case ETechnique::BUG_PLUS_N: return BAND_TOP;
        case ETechnique::ALS_XZ: return difficulty::ALS_XZ;
        case ETechnique::ALS_XY_WING: return difficulty::ALS_XY_WING;
        // Chains (one-kind ones longer than six nodes are rated as mixed ones) and forcing steps
        // are rated by their length.
        default: return BAND_TOP;
    }
}

// The starting rating of a technique, where CeilingOf gives the top. Only techniques whose rating
// varies are listed; the others have one value and fall through to CeilingOf. A new technique
// rated by length needs a case here, or it would be shown at BAND_TOP.
int DifficultyOf(ETechnique eTechnique) {
    switch (eTechnique) {
        case ETechnique::HIDDEN_SINGLE: return difficulty::HIDDEN_SINGLE_BOX;
        case ETechnique::UNIQUE_RECTANGLE_3: return difficulty::UNIQUE_RECTANGLE_3;
        // One candidate past the first is the least this technique can have, hence one tenth over
        // BUG_PLUS_1.
        case ETechnique::BUG_PLUS_N: return difficulty::BUG_PLUS_1 + 1;
        case ETechnique::X_CHAIN: return difficulty::X_CHAIN;
        case ETechnique::XY_CHAIN: return difficulty::XY_CHAIN;
        case ETechnique::AIC: return difficulty::AIC;
        case ETechnique::GROUPED_AIC: return difficulty::GROUPED_AIC;
        case ETechnique::CELL_FORCING_CHAIN: return difficulty::CELL_FORCING_CHAIN;
        case ETechnique::UNIT_FORCING_CHAIN: return difficulty::UNIT_FORCING_CHAIN;
        case ETechnique::CELL_FORCING_NET: return difficulty::CELL_FORCING_NET;
        case ETechnique::UNIT_FORCING_NET: return difficulty::UNIT_FORCING_NET;
        case ETechnique::CONTRADICTION_FORCING_NET: return difficulty::CONTRADICTION_FORCING_NET;
        case ETechnique::NESTED_FORCING_NET: return difficulty::NESTED_FORCING_NET;
        default: return CeilingOf(eTechnique);
    }
}

// Returns the rating and hardest technique of a puzzle that fits, or nothing when the path stays
// unsolved within the limits or misses the band or the goal.
std::optional<CMatch> MatchPuzzle(const CRequest& request, const int* anGivens) {
    const bool bTechnique = request.eGoal != EGoal::BAND;
    // Without a band the top of the scale stands in, so the limits below need no separate case.
    const int nBandTop = request.bBand ? request.nMost : BAND_TOP;
    // Before the technique has appeared, no step may be harder than it can be; afterwards only the
    // band bounds the path.
    const int nTechniqueTop = bTechnique ? std::min(CeilingOf(request.eTechnique), nBandTop) : nBandTop;
    bool bSeen = false;
    // Receives each step and returns the limit for what follows. With a technique ceiling of 50
    // and a band up to 79, CONTAINS allows 50 until the technique appears and 79 from then on,
    // while HARDEST stays at 50 to the end. For a plain band both limits are equal, so bSeen
    // staying false makes no difference.
    auto pNext = [&](const explain::CStep& step) {
        if (bTechnique && step.eTechnique == request.eTechnique) bSeen = true;
        if (request.eGoal == EGoal::HARDEST) return nTechniqueTop;
        return bSeen ? nBandTop : nTechniqueTop;
    };
    // The limit passed here covers the start of the path, before pNext has been given a step.
    explain::CPath path =
        explain::SolvePathWithin(explain::PositionOfGivens(anGivens, true), bTechnique ? nTechniqueTop : nBandTop, pNext);
    if (!path.bSolved) return std::nullopt;
    // The walk is bounded from above only; whether the rating reaches nLeast is known once the
    // path is complete.
    if (request.bBand && (path.nRating < request.nLeast || path.nRating > request.nMost)) return std::nullopt;
    // The limit alone does not prove this: a path can stay under it without the technique, or have
    // another one as its hardest.
    if (request.eGoal == EGoal::HARDEST && path.eHardest != request.eTechnique) return std::nullopt;
    if (request.eGoal == EGoal::CONTAINS && !bSeen) return std::nullopt;
    return CMatch{path.nRating, path.eHardest};
}

std::string Describe(const CRequest& request) {
    std::string strBand = "rating " + Tenths(request.nLeast) + "-" + Tenths(request.nMost);
    // COUNT means no technique is set and is not a valid one to name, so the name stays empty.
    std::string strName(request.eTechnique == ETechnique::COUNT ? std::string_view()
                                                                 : explain::TechniqueName(request.eTechnique));
    switch (request.eGoal) {
        case EGoal::HARDEST: return "hardest step " + strName;
        // The band is added only when one was asked for: nLeast 70 and nMost 79 append ", rating
        // 7.0-7.9".
        case EGoal::CONTAINS: return "contains " + strName + (request.bBand ? ", " + strBand : "");
        default: return strBand;
    }
}

}  // namespace create
