// Checks that each digit still has room in every unit that must take it, and each unit room for
// its open cells, for the exact counter on grids whose givens clash.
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

// The same question per digit for all unit kinds at once: can the digit still be placed once in
// every clean unit lacking it and at most once in any unit, on candidate cells only? False when
// it cannot. Catches what the pairwise matchings above miss (a row, a column and a box that can
// each be served, but not together).
bool TemplatesFit(const DigitMask* anCand, uint32_t nClean);

// Counting each digit's new places three ways: row by row, column by column and box by box
// must give the same number, and the numbers of all digits must add up to the open cells.
// A clean unit lacking the digit takes it once, a clashing one lacking it at most once, a unit
// holding it never. False when no such numbers exist.
bool CountsFit(const DigitMask* anCand, uint32_t nClean);

// The unit whose open cells cannot all take distinct digits of their candidates (Hall's
// condition fails), or -1 when every unit can. Holds for clean and clashing units alike.
int UnitWithoutRoom(const DigitMask* anCand);

}  // namespace engine
