/*
 * Turns a board written as text into a game the running program shows, then presses Hint on it and
 * reads the pixels back. BoardOf parses the text, and OpenHintBoard puts the result into the
 * document that the harness shares among tests. PressHint and GrabCanvas act on whatever game is
 * open, so they come after it.
 */
#include "hint_boards.h"

#include <gdk/gdk.h>

#include <wx/utils.h>

#include <sstream>

#include "app/wx_doc_sudoku.h"
#include "document/doc_sudoku.h"
#include "document/move.h"
#include "harness.h"
#include "view/commands/command_ids.h"
#include "view/commands/extra_command_ids.h"
#include "view/view_sudoku.h"
#include "view_support.h"

using namespace harness;

namespace hint_boards {

// In this board r3c9 and r4c1 both hold 45, and column 5 has room for 5 only at r3c5 or r4c5.
// Either place makes one of the two a 4, so r4c9, which sees both, loses its 4.
const char* const W_WING_BOARD =
    "=8 =5 79 26 46 24 79 =3 =1 46 169 12469 15 =7 =3 2489 469 458 37 136 12467 =8 15 =9 247 467 45 45 =2 =3 =7 "
    "59 458 =6 =1 489 =9 =7 468 =3 46 =1 48 =5 =2 456 168 1468 569 =2 458 4789 479 =3 =1 89 89 =4 =3 =7 =5 =2 =6 "
    "=2 =4 =5 19 19 =6 =3 =8 =7 37 36 67 25 =8 25 =1 49 49";
const char* const ALS_XY_WING_BOARD =
    "789 289 =6 =4 278 =1 =5 =3 279 =3 248 478 =5 2678 =9 2468 467 =1 145789 124589 14789 268 =3 268 2468 4679 "
    "24679 =2 49 =5 168 1689 68 =7 149 =3 189 =3 189 =7 =4 =5 16 =2 69 =6 =7 149 12 129 =3 14 =5 =8 145 =6 134 =9 "
    "12 =7 1234 =8 245 14789 1489 134789 1268 =5 268 12346 1467 2467 1578 158 =2 =3 168 =4 =9 167 567";
// The ALS-XY-Wing position further on, with more figures: r3c8 is 479 here and 4679 there.
const char* const CELL_FORCING_CHAIN_BOARD =
    "789 289 =6 =4 278 =1 =5 =3 279 =3 248 478 =5 278 =9 2468 467 =1 145789 124589 14789 68 =3 268 248 479 2479 "
    "=2 49 =5 18 168 68 =7 49 =3 189 =3 189 =7 =4 =5 16 =2 69 =6 =7 14 =2 =9 =3 14 =5 =8 145 =6 =3 =9 12 =7 24 =8 "
    "245 14789 1489 789 168 =5 268 =3 167 2467 1578 158 =2 =3 168 =4 =9 167 567";

test_support::CHintBoard BoardOf(const char* szCells) {
    test_support::CHintBoard board;
    std::istringstream cells(szCells);
    std::string strCell;
    for (int nCell = 0; nCell < 81 && cells >> strCell; ++nCell) {
        if (strCell[0] == '=') {
            board.anGivens[nCell] = board.anCells[nCell] = strCell[1] - '0';
            continue;
        }
        // Bits 1 to 9 set means all digits off; each listed digit then clears its bit. "79" leaves
        // 0x17E: 1 to 6 and 8 off.
        board.anDisabled[nCell] = 0x3FE;
        for (char ch : strCell) board.anDisabled[nCell] &= ~(1u << (ch - '0'));
    }
    return board;
}

void OpenHintBoard(const test_support::CHintBoard& board) {
    std::string strGivens;
    for (int n : board.anGivens) strGivens += static_cast<char>('0' + n);
    view_support::OpenPuzzle(strGivens);
    CBoard& game = Doc().m_board;
    for (int nCell = 0; nCell < 81; ++nCell) {
        // Written straight into the board, not played as moves, so the views hear of it only
        // through the update below.
        game.m_aCells[nCell] = board.anCells[nCell];
        for (int d = 1; d <= 9; ++d) game.m_abEnabled[nCell][d] = !((board.anDisabled[nCell] >> d) & 1);
    }
    Doc().UpdateAllViews(HINT_CELLS_CHANGED);
}

// The first press shows the pattern, the second the conclusion, the third takes the step. A search
// still running after 20 seconds is not reported here.
void PressHint() {
    SendCommand(ID_GAME_HINT);
    PumpUntil([] { return !View().IsSearching(); }, 20000);
}

wxImage GrabCanvas() {
    wxWindow* pCanvas = View().GetCanvas();
    // GTK paints on its frame clock, not at Update(): a few rounds of its loop with time between.
    pCanvas->Refresh();
    for (int i = 0; i < 20; ++i) {
        Pump();
        wxMilliSleep(15);
    }
    // Waits until the X server has handled the drawing requests sent so far.
    gdk_display_sync(gdk_display_get_default());
    const wxSize size = pCanvas->GetClientSize();
    const wxPoint ptScreen = pCanvas->ClientToScreen(wxPoint(0, 0));
    // Read back from the X server, as the screen shows it.
    GdkPixbuf* pPixbuf =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), ptScreen.x, ptScreen.y, size.x, size.y);
    // Already the canvas's size, so a failed grab still gives an image whose pixels can be read at
    // canvas coordinates.
    wxImage image(size.x, size.y);
    if (!pPixbuf) return image;
    const int nChannels = gdk_pixbuf_get_n_channels(pPixbuf);
    // Rows can be padded, so the step from one to the next is not always width times channels.
    const int nStride = gdk_pixbuf_get_rowstride(pPixbuf);
    const guchar* pPixels = gdk_pixbuf_get_pixels(pPixbuf);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const guchar* p = pPixels + y * nStride + x * nChannels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pPixbuf);
    return image;
}

}  // namespace hint_boards
