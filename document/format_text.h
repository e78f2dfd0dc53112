// printf-style formatting of the short texts the document shows: property lines, progress lines
// and message boxes. Every such text fits in 128 characters.
#pragma once

#include <cstdio>
#include <string>

template <class... Args>
std::string FormatText(const char* szFormat, Args... args) {
    char sz[128];
    std::snprintf(sz, sizeof sz, szFormat, args...);
    return sz;
}
