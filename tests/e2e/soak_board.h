// The board on the screen against a saved game: every given shown as the view's own figure,
// every other square a cell window, a figure in exactly the cells where the game has one, and
// equal figures drawn alike (the same digit in two cells looks the same, two digits differ).
// Read in scheme "3x3w" with the pencil candidates hidden and nothing hovered; a cell the player
// left pressed may draw its figure a pixel off.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/image.h"
#include "tests/e2e/sud_bytes.h"

namespace e2e {

// The figure pixels in the game's empty cells: many while the candidates show, none without.
int EmptyCellsInk(const CImage& image, const CBoardGeometry& board, const CSudGame& game);
// What differs between screen and game, one line each; empty when they agree.
std::vector<std::string> BoardMismatches(const CImage& image, const CBoardGeometry& board,
                                         const CSudGame& game);

}  // namespace e2e
