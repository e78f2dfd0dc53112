// Finds one of the program's toolbar pictures on the screen by the opaque pixels of its XPM
// file, the way a user finds the button by its look. A greyed (disabled) button does not match.
#pragma once

#include <optional>
#include <string>

#include "tests/e2e/image.h"

namespace e2e {

// The picture's box inside image, searched within area; nullopt when it is not there.
std::optional<CBox> FindXpm(const CImage& image, const std::string& strXpmPath, const CBox& area);

}  // namespace e2e
