// A check that each digit still has room in every unit that must take it, for the exact counter
// on grids whose givens clash.
#pragma once

#include <cstdint>

#include "engine/candidate_masks.h"

namespace engine {

// Marks a filled cell in a candidate array, beside its digit's bit.
constexpr DigitMask SOLVED = 0x8000;

// anCand: per cell, an open cell's candidates or SOLVED | the filled digit's bit. nClean: the
// units (bits 0..8 rows, 9..17 columns, 18..26 boxes) that must hold each digit once.
// An open cell's digit differs from every other cell of its row, column and box, so among the
// open cells a unit takes a digit at most once. Every clean unit lacking digit d therefore needs
// d in its own crossing units: clean rows in distinct columns and distinct boxes, clean columns
// in distinct rows and boxes, clean boxes in distinct rows and columns. False when one of these
// matchings cannot cover its units: then no completion exists. True says nothing.
bool DigitsFit(const DigitMask* anCand, uint32_t nClean);

}  // namespace engine
