// The main window under a real window manager (openbox, run_with_openbox.sh), as a desktop user
// meets it: the place and size it had when it closed come back at the next start, and GTK has
// nothing to complain of while the window opens, changes size and closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

const char* const CONFIG = "config/numora/numora.conf";

// GTK's complaints in what the program wrote, one per line.
std::string GtkComplaints(const std::string& strOutput) {
    std::istringstream in(strOutput);
    std::string strFound;
    for (std::string strLine; std::getline(in, strLine);)
        if (strLine.find("Gtk-CRITICAL") != std::string::npos ||
            strLine.find("Gtk-WARNING") != std::string::npos)
            strFound += strLine + "\n";
    return strFound;
}

// Until the window manager has put the frame around the window and the window is still.
std::optional<CTopWindow> FramedMainWindow(CSession& session) {
    std::optional<CTopWindow> window;
    CSession::WaitUntil(
        [&] {
            window = session.MainWindow();
            return window && window->frame.top < window->box.top;
        },
        10000);
    session.WaitMainStill();
    return session.MainWindow();
}

}  // namespace

TEST(EndToEndWindowManager, PlaceAndSizeComeBackAtTheNextStart) {
    CSession session;
    ASSERT_TRUE(session.Start());
    std::optional<CTopWindow> window = FramedMainWindow(session);
    ASSERT_TRUE(window);
    ASSERT_LT(window->frame.top, window->box.top) << "no frame: is openbox running?";
    // Moved and sized by the user, through the window manager.
    const std::string strId = std::to_string(window->nId);
    ASSERT_TRUE(Xdotool({"windowsize", strId, "900", "700"}));
    ASSERT_TRUE(Xdotool({"windowmove", strId, "200", "150"}));
    ASSERT_TRUE(CSession::WaitUntil(
        [&] {
            window = session.MainWindow();
            return window && window->box.Width() == 900 && window->frame.left == 200;
        },
        5000))
        << (window ? window->frame.Text() : std::string("no window"));
    const CBox before = window->frame;
    session.WaitMainStill();
    ASSERT_TRUE(ExitThroughTheMenu(session));
    const std::string strConfig = ReadFileBytes(session.Path(CONFIG));
    EXPECT_NE(std::string::npos, strConfig.find("X=200")) << strConfig;
    EXPECT_NE(std::string::npos, strConfig.find("Y=150")) << strConfig;

    ASSERT_TRUE(session.Start());
    window = FramedMainWindow(session);
    ASSERT_TRUE(window);
    session.ShotMain("second-start");
    // The frame stands where it stood, give or take the decorations' size.
    const int nSide = window->box.left - window->frame.left;
    const int nTop = window->box.top - window->frame.top;
    EXPECT_LE(std::abs(window->frame.left - before.left), nSide) << window->frame.Text();
    EXPECT_LE(std::abs(window->frame.top - before.top), nTop) << window->frame.Text();
    EXPECT_LE(std::abs(window->box.Width() - 900), 2 * nSide) << window->box.Text() << strConfig;
    EXPECT_LE(std::abs(window->box.Height() - 700), nTop + nSide) << window->box.Text() << strConfig;
    ASSERT_TRUE(ExitThroughTheMenu(session));
}

TEST(EndToEndWindowManager, GtkSaysNothingAtStartResizeAndExit) {
    CSession session;
    ASSERT_TRUE(session.Start());
    std::optional<CTopWindow> window = FramedMainWindow(session);
    ASSERT_TRUE(window);
    EXPECT_EQ("", GtkComplaints(session.ProgramOutput())) << "at start";
    const std::string strId = std::to_string(window->nId);
    for (const auto& [nWidth, nHeight] : {std::pair{400, 300}, std::pair{800, 630}}) {
        ASSERT_TRUE(Xdotool({"windowsize", strId, std::to_string(nWidth), std::to_string(nHeight)}));
        ASSERT_TRUE(CSession::WaitUntil(
            [&] {
                window = session.MainWindow();
                return window && window->box.Width() == nWidth;
            },
            5000));
        session.WaitMainStill();
        EXPECT_EQ("", GtkComplaints(session.ProgramOutput())) << "at " << nWidth << " x " << nHeight;
    }
    ASSERT_TRUE(ExitThroughTheMenu(session));
    EXPECT_EQ("", GtkComplaints(session.ProgramOutput())) << "at exit";
}
