// The slowest grids found for the property lines (count up to 100, solve, rate when unique):
// hunted with random grids holding one or two clashes, near-complete grids, sparse random grids
// and by mutating the slowest found, and from the property fuzz target. Shared by the test that
// keeps their counts and a generous time bound, and by the benchmark that times them.
#pragma once

namespace slow_grids {

struct CSlowGrid {
    const char* szGrid;  // '.' empty
    int nCount;          // CountGivenSolutions(100): 0..100, or 101 for more than 100
    unsigned nSeed = 1;  // the generator's seed before the count: it picks the solving order
};

inline constexpr CSlowGrid SLOW_GRIDS[] = {
    // The two grids first reported: 1.5 s and 20 s of property lines before.
    {".17...2.2...6419..5...88.6.8...6.......................................1.8.1417.2", 0},
    {"...1.7..773161.....6..2.7.766.2297..6...............8.........................932", 0},
    // Grids without a completion whose proof needs more than one digit or unit at a time.
    {"...1.....73161.....6..2.7.766.2297..6...............8.........................932", 0},
    {"....1..73.7..2......22........8......8...9...1..2..........9........29.8.....7...", 0},
    {".8..1..73.7..2......22...................9...1..2..........9.38.....26.......7...", 0},
    {".8..1..73.7..2......22.....7.............9...1..2..........9..8.....26.......7...", 0},
    {".8..1..73.7..2......22.....7.............9...1..2..........9.58.....26.......7...", 0},
    {"..2..7...8.86.6......4..71...........4.................4.......3165.329.8.8..3...", 0},
    // Sparse clashing grids with more than 100 completions behind many dead ends (the first
    // also asks Solve a question as hard as the grid above).
    {"..2..7...8.86.6......4..71...........4.................4.......31.5.329.8.8..3...", 101},
    {"..2..76.28.86.6......4..71...........4.................4.......31.5.329.8.8..3...", 101},
    // Grids whose Solve had to prove, cell after cell of its order, that no smaller digit fits:
    // hundreds of milliseconds once, when each such proof was a search of its own.
    {"............7......2267.34......6178..6.83................7.....225..............", 101},
    {"............7......2267.34......6178..6.84................7.....225..............", 101},
    {"............7......2267.34......6178..6.83................7......25..............", 101},
    {".9..1.443...22...7..22.3...........4.........1..2....5.....6.47.....26.......7..1", 101},
    {".9..1.443...22...7..22.3...........4.........1..2....5.....6.47......6.......7..1", 101},
    {"77.11.....1..........9..96.8.5.....5..9......5..1..........1....886..............", 101},
    {"77.11.....1..........9..96.8.5...1.5..9......5..1..........1....886..............", 101},
    {"77.111....1..........9..96.8.5...1.5.....9...5..1..........1....883...4..........", 101},
    {"77.11..................8.6.8.5.....5.........5..1..........1..........4..........", 101},
    {".5...3.........................5...5...4......1...1.....2......7.................", 101},
    {".9..1..73..2.2......22..9.....8..........93..1.9296..3.....9.................7...", 101},
    {".9..1..73..2.2......22..4.....8..........93..1.9296..3.....9.........9.......7..2", 101},
    {"....5......3..........3....1..5....1.8........6.....6.......2............5.....43", 101},
    // Sparse grids with distinct givens, whose Solve took seconds under some orders (the seed
    // picks the order) when each step of its walk was a search of its own.
    {".....................8......1............2............4................6.........", 101, 128},
    {".................1..5......1..2.............................2.....5..............", 101, 180},
    // A sparse grid with distinct givens and no completion: 0.2 s to count when the propagating
    // search had to prove it alone.
    {"..1.........1......6......5..5.34...4.35.............8....4.1....4..............3", 0},
    // Found by mutating the slowest grids against the clause solver. The first needed pigeonhole
    // proofs in Solve's walk (52 ms on average over 40 orders); the second took 2.4 s when the
    // solver could branch on the auxiliary counting variables.
    {".1....2......41..364..8.................6...8............................9.141752", 101, 0},
    {"77.11.....44.....4.......8...5.....5.........5..1..........1..........4..........", 0},
    // A refutation that the counting clauses made a hundred times longer (0.2 s).
    {"............756....2267.3.92....6....56873................7.....22.........7.6...", 0},
    // The slowest refutation found against the final solver: probing cells' digits first cut it
    // from 57 ms to 21 ms.
    {"............2.6....2267.3.92..6.6.7...68.3...1.1...5......7.....22..8......773...", 0},
    // Clashing grids with a count below the cap, the slowest of 20,000 random ones.
    {"..39......41...99.....23..61....8.4..9..3..5..5.6....82..56...........91.....7...", 99},
    {"1..78..4...8..6.3.73..7.5....1..487..2.8............5.....7.4..5......963..4.....", 91},
    {"3..7.......7.6.....2.881.9.....8..4....9..7....54...862.96..13.1.........8.....65", 56},
    {"....3....15..9.7..9..7..2.56.9.......1....22.......6.87.6..8..4..5.1..82....2....", 68},
    {"3..7.......7.6.....2.8...9........4....9.87....5....862.96..13.1........18.1.4.65", 48},
    {"84......3.....86.....4...8....1....52.56.41..3....2...88...3.....95....65......29", 52},
};

}  // namespace slow_grids
