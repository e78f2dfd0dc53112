// The three colour schemes, each with the eye catcher on and digit 5 highlighted from the palette:
// screenshots kept, and the colours of the background, the separators, the frame, the palette,
// the givens and the cell windows checked.
#include <gtest/gtest.h>

#include "tests/e2e/colours.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

TEST(EndToEnd, ColourSchemesWithEyeCatcher) {
    CSession session;
    // The puzzle with a few of the player's figures, a 5 among them at (2, 6).
    CSudGame game = GameFromPuzzle(PUZZLE);
    const CGrid solution = GridFromText(SOLUTION);
    for (int nCell : {2, 3, 10, 24}) game.cells[nCell] = solution[nCell];
    ASSERT_EQ(5, game.cells[24]);
    ASSERT_TRUE(WriteFileBytes(session.Path("game.sud"), SudBytes(game)));
    ASSERT_TRUE(session.Start({session.Path("game.sud")}));
    std::optional<CBoardGeometry> board = session.FindBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(session.MoveAway(*board));
    // The player's figures stay in their cell windows; only the givens' windows fly away.
    CGrid givens = GridFromText(PUZZLE);
    EXPECT_TRUE(CSession::WaitUntil(
        [&] {
            CImage shown = session.GrabMain();
            for (int nCell = 0; nCell < 81; ++nCell)
                if (givens[nCell] && !ShowsGiven(shown, board->CellRect(nCell / 9, nCell % 9)))
                    return false;
            return true;
        },
        15000));
    const int g = board->Gap();

    const struct {
        int nScheme;
        const char* szName;
        std::vector<std::string> astrKeys;  // in the View menu, from its first item
    } aSchemes[] = {
        // Down from the top: the menu may have items after "Eye Catcher".
        {0, "blue", {"Down", "Down", "Down", "Down", "Right", "Return"}},
        {1, "pink", {"Down", "Down", "Down", "Down", "Right", "Down", "Return"}},
        {2, "3x3w", {"Down", "Down", "Down", "Down", "Right", "Down", "Down", "Return"}},
    };
    for (const auto& scheme : aSchemes) {
        SCOPED_TRACE(scheme.szName);
        const CSchemeColours& colours = g_aSchemes[scheme.nScheme];
        ASSERT_TRUE(session.MoveAway(*board));
        ASSERT_TRUE(session.Menu('v', scheme.astrKeys));
        CBox palette5 = board->PaletteRect(5);
        ASSERT_TRUE(session.MoveTo(palette5.CentreX() + 1, palette5.CentreY()));
        ASSERT_TRUE(session.MoveTo(palette5.CentreX(), palette5.CentreY()));
        ASSERT_TRUE(session.WaitMainStill());
        CImage image = session.GrabMain();
        session.Shot(std::string("scheme-") + scheme.szName + "-digit-5", image);

        // Background beside the board; a separator between the first two boxes, crossing the
        // gap under row 0.
        CBox first = board->CellRect(0, 0);
        EXPECT_EQ(colours.background, image.At(first.left - 3 * g, first.top - 3 * g));
        int nGapY = first.bottom + g / 2;
        EXPECT_EQ(colours.separator, image.At(board->SeparatorX(1), nGapY));
        // The corner box is tinted in "3x3w" only; a frame surrounds the board there only.
        EXPECT_EQ(scheme.nScheme == 2 ? g_clrTintedBox : colours.background,
                  image.At(first.left + 3, nGapY));
        CBox frame = board->Frame();
        const CColor black{0, 0, 0};
        EXPECT_EQ(scheme.nScheme == 2 ? black : colours.background,
                  image.At(frame.left, frame.CentreY()));

        // The palette: 5 in the highlight colour, 4 in the figure colour.
        EXPECT_GE(image.CountNear(palette5, colours.highlight, 40), 20);
        EXPECT_GE(image.CountNear(board->PaletteRect(4), colours.figure, 40), 20);
        EXPECT_EQ(0, image.CountNear(board->PaletteRect(4), colours.highlight, 40));
        // Given 5 at (0, 0): highlighted on light yellow; given 3 at (0, 1): plain figure.
        CBox given5 = board->CellRect(0, 0), given3 = board->CellRect(0, 1);
        EXPECT_GE(image.CountNear(given5, colours.highlight, 40), 20);
        EXPECT_GE(image.CountNear(given5, g_clrLightYellow, 0), 20);
        EXPECT_GE(image.CountNear(given3, colours.figure, 40), 20);
        EXPECT_EQ(0, image.CountNear(given3, g_clrLightYellow, 0));
        // The player's 5 at (2, 6): the hover colour on light yellow; the player's 4 at (0, 2):
        // the cell's figure colour on its tile.
        CBox figure5 = board->CellRect(2, 6), figure4 = board->CellRect(0, 2);
        EXPECT_GE(image.CountNear(figure5, colours.cellHover, 40), 20);
        EXPECT_GE(image.CountNear(figure5, g_clrLightYellow, 0), 20);
        EXPECT_GE(image.CountNear(figure4, colours.cellFigure, 40), 20);
        EXPECT_GE(image.CountNear(figure4, colours.cellInner, 0), 20);
        // An empty cell (candidates hidden): its tile only.
        CBox empty = board->CellRect(0, 6).Inflate(-2);
        EXPECT_GE(image.CountNear(empty, colours.cellBack, 0) +
                      image.CountNear(empty, colours.cellInner, 0),
                  empty.Width() * empty.Height() * 9 / 10);
    }
}
