// Valid .sud files of every layout the loader reads, built byte by byte, for the truncation and
// fault tests and the fuzzers' seed corpus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CSudSample {
    std::string strName;
    std::vector<uint8_t> bytes;
};

// Level 1 without a marker, level 1 with marker 10, level 2 (marker 11, as saved today), level 3
// (marker 12), and a level 2 game with a full history of 1000 moves.
std::vector<CSudSample> ValidSudSamples();

// Files that must be refused: each sample cut short at a few places, and values out of range
// (a digit of 10 or -1, a history count of 1001 or -1, a position past the count, a history row,
// column or value out of range).
std::vector<CSudSample> RejectedSudSamples();
