// What a made-to-order puzzle must be on the explaining scale, and the test of one puzzle against
// it. The test walks the explaining path only as far as the request can still be met.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/symmetry.h"
#include "explain/step.h"

namespace create {

enum class EGoal : unsigned char {
    HARDEST,   // the path's hardest step is the technique
    CONTAINS,  // the path uses the technique at least once (and the rating lies in the band, if any)
    BAND,      // the rating lies in the band
};

struct CRequest {
    EGoal eGoal = EGoal::BAND;
    explain::ETechnique eTechnique = explain::ETechnique::COUNT;  // for HARDEST and CONTAINS
    bool bBand = false;  // always for BAND; CONTAINS may add one
    int nLeast = 10;     // the band in tenths, both ends included
    int nMost = 120;
    engine::ESymmetry eSymmetry = engine::ESymmetry::NONE;
};

// The band's ends on the explaining scale, in tenths.
constexpr int BAND_FLOOR = 10;
constexpr int BAND_TOP = 120;

// What a matching puzzle is.
struct CMatch {
    int nRating = 0;  // in tenths
    explain::ETechnique eHardest = explain::ETechnique::COUNT;
};

// The technique of a name as the explainer prints it, in any case; none for an unknown name.
std::optional<explain::ETechnique> TechniqueOfName(std::string_view strName);
// Every technique's name, in the explainer's order, separated by ", ".
std::string TechniqueNames();

// The least difficulty of the technique's steps, as the README's table gives it.
int DifficultyOf(explain::ETechnique eTechnique);

// The most difficult a step of the technique can be; the length-rated ones (chains, forcing) have
// no bound below the top of the scale.
int CeilingOf(explain::ETechnique eTechnique);

// The puzzle's explaining path when it meets the request, else none. anGivens must have exactly
// one solution (the generator's puzzles have). The walk stops as soon as the request cannot be
// met: a step harder than the band or than the technique asked for, before it has appeared.
std::optional<CMatch> MatchPuzzle(const CRequest& request, const int* anGivens);

// The request in words for a status line: "hardest step X-Wing", "contains AIC, rating 7.0-7.9",
// "rating 7.0-7.9".
std::string Describe(const CRequest& request);

}  // namespace create
