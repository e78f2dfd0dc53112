// The puzzle the scenarios play: 30 givens, one solution, solved by singles (rated low, so its
// completion plays the easy "solved" sound).
#pragma once

namespace e2e {

inline constexpr const char* PUZZLE =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
inline constexpr const char* SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace e2e
