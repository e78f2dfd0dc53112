/*
 * Registers the program with the desktop inside a temporary folder and checks both the returned
 * outcome and the files left on disk. The entry's text is tested first on its own, for quoting and
 * with the external validator. The fixture then points the XDG data variables at the temporary
 * folder, so that RegisterWithDesktop works there and not in the user's real data folder. Several
 * tests call it repeatedly, and the order matters: each call meets the files that the previous one
 * left.
 */
#include "app/desktop_registration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/embedded.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::CScopedEnv;
using test_support::CTempDir;

namespace fs = std::filesystem;

// Returns the whole content, or an empty string when the file cannot be opened, so a missing file
// shows up as a failed comparison.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Searching backwards from position 0 can match only at the start of a line, so a key that merely
// ends in "Exec=" is passed over. Without such a line the result is empty.
std::string ExecLine(const std::string& strEntry) {
    std::istringstream lines(strEntry);
    for (std::string strLine; std::getline(lines, strLine);) {
        if (strLine.rfind("Exec=", 0) == 0) return strLine;
    }
    return {};
}

TEST(DesktopEntry, ExecLineStartsThisProgramWithTheHandoverOption) {
    // A plain path stays unquoted. A space, $, backquote, double quote or percent sign puts it in
    // quotes. Inside them $, ` and \" get two backslashes in the file, one for the quoting and one
    // because a desktop entry's strings escape the backslash itself. A percent sign is doubled,
    // since a single one would begin a field code like %f.
    const struct {
        std::string strExecutable;
        std::string strExec;
    } aCases[] = {
        {"/usr/bin/numora", "Exec=/usr/bin/numora --open-in-running %f"},
        {"/home/a b/numora", "Exec=\"/home/a b/numora\" --open-in-running %f"},
        {"/opt/$x`y\"/numora", "Exec=\"/opt/\\\\$x\\\\`y\\\\\"/numora\" --open-in-running %f"},
        {"/opt/100%/numora", "Exec=\"/opt/100%%/numora\" --open-in-running %f"},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(ExecLine(DesktopEntryFor(c.strExecutable)), c.strExec) << c.strExecutable;
    // Matched as one run of text, so the order of the three types counts as well as their
    // presence.
    EXPECT_NE(DesktopEntryFor("/usr/bin/numora")
                  .find("MimeType=application/x-numora-sudoku;application/x-sudoku-sdk;application/x-sudoku-sdm;"),
              std::string::npos);
}

TEST(DesktopEntry, TheValidatorAcceptsAQuotedExecLine) {
    if (std::system("command -v desktop-file-validate > /dev/null") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    CTempDir temp;
    const std::string strEntry = temp / "io.github.numora.Numora.desktop";
    // The temporary stream closes at the end of this statement, so the validator finds a complete
    // file. The path has both a space and a $ to bring the quoting into play.
    std::ofstream(strEntry) << DesktopEntryFor("/home/a b/$HOME/numora");
    EXPECT_EQ(std::system(("desktop-file-validate '" + strEntry + "'").c_str()), 0);
}

// The folder is declared first because the members after it are built from its path. Members are
// destroyed in reverse order, so the environment objects go before the folder does.
class DesktopRegistrationTest : public ::testing::Test {
protected:
    CTempDir m_temp;
    // Only named, not created: registration has to make the data folder itself.
    CScopedEnv m_dataHome{"XDG_DATA_HOME", m_temp / "data"};
    CScopedEnv m_dataDirs{"XDG_DATA_DIRS", m_temp / "system"};
    // An empty value leaves registration on, whatever the environment of the test run holds.
    CScopedEnv m_switch{"NUMORA_NO_DESKTOP_REGISTRATION", ""};
    const fs::path m_entry =
        fs::path(m_temp / "data") / "applications/io.github.numora.Numora.desktop";
    const fs::path m_mime = fs::path(m_temp / "data") / "mime/packages/io.github.numora.Numora.xml";
    const fs::path m_appIcon =
        fs::path(m_temp / "data") / "icons/hicolor/scalable/apps/io.github.numora.Numora.svg";
    const fs::path m_documentIcon =
        fs::path(m_temp / "data") /
        "icons/hicolor/scalable/mimetypes/application-x-numora-sudoku.svg";
};

TEST_F(DesktopRegistrationTest, WritesTheUserFilesOnceAndThenLeavesThemAlone) {
    ASSERT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::Written);
    EXPECT_EQ(ReadText(m_entry), DesktopEntryFor("/opt/numora/numora"));
    EXPECT_EQ(ReadText(m_mime), resources::g_szMimeXml);
    EXPECT_EQ(ReadText(m_appIcon), resources::g_szAppIconSvg);
    EXPECT_EQ(ReadText(m_documentIcon), resources::g_szDocumentIconSvg);

    // The content would be the same after a rewrite, so only the time stamp can show that the file
    // was left alone.
    const auto written = fs::last_write_time(m_entry);
    EXPECT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::UpToDate);
    EXPECT_EQ(fs::last_write_time(m_entry), written) << "nothing rewritten";

    // A program that moved, or a damaged file, is put right.
    EXPECT_EQ(RegisterWithDesktop("/elsewhere/numora"), ERegistration::Written);
    EXPECT_EQ(ExecLine(ReadText(m_entry)), "Exec=/elsewhere/numora --open-in-running %f");
    // Opening the stream truncates the file, which leaves just these few characters. The entry is
    // still right for this path, so the next call must notice the damage in the MIME file.
    std::ofstream(m_mime) << "<broken";
    EXPECT_EQ(RegisterWithDesktop("/elsewhere/numora"), ERegistration::Written);
    EXPECT_EQ(ReadText(m_mime), resources::g_szMimeXml);
}

TEST_F(DesktopRegistrationTest, TheMimeDatabaseLearnsTheSudFiles) {
    ASSERT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::Written);
    if (!fs::exists(fs::path(m_temp / "data") / "mime/globs2"))
        GTEST_SKIP() << "update-mime-database is not installed";
    // Lines in globs2 begin with a weight, as in 50:type:*.sud, so the search is for the part
    // after it.
    const std::string strGlobs = ReadText(fs::path(m_temp / "data") / "mime/globs2");
    for (const char* szGlob : {"application/x-numora-sudoku:*.sud", "application/x-sudoku-sdk:*.sdk",
                               "application/x-sudoku-sdm:*.sdm"})
        EXPECT_NE(strGlobs.find(szGlob), std::string::npos) << szGlob;
}

TEST_F(DesktopRegistrationTest, AnInstalledCopyOrTheSwitchMeansNothingIsWritten) {
    {
        // Hides the fixture's empty value for this block only; the call after the block must get
        // past the switch to return Installed.
        CScopedEnv off("NUMORA_NO_DESKTOP_REGISTRATION", "1");
        EXPECT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::Skipped);
    }
    fs::create_directories(fs::path(m_temp / "system") / "applications");
    // An entry of the same name in a system folder is enough to count as installed, even with
    // content that is no valid entry.
    std::ofstream(fs::path(m_temp / "system") / "applications/io.github.numora.Numora.desktop")
        << "x";
    EXPECT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::Installed);
    EXPECT_FALSE(fs::exists(m_temp / "data"));
}

TEST_F(DesktopRegistrationTest, AFolderThatCannotBeWrittenIsAFailureNotACrash) {
    // A file where the applications folder should be.
    fs::create_directories(m_temp / "data");
    // A file in the way blocks the folder even for root, whom permission bits would not stop.
    std::ofstream(m_temp / "data/applications") << "x";
    EXPECT_EQ(RegisterWithDesktop("/opt/numora/numora"), ERegistration::Failed);
}

}  // namespace
