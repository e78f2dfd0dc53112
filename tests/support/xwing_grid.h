// A position with its candidates in the frames a page about a technique prints: an X-Wing on 6
// in columns 1 and 9, rows 1 and 7, the easiest step the position allows (it removes 6 from r1c3
// and r1c6). Windows line ends, as text copied from a browser often has.
#pragma once

#include <string>

inline const std::string XWING_GRID =
    ".---------------.------------------.----------.\r\n"
    "| 568 7    2568 | 35   9    356    | 1  4  256 |\r\n"
    "| 1   4    56   | 2    56   8      | 9  3  7   |\r\n"
    "| 9   2356 2356 | 47   1    47     | 25 56 8   |\r\n"
    ":---------------+------------------+----------:\r\n"
    "| 35  8    3567 | 1357 357  123567 | 4  9  25  |\r\n"
    "| 2   59   1    | 89   4    57     | 6  78 3   |\r\n"
    "| 4   3569 3567 | 89   3567 23567  | 25 78 1   |\r\n"
    ":---------------+------------------+----------:\r\n"
    "| 56  1    9    | 3457 357  3457   | 8  2  456 |\r\n"
    "| 358 35   3458 | 6    2    9      | 7  1  45  |\r\n"
    "| 7   256  2456 | 145  8    145    | 3  56 9   |\r\n"
    "'---------------'------------------'----------'\r\n";
