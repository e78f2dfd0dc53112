// Printing: the print preview opens from the File menu and shows a page; --print-to-pdf writes
// the printed page, whose image shows the givens, the light-yellow empty squares and the two
// text lines where the page layout puts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/colours.h"
#include "tests/e2e/puzzles.h"
#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

bool Ink(const CColor& c) {
    return c.r < 160 && c.g < 160 && c.b < 200;
}

}  // namespace

TEST(EndToEnd, PrintPreviewAndPdf) {
    CSession session;
    const std::string strGame = session.Path("game.sud");
    ASSERT_TRUE(WriteFileBytes(strGame, SudBytes(GameFromPuzzle(PUZZLE))));
    ASSERT_TRUE(session.Start({strGame}));
    const CBox main = session.MainWindow()->box;
    ASSERT_TRUE(session.MoveTo(main.CentreX(), main.CentreY()));

    ASSERT_TRUE(session.Menu('f', {"v"}));  // File, Print Preview
    std::optional<CTopWindow> preview;
    ASSERT_TRUE(CSession::WaitUntil(
        [&] {
            for (const CTopWindow& window : session.Windows())
                if (!window.bOverrideRedirect &&
                    window.strTitle.find("Preview") != std::string::npos)
                    preview = window;
            return preview.has_value();
        },
        10000))
        << "no print preview window";
    session.WaitStill(preview->box, 500);
    CImage shown = session.Grab(preview->box);
    session.Shot("preview", shown);
    const CBox all{0, 0, shown.Width(), shown.Height()};
    EXPECT_GT(shown.CountNear(all, {255, 255, 255}, 0), all.Width() * all.Height() / 10)
        << "no white page in the preview";
    EXPECT_GT(shown.CountNear(all, g_clrLightYellow, 0), 81) << "no empty squares on the page";
    // The page is scaled down, yet every empty square keeps its outline: above the top row of a
    // light-yellow square lies a plainly dark pixel, not the page's white or a faint trace.
    int nEdges = 0, nOutlined = 0;
    for (int y = 1; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            if (!shown.At(x, y).Near(g_clrLightYellow, 8) ||
                shown.At(x, y - 1).Near(g_clrLightYellow, 8))
                continue;
            ++nEdges;
            // A line between two pixels darkens both, one of them plainly.
            int nDarkest = 765;
            for (int yy = std::max(0, y - 2); yy < y; ++yy) {
                const CColor above = shown.At(x, yy);
                nDarkest = std::min(nDarkest, above.r + above.g + above.b);
            }
            if (nDarkest < 500) ++nOutlined;
        }
    EXPECT_GT(nEdges, 81 * 5) << "no square edges found";
    EXPECT_GT(nOutlined, nEdges * 9 / 10) << "the preview lost the squares' outlines";
    session.Program().Stop();

    const std::string strPdf = session.Path("page.pdf");
    CToolResult printed = session.RunProgram({"--print-to-pdf", strGame, strPdf});
    ASSERT_EQ(0, printed.nExitCode) << printed.strOutput;
    ASSERT_EQ("%PDF", ReadFileBytes(strPdf).substr(0, 4));
    CToolResult converted =
        RunTool({"pdftoppm", "-r", "100", "-singlefile", strPdf, session.Path("page")});
    ASSERT_EQ(0, converted.nExitCode) << converted.strOutput;
    CImage page = CImage::LoadPpm(session.Path("page.ppm"));
    ASSERT_FALSE(page.Empty());
    session.Shot("pdf-page", page);

    // The page layout in device pixels, here the image's: s = trunc(0.7 w) / 9, c = s / 10.
    const int w = page.Width(), hp = page.Height();
    const int s = static_cast<int>(0.7 * w) / 9, c = s / 10;
    auto square = [&](int nRow, int nCol) {
        int nLeft = nCol * (s + c) + nCol / 3 * 3 * c + 4 * c;
        int nTop = nRow * (s + c) + nRow / 3 * 3 * c + 4 * c;
        return CBox{nLeft, nTop, nLeft + s, nTop + s};
    };
    const CGrid givens = GridFromText(PUZZLE);
    for (int nCell = 0; nCell < 81; ++nCell) {
        CBox inner = square(nCell / 9, nCell % 9).Inflate(-s / 6);
        int nYellow = page.CountNear(inner, g_clrLightYellow, 0);
        int nInk = page.Count(inner, Ink);
        if (givens[nCell]) {
            EXPECT_EQ(0, nYellow) << "given square " << nCell;
            EXPECT_GE(nInk, 10) << "given square " << nCell;
        } else {
            EXPECT_GE(nYellow, inner.Width() * inner.Height() * 9 / 10) << "empty square " << nCell;
            EXPECT_EQ(0, nInk) << "empty square " << nCell;
        }
    }
    // The site's host name under the board and "the sudoku numora" one cell above the page's
    // bottom; nothing between them.
    const int nBoardBottom = square(8, 8).bottom;
    EXPECT_GE(page.Count({4 * c, nBoardBottom, 4 * c + 4 * s, nBoardBottom + s / 3}, Ink), 20)
        << "no host name under the board";
    EXPECT_GE(page.Count({4 * c, hp - s, 4 * c + 4 * s, hp - s + s / 3}, Ink), 20)
        << "no program name near the bottom";
    EXPECT_EQ(0, page.Count({0, nBoardBottom + s / 2, w, hp - s - s / 4}, Ink))
        << "ink between the text lines";
    EXPECT_EQ(0, page.Count({0, 0, w, 2 * c}, Ink)) << "ink above the board";
}
