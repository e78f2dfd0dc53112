/*
 * Puts a document into a known state and captures it, so that tests can show that an operation
 * changed nothing. A test sets up a game with PlayPuzzle, takes a Snapshot before and after, and
 * hands both to ExpectSame; the byte helpers read and write whole files unaltered.
 */
#include "tests/document/doc_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/board_text.h"

namespace doc_testing {

void PlayPuzzle(CDocSuDoKu& doc, const std::string& strPuzzle) {
    doc.m_board = testing_support::BoardFromGivens(strPuzzle);
    // Only the counters are reset; old moves stay in the array. Snapshot copies all HISTORY_SIZE
    // entries, so these take part in comparisons.
    doc.m_nHistoryPos = doc.m_nHistoryCount = 0;
    doc.SetConfigureMode(false);
}

std::string CellsText(const CBoard& board) { return testing_support::TextOf(board.m_aCells); }

DocSnapshot Snapshot(const CDocSuDoKu& doc) {
    DocSnapshot snap;
    snap.bytes = doc.StoreBytes();
    snap.history.assign(doc.m_aHistory, doc.m_aHistory + HISTORY_SIZE);
    for (int i = 0; i < 81; ++i) snap.aSolution[i] = doc.m_board.m_aSolution[i];
    snap.bConfigure = doc.m_bConfigure;
    snap.bModified = doc.IsModified();
    snap.strPath = doc.GetPathName();
    for (int i = 0; i < doc.GetPropertyCount(); ++i) snap.properties.push_back(doc.GetProperty(i));
    return snap;
}

void ExpectSame(const DocSnapshot& a, const DocSnapshot& b) {
    EXPECT_EQ(a.bytes, b.bytes);
    EXPECT_EQ(a.history, b.history);
    // The solutions are plain arrays, which EXPECT_EQ would compare by address.
    EXPECT_TRUE(std::equal(a.aSolution, a.aSolution + 81, b.aSolution));
    EXPECT_EQ(a.bConfigure, b.bConfigure);
    EXPECT_EQ(a.bModified, b.bModified);
    EXPECT_EQ(a.strPath, b.strPath);
    EXPECT_EQ(a.properties, b.properties);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    // Binary mode and the stream buffer iterators keep every byte, including whitespace. A file
    // that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace doc_testing
