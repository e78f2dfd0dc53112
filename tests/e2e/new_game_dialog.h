// Where the New Game dialog's controls lie, scaled from its dialog units (225 x 67): the rating
// list at 21,46, 138 wide, and OK on the right.
#pragma once

#include "tests/e2e/image.h"

namespace e2e {

// A point inside the control, as a box of one pixel.
inline CBox NewGameRatingList(const CBox& dialog) {
    const int x = dialog.left + 90 * dialog.Width() / 225, y = dialog.top + 51 * dialog.Height() / 67;
    return {x, y, x + 1, y + 1};
}

inline CBox NewGameOk(const CBox& dialog) {
    const int x = dialog.left + 193 * dialog.Width() / 225, y = dialog.top + 35 * dialog.Height() / 67;
    return {x, y, x + 1, y + 1};
}

}  // namespace e2e
