// The fuzz targets' own checks. The report goes through the sanitizer's report channel, which
// stays open when libFuzzer closes the program's standard error (-close_fd_mask).
#pragma once

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

inline void Check(bool bHolds, const char* szWhat) {
    if (bHolds) return;
    const std::string strReport = std::string("invariant broken: ") + szWhat;
    __sanitizer_report_error_summary(strReport.c_str());
    std::abort();
}
