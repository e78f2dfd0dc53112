// The main window from one run to the next, as a user meets it: the first start at 800 x 630,
// later starts at the size, place and maximized state the window had when it last closed; and
// no GL driver loaded into the program unless the user asks for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/session.h"
#include "tests/e2e/sud_bytes.h"

using namespace e2e;

namespace {

const char* const CONFIG = "config/numora/numora.conf";

// The GL libraries mapped into a process.
std::vector<std::string> MappedGlLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> astrFound;
    std::string strLine;
    while (std::getline(maps, strLine)) {
        const std::string strPath = strLine.substr(std::min(strLine.find('/'), strLine.size()));
        const std::string strName = strPath.substr(strPath.rfind('/') + 1);
        for (const char* szGl : {"libGL.", "libGLX", "libEGL", "_dri.so", "libgallium", "libLLVM"})
            if (strName.find(szGl) != std::string::npos &&
                std::find(astrFound.begin(), astrFound.end(), strName) == astrFound.end())
                astrFound.push_back(strName);
    }
    return astrFound;
}

}  // namespace

TEST(EndToEndWindow, SizePlaceAndMaximizedStateComeBackAtTheNextStart) {
    CSession session;
    ASSERT_TRUE(session.Start());
    std::optional<CTopWindow> window = session.MainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(800, window->box.Width());
    EXPECT_EQ(630, window->box.Height());

    // Enlarged and moved by the user; there is no window manager, so the window is moved and
    // sized as a manager would.
    const std::string strId = std::to_string(window->nId);
    ASSERT_TRUE(Xdotool({"windowsize", strId, "1000", "760"}));
    ASSERT_TRUE(Xdotool({"windowmove", strId, "40", "30"}));
    ASSERT_TRUE(CSession::WaitUntil(
        [&] {
            window = session.MainWindow();
            return window && window->box.Width() == 1000 && window->box.left == 40;
        },
        5000));
    session.WaitMainStill();
    ASSERT_TRUE(ExitThroughTheMenu(session));
    const std::string strConfig = ReadFileBytes(session.Path(CONFIG));
    EXPECT_NE(std::string::npos, strConfig.find("[Window]")) << strConfig;

    ASSERT_TRUE(session.Start());
    window = session.MainWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ("{40, 30, 1040, 790}", window->box.Text());
    EXPECT_TRUE(session.WindowStates(*window).empty());
    session.ShotMain("second-start");
    ASSERT_TRUE(ExitThroughTheMenu(session));

    // Maximized when it closed: it asks for it again. A place on no screen is left alone.
    std::string strMaximized = ReadFileBytes(session.Path(CONFIG));
    for (const auto& [strFrom, strTo] :
         {std::pair<std::string, std::string>{"Maximized=0", "Maximized=1"}, {"X=40", "X=9000"}}) {
        const size_t nAt = strMaximized.find(strFrom);
        ASSERT_NE(std::string::npos, nAt) << strMaximized;
        strMaximized.replace(nAt, strFrom.size(), strTo);
    }
    ASSERT_TRUE(WriteFileBytes(session.Path(CONFIG), strMaximized));
    ASSERT_TRUE(session.Start());
    window = session.MainWindow();
    ASSERT_TRUE(window);
    const std::vector<std::string> astrStates = session.WindowStates(*window);
    for (const char* szState : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
        EXPECT_NE(astrStates.end(), std::find(astrStates.begin(), astrStates.end(), szState))
            << szState;
    EXPECT_LT(window->box.left, 1280) << "placed off the screen";
}

// GTK would load the GL driver at start only to look at the display's GL visuals.
TEST(EndToEndWindow, NoGlDriverUnlessTheUserAsksForIt) {
    {
        CSession session;
        session.UnsetEnvironment("GDK_GL");
        ASSERT_TRUE(session.Start());
        const std::vector<std::string> astrGl = MappedGlLibraries(session.Program().Pid());
        EXPECT_TRUE(astrGl.empty()) << "mapped: " << ::testing::PrintToString(astrGl);
    }
    // Where the machine has a GL driver at all, the user's own choice still loads it.
    if (!std::ifstream("/usr/lib/x86_64-linux-gnu/libGL.so.1")) return;
    CSession session;
    session.SetEnvironment("GDK_GL", "always");
    ASSERT_TRUE(session.Start());
    EXPECT_FALSE(MappedGlLibraries(session.Program().Pid()).empty());
}
