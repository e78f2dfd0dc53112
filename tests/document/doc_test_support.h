// What the document tests share: puzzles, a recording view, scripted dialogs and a scratch folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "document/doc_sudoku.h"
#include "platform/fakes/recording_services.h"
#include "tests/support/temp_dir.h"

namespace doc_testing {

// The scratch folders of the tests that write files: CTempDir dir{MAKE_CURRENT}.
using test_support::CTempDir;
using test_support::MAKE_CURRENT;

// Rating 1, score 51.
inline const std::string EASY =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
inline const std::string EASY_SOLUTION =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Rating 4.
inline const std::string RATED_4 =
    "001900003900700160030005007050000009004302600200000070600100030042007006500006800";
inline const std::string RATED_4_SOLUTION =
    "761928453925743168438615927357461289894372615216589374689154732142837596573296841";
// Rating 7 ("6+"): the steps do not finish it.
inline const std::string RATED_7 =
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400";
inline const std::string RATED_7_SOLUTION =
    "812753649943682175675491283154237896369845721287169534521974368438526917796318452";
// EASY without the given at cell 25: two solutions.
inline const std::string TWO_SOLUTIONS =
    "530070000600195000098000000800060003400803001700020006060000280000419005000080079";
// Exactly 100 solutions: the cap of the solution count, still counted exactly.
inline const std::string HUNDRED_SOLUTIONS =
    "030670002002005300000002500000001000006000701703900050901030080000400030000080109";
// 101 solutions: one beyond the cap.
inline const std::string HUNDRED_AND_ONE_SOLUTIONS =
    "030000000072000008000340067009060000006050090700000800000000000200019600005006179";
// Cell (0, 8) can only be 9, which column 8 already has.
inline const std::string NO_SOLUTION =
    "123456780000000009000000000000000000000000000000000000000000000000000000000000000";

// Records every hint the document sends.
class CRecordingView : public IDocObserver {
public:
    explicit CRecordingView(CDocSuDoKu& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~CRecordingView() override { m_doc.RemoveObserver(this); }
    void OnDocumentUpdate(int nHint) override { hints.push_back(nHint); }
    std::vector<int> hints;

private:
    CDocSuDoKu& m_doc;
};

class CScriptedNewGameDialog : public INewGameDialog {
public:
    bool Run(int& nChoice) override {
        ++nRuns;
        nShownRating = g_nPreferredRating;
        if (!bOk) return false;
        g_nPreferredRating = nRating;
        nChoice = nAnswerChoice;
        return true;
    }
    bool bOk = true;
    int nAnswerChoice = 0;
    int nRating = 4;
    int nRuns = 0;
    int nShownRating = 0;
};

class CScriptedImportDialog : public IImportDialog {
public:
    bool Run(int& nSource, std::string& strText, std::string& strFile) override {
        ++nRuns;
        if (!bOk) return false;
        nSource = nAnswerSource;
        strText = strAnswerText;
        strFile = strAnswerFile;
        return true;
    }
    bool bOk = true;
    int nAnswerSource = 2;
    std::string strAnswerText;
    std::string strAnswerFile;
    int nRuns = 0;
};

// The puzzle's givens on the board in play mode with an empty history, as Import leaves them.
void PlayPuzzle(CDocSuDoKu& doc, const std::string& strPuzzle);
std::string CellsText(const CBoard& board);
// Everything a game consists of, for "nothing changed" checks.
struct DocSnapshot {
    std::vector<uint8_t> bytes;
    std::vector<CMove> history;
    int aSolution[81];
    bool bConfigure;
    bool bModified;
    std::string strPath;
    std::vector<std::string> properties;
};
DocSnapshot Snapshot(const CDocSuDoKu& doc);
void ExpectSame(const DocSnapshot& a, const DocSnapshot& b);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace doc_testing
