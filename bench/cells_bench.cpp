// Painting the cell windows into a memory bitmap: one cell (candidates, figure) and the whole
// board of 81. Runs on an X display: bench/run_cells_bench.sh gives it a private Xvfb.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <cstdio>
#include <vector>

#include "cells/shield_fonts.h"
#include "cells/shield_globals.h"
#include "cells/shield_owner.h"
#include "cells/wnd_shield.h"
#include "bench/wx_bench_main.h"

namespace {

class CQuietOwner : public CShieldOwner {
public:
    void OnCellHover(int, int) override {}
    void OnCellPress(int, bool, bool) override {}
    void OnCellDigit(int, int) override {}
    void OnCellCandidate(int, int, bool) override {}
    void OnCellReserved(int, int) override {}
    void OnCellRemove(int) override {}
    void OnCellMouseMove(int) override {}
};

// A fixed position of a game in progress: 30 figures, the other cells showing candidates (some
// switched off), a few colour marks, one hovered digit.
const char* const BOARD =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

CQuietOwner g_owner;
wxFrame* g_pFrame = nullptr;
std::vector<CWndShield*> g_apCells;
constexpr int CELL = 50;

void BuildBoard() {
    g_pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(700, 640));
    auto* pCanvas = new wxWindow(g_pFrame, wxID_ANY);
    for (int i = 0; i < 81; ++i) {
        auto* pCell = new CWndShield;
        const int nRow = i / 9, nCol = i % 9;
        pCell->Create(pCanvas, &g_owner, CellId(nRow, nCol),
                      wxRect(nCol * (CELL + 6), nRow * (CELL + 6), CELL, CELL));
        pCell->m_nDigit = BOARD[i] - '0';
        for (int d = 1; d <= 9; ++d) {
            pCell->m_abCandPossible[d] = (i + d) % 3 != 0;
            pCell->m_abCandEnabled[d] = (i * d) % 7 != 0;
        }
        pCell->m_nColor = i % 11 == 0 ? 3 : 0;
        pCell->m_bPressed = i % 13 == 0;
        pCell->m_nHover = 5;
        pCell->m_bHoverBack = nRow == 4;
        pCell->LayoutCandidates();
        g_apCells.push_back(pCell);
    }
    g_pFrame->Show();
}

void PaintOne(benchmark::State& state, CWndShield& cell) {
    wxBitmap bitmap(CELL, CELL, 24);
    wxMemoryDC dc(bitmap);
    cell.Paint(dc);  // the fonts are made once, before timing
    for (auto _ : state) {
        cell.Paint(dc);
        benchmark::ClobberMemory();
    }
}

void BM_PaintCellCandidates(benchmark::State& state) {
    CWndShield& cell = *g_apCells[2];  // empty, candidates shown
    PaintOne(state, cell);
}
BENCHMARK(BM_PaintCellCandidates)->Unit(benchmark::kMicrosecond);

void BM_PaintCellFigure(benchmark::State& state) {
    PaintOne(state, *g_apCells[0]);
}
BENCHMARK(BM_PaintCellFigure)->Unit(benchmark::kMicrosecond);

void BM_PaintBoard(benchmark::State& state) {
    wxBitmap bitmap(9 * (CELL + 6), 9 * (CELL + 6), 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        for (CWndShield* pCell : g_apCells) {
            const wxPoint pt = pCell->GetPosition();
            dc.SetDeviceOrigin(pt.x, pt.y);
            pCell->Paint(dc);
        }
        dc.SetDeviceOrigin(0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMillisecond);

// The same board with every digit going through the text renderer, for comparison.
void BM_PaintBoardTextRenderer(benchmark::State& state) {
    CandidateFont().UseGlyphs(false);
    DigitFont().UseGlyphs(false);
    BM_PaintBoard(state);
    CandidateFont().UseGlyphs(true);
    DigitFont().UseGlyphs(true);
}
BENCHMARK(BM_PaintBoardTextRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWxBenchmarks(
        argc, argv,
        [] {
            g_bShowCandidates = true;
            g_nColorScheme = 2;
            BuildBoard();
        },
        [] { g_pFrame->Destroy(); });
}
