// The faces the boards are drawn with, picked from lists of fallbacks: fontconfig answers any
// name with some font, and wxFont reports the name asked for, so each candidate is checked.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The first face in the list that the system has; the last entry when none is there.
std::string PickFaceName(const std::vector<std::string>& astrCandidates);

// The typewriter face of the digits and the hand-written face of the texts; the face picked
// for the digits.
const std::vector<std::string>& DigitFaceCandidates();
const std::vector<std::string>& TextFaceCandidates();
std::string DigitFaceName();

}  // namespace platform
