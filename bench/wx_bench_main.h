// The start of a benchmark program that paints windows: Google Benchmark's flags first, then wx
// on the display (tests/desktop_gui/run_with_xvfb.sh gives one), the program's set-up, the
// benchmarks, its tear-down and wx's clean-up.
#pragma once

#include <cstdio>
#include <functional>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

inline int RunWxBenchmarks(int argc, char** argv, const std::function<void()>& fnSetUp,
                           const std::function<void()>& fnTearDown) {
    class CBenchApp : public wxApp {
    public:
        bool OnInit() override { return true; }
    };
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new CBenchApp);
    int nWxArgc = 1;
    if (!wxEntryStart(nWxArgc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    fnSetUp();
    benchmark::RunSpecifiedBenchmarks();
    fnTearDown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
