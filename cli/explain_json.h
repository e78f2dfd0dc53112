// A step of the explaining solver as JSON, for `numora-cli explain --json`: what it concludes,
// its sentence and its evidence (the README's "numora-cli" section describes the format).
#pragma once

#include <string>

#include "explain/step.h"

namespace cli {

std::string JsonString(const std::string& str);
std::string JsonStep(const explain::CStep& step);

}  // namespace cli
