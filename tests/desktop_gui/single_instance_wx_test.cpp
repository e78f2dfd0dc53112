/*
 * Plays both sides of a second program start in one process. A server listens on a socket in a
 * temporary folder, a path is sent to it, and wx's pending events are then run by hand, which
 * separates receiving the path from opening it.
 */
#include <gtest/gtest.h>
#include <wx/app.h>

#include <fstream>
#include <thread>

#include "app/single_instance.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CTempDir;

// The wiring the program uses: wx's CallAfter carries the path from the server's thread to the
// GUI thread, where the document is opened.
TEST(SingleInstanceOnWx, TheReceivedPathIsOpenedOnTheGuiThread) {
    CTempDir temp;
    const std::string strDirectory = temp / "run";
    ASSERT_TRUE(MakePrivateDirectory(strDirectory));
    const std::string strGame = temp / "game.sud";
    std::ofstream(strGame) << "game";

    const auto guiThread = std::this_thread::get_id();
    std::vector<std::string> astrOpened;
    bool bOnGuiThread = true;
    CSingleInstanceServer server(
        [&](const std::string& strPath) {
            // Once false, the flag stays false, so one call on a wrong thread is enough to fail
            // the test.
            bOnGuiThread = bOnGuiThread && std::this_thread::get_id() == guiThread;
            astrOpened.push_back(strPath);
        },
        [](std::function<void()> fnCall) { wxTheApp->CallAfter(std::move(fnCall)); });
    ASSERT_TRUE(server.Start(strDirectory + "/instance.sock"));

    ASSERT_TRUE(SendToRunningInstance(strGame, strDirectory + "/instance.sock"));
    EXPECT_TRUE(astrOpened.empty()) << "opened only when the GUI thread handles its events";
    // No event loop runs in this test, so the queued call waits for this line.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(astrOpened, std::vector<std::string>{strGame});
    EXPECT_TRUE(bOnGuiThread);
}

}  // namespace
