// Saves that fail at every step of the file layer, and loads of every truncation of a valid file.
// Whatever goes wrong, the file on disk and the game in memory must not lose anything.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/doc_sudoku.h"
#include "platform/fakes/failing_files.h"
#include "platform/fakes/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/reliability/doc_snapshot.h"
#include "tests/reliability/sud_samples.h"

namespace {

using test_support::CTempDir;

using platform::fakes::CFailingFiles;
using Op = CFailingFiles::Op;

std::vector<uint8_t> ReadBytes(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& strPath, const std::vector<uint8_t>& bytes) {
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A loaded game with a move played since: modified, named after its file.
class FileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldBytes = ValidSudSamples()[2].bytes;
        WriteBytes(m_strGame, m_oldBytes);
        ASSERT_EQ(m_doc.LoadFile(m_strGame, m_strError), CDocSuDoKu::LoadResult::Loaded);
        m_doc.SetCandidate(0, 2, 1, true);
        m_doc.SetDigit(0, 2, 1);
        ASSERT_TRUE(m_doc.IsModified());
        ASSERT_NE(m_doc.StoreBytes(), m_oldBytes) << "the save must have something new to lose";
    }

    platform::fakes::CFakePlatform m_fakes;
    CTempDir m_temp;
    const std::string m_strGame = m_temp / "game.sud";
    std::vector<uint8_t> m_oldBytes;
    CDocSuDoKu m_doc;
    std::string m_strError;
};

// Every create, write, flush, close and rename a save makes is made to fail in turn: the first
// call, then the second, and so on until a save runs without meeting the fault. Writes also fail
// after part of their bytes went out, as on a full disk.
TEST_F(FileFaultTest, ASaveThatFailsAnywhereKeepsTheOldFileAndTheModifiedGame) {
    const CDocSnapshot before = CDocSnapshot::Of(m_doc);
    const size_t nSize = m_doc.StoreBytes().size();
    const struct {
        Op op;
        size_t nPartialBytes;
    } aFaults[] = {{Op::Create, 0}, {Op::Write, 0}, {Op::Write, 1}, {Op::Write, nSize / 2},
                   {Op::Write, nSize - 1}, {Op::Write, nSize}, {Op::Flush, 0}, {Op::Close, 0},
                   {Op::Rename, 0}};
    int nInjected = 0;
    for (const auto& fault : aFaults) {
        for (int nSucceedFirst = 0;; ++nSucceedFirst) {
            SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(fault.op) << ", partial "
                                            << fault.nPartialBytes << ", call " << nSucceedFirst + 1);
            m_fakes.messageBox.shown.clear();
            bool bSaved;
            int nFailures;
            {
                CFailingFiles files;
                files.failOp = fault.op;
                files.nSucceedFirst = nSucceedFirst;
                files.nPartialBytes = fault.nPartialBytes;
                bSaved = m_doc.OnSaveDocument(m_strGame);
                nFailures = files.nFailures;
            }
            if (nFailures == 0) {
                // The save never reached this call: no more calls of this kind to fail. Put the
                // old file back for the next fault.
                EXPECT_TRUE(bSaved);
                EXPECT_GT(nSucceedFirst, 0) << "the save makes this call at least once";
                WriteBytes(m_strGame, m_oldBytes);
                m_doc.SetModifiedFlag(true);
                break;
            }
            ++nInjected;
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(ReadBytes(m_strGame), m_oldBytes) << "the old file is byte for byte intact";
            EXPECT_EQ(NamesIn(m_temp.Path()), std::vector<std::string>{"game.sud"})
                << "no temporary file is left behind";
            EXPECT_TRUE(CDocSnapshot::Of(m_doc) == before) << "the game is still modified, unchanged";
            EXPECT_EQ(m_fakes.messageBox.Texts(),
                      std::vector<std::string>{"Could not save the file " + m_strGame +
                                               ":\nNo space left on device.\nThe file on disk is unchanged."});
        }
    }
    EXPECT_GE(nInjected, 9);
    std::printf("[ figures  ] faults injected into saves: %d\n", nInjected);
}

TEST_F(FileFaultTest, AFailedSaveToANewNameLeavesNoFile) {
    const std::string strNew = m_temp / "new.sud";
    for (Op op : {Op::Create, Op::Write, Op::Flush, Op::Close, Op::Rename}) {
        CFailingFiles files;
        files.failOp = op;
        files.nPartialBytes = 100;
        EXPECT_FALSE(m_doc.SaveFile(strNew, m_strError));
        EXPECT_FALSE(std::filesystem::exists(strNew)) << static_cast<int>(op);
        EXPECT_EQ(m_doc.GetPathName(), m_strGame) << "the game keeps its old name";
        EXPECT_TRUE(m_doc.IsModified());
    }
    EXPECT_EQ(NamesIn(m_temp.Path()), std::vector<std::string>{"game.sud"});
}

// A full disk for real: a character device like /dev/full (made in the test's own folder, since
// replacing the real one would break the machine). The save must fail and say so, and the device
// must still be a device afterwards.
TEST_F(FileFaultTest, ASaveOntoAFullDeviceFailsAndLeavesTheDevice) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    const std::string strDevice = m_temp / "full";
    ASSERT_EQ(mknod(strDevice.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const std::string strLink = m_temp / "link.sud";
    ASSERT_EQ(symlink(strDevice.c_str(), strLink.c_str()), 0);
    for (const std::string& strPath : {strDevice, strLink}) {
        m_fakes.messageBox.shown.clear();
        EXPECT_FALSE(m_doc.OnSaveDocument(strPath)) << strPath;
        struct stat status{};
        ASSERT_EQ(stat(strDevice.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced by a file";
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_doc.GetPathName(), m_strGame);
        ASSERT_EQ(m_fakes.messageBox.shown.size(), 1u);
        EXPECT_EQ(m_fakes.messageBox.shown[0].strText.rfind("Could not save the file " + strPath, 0), 0u)
            << m_fakes.messageBox.shown[0].strText;
    }
    EXPECT_EQ(NamesIn(m_temp.Path()), (std::vector<std::string>{"full", "game.sud", "link.sud"}));
}

TEST_F(FileFaultTest, AFailedReadShowsWhyAndKeepsTheGame) {
    const CDocSnapshot before = CDocSnapshot::Of(m_doc);
    {
        CFailingFiles files;
        files.failOp = Op::Read;
        files.strFailure = "Input/output error";
        EXPECT_FALSE(m_doc.OnOpenDocument(m_strGame));
    }
    EXPECT_TRUE(CDocSnapshot::Of(m_doc) == before);
    EXPECT_EQ(m_fakes.messageBox.Texts(),
              std::vector<std::string>{"Could not open the file " + m_strGame + ":\nInput/output error."});
}

// Every prefix of a valid file of every level, the empty one included, read through Open: each is
// refused with "Unexpected file format." and changes nothing.
TEST(Truncation, EveryShortenedFileIsRefusedAndChangesNothing) {
    platform::fakes::CFakePlatform fakes;
    CTempDir temp;
    const std::string strPath = temp / "cut.sud";
    size_t nTried = 0;
    for (const CSudSample& sample : ValidSudSamples()) {
        SCOPED_TRACE(sample.strName);
        WriteBytes(strPath, sample.bytes);
        {
            CDocSuDoKu whole;
            ASSERT_TRUE(whole.OnOpenDocument(strPath)) << "the whole file loads";
        }
        CDocSuDoKu doc;
        std::string strError;
        ASSERT_EQ(doc.LoadFile(strPath, strError), CDocSuDoKu::LoadResult::Loaded);
        doc.SetPathName("/games/kept.sud");
        doc.SetDigit(0, 2, 4);
        doc.SetCandidate(8, 0, 3, false);
        const CDocSnapshot before = CDocSnapshot::Of(doc);
        ASSERT_TRUE(before.bModified);
        for (size_t nLength = sample.bytes.size(); nLength-- > 0;) {
            ASSERT_EQ(truncate(strPath.c_str(), static_cast<off_t>(nLength)), 0);
            fakes.messageBox.shown.clear();
            ++nTried;
            EXPECT_FALSE(doc.OnOpenDocument(strPath)) << nLength;
            if (!(CDocSnapshot::Of(doc) == before)) {
                ADD_FAILURE() << "length " << nLength << " changed the game";
                break;
            }
            if (fakes.messageBox.Texts() != std::vector<std::string>{"Unexpected file format."}) {
                ADD_FAILURE() << "length " << nLength << " was not refused with the message";
                break;
            }
        }
    }
    EXPECT_GT(nTried, 15000u);
    std::printf("[ figures  ] truncations tried: %zu\n", nTried);
}

// The hand-made bad files (cut short, values out of range) are refused the same way.
TEST(Truncation, OutOfRangeValuesAreRefusedAndChangeNothing) {
    platform::fakes::CFakePlatform fakes;
    for (const CSudSample& sample : RejectedSudSamples()) {
        CDocSuDoKu doc;
        doc.SetDigit(3, 3, 3);
        const CDocSnapshot before = CDocSnapshot::Of(doc);
        EXPECT_FALSE(doc.LoadBytes(sample.bytes)) << sample.strName;
        EXPECT_TRUE(CDocSnapshot::Of(doc) == before) << sample.strName;
    }
}

}  // namespace
