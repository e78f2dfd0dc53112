// The soak's reading of the board, on frames it once misread.
#include <gtest/gtest.h>

#include "tests/e2e/puzzles.h"
#include "tests/e2e/soak_board.h"

namespace e2e {
namespace {

// The board at the end of a run that left a selection standing: the player's 4 in the pressed
// row 1, column 7 is drawn a pixel right and down of the 4 in row 2, column 2, and the pressed
// row 1, column 8 is an empty tile.
TEST(SoakBoard, AFigureInAPressedCellReadsAsItsDigit) {
    const CImage image =
        CImage::LoadPpm(NUMORA_SOURCE_DIR "/tests/e2e/fixtures/pressed-figure-board.ppm");
    ASSERT_FALSE(image.Empty());
    const std::optional<CBoardGeometry> board = CBoardGeometry::FindByFrame(image);
    ASSERT_TRUE(board);
    CSudGame game = GameFromPuzzle(PUZZLE);
    for (int nCell : {6, 10}) game.cells[nCell] = 4;
    EXPECT_EQ(std::vector<std::string>{}, BoardMismatches(image, *board, game));

    // Read as another digit, the pressed figure is still told apart.
    game.cells[6] = 1;
    EXPECT_FALSE(BoardMismatches(image, *board, game).empty());
}

}  // namespace
}  // namespace e2e
