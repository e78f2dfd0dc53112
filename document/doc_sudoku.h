// The game document: one game with its board, mode, property lines and move history, and every
// operation that changes it. Free of any window system; views listen through IDocObserver and
// the user is reached through the platform services.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/doc_dialogs.h"
#include "document/doc_hooks.h"
#include "document/doc_observer.h"
#include "document/doc_settings.h"
#include "document/lesson.h"
#include "document/move.h"
#include "document/position_text.h"
#include "engine/board.h"

constexpr int HISTORY_SIZE = 1000;
constexpr int PROPERTY_LINES = 40;
// Import reads at most this much of a named file.
constexpr size_t IMPORT_FILE_LIMIT = 64 * 1024;
// The name Export Html writes in the current directory.
constexpr const char* EXPORT_HTML_FILE = "sudokufile.html";

class CDocSuDoKu {
public:
    // Entries below m_nHistoryPos are undo moves, those from m_nHistoryPos to
    // m_nHistoryCount - 1 redo moves; 0 <= pos <= count <= HISTORY_SIZE.
    CMove m_aHistory[HISTORY_SIZE];
    int m_nHistoryPos;
    int m_nHistoryCount;
    CBoard m_board;
    bool m_bConfigure;
    bool m_bPreferSymmetric;
    int m_nPropertyCount;
    std::string m_astrProperties[PROPERTY_LINES];

    CDocSuDoKu();
    virtual ~CDocSuDoKu() = default;

    // --- Views and settings ---
    void AddObserver(IDocObserver* pObserver);
    void RemoveObserver(IDocObserver* pObserver);
    void UpdateAllViews(int nHint);
    void SetSettings(const CDocSettings& settings) { m_settings = settings; }
    const CDocSettings& Settings() const { return m_settings; }

    // A framework document that holds the game hears of every change of the two below.
    void SetHooks(IDocHooks* pHooks) { m_pHooks = pHooks; }
    // The modified flag.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) {
        m_bModified = bModified;
        if (m_pHooks) m_pHooks->OnModifiedChanged(bModified);
    }
    // The file the game belongs to; empty while untitled.
    std::string GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& strPath) {
        m_strPathName = strPath;
        if (m_pHooks) m_pHooks->OnPathNameChanged(strPath);
    }

    // --- Moves and history ---
    void SetDigit(int nRow, int nCol, int nDigit);
    void SetCandidate(int nRow, int nCol, int nDigit, bool bEnable);
    void SetConfigureMode(bool bConfigure);
    void RefreshProperties();
    int GetPropertyCount() const { return m_nPropertyCount; }
    std::string GetProperty(int i) const;
    CMove ApplyMove(CMove move);
    int RecordMove(CMove move);
    // Play mode, and every cell holds the solution's figure.
    bool IsSolved() const;

    // --- Commands, with the state their update handlers show ---
    bool CanUndo() const { return m_nHistoryPos > 0; }
    bool CanRedo() const { return m_nHistoryPos < m_nHistoryCount; }
    void OnEditUndo();
    void OnEditRedo();
    void OnEditClearSolution();
    void OnEditEraseAll();
    void OnGamePreferSymmetric() { m_bPreferSymmetric = !m_bPreferSymmetric; }
    void OnCheckSolvable();

    // --- .sud files ---
    // The file's bytes as Save writes them.
    std::vector<uint8_t> StoreBytes() const;
    // Loads a whole file's bytes. Everything is checked before anything changes: on a short file
    // or an out-of-range value the game stays exactly as it was and false is returned (the caller
    // shows "Unexpected file format."); zero bytes are such a short file.
    bool LoadBytes(const std::vector<uint8_t>& bytes);
    // Save and Open on a path. Save writes beside the target and renames over it only when every
    // byte is on disk; on failure strError says why and the old file is untouched.
    bool SaveFile(const std::string& strPath, std::string& strError);
    // Loaded: the game is the file's, which names the document, unmodified. BadFormat (also an
    // empty file) and ReadError change nothing.
    enum class LoadResult { Loaded, BadFormat, ReadError };
    LoadResult LoadFile(const std::string& strPath, std::string& strError);
    // Open and Save as the File menu does them: the result is reported to the user in a message
    // box when it fails ("Unexpected file format." for a file that is not a game).
    bool OnOpenDocument(const std::string& strPath);
    bool OnSaveDocument(const std::string& strPath);

    // --- Import, new game, export ---
    // True when the imported puzzle replaced the game; Cancel and text that is no puzzle leave
    // everything as it was.
    bool OnFileImport(IImportDialog& dialog);
    // Reduces puzzle text to its cell characters ("0" for empty); 81 of them make a puzzle.
    static std::string ReduceImportText(const std::string& strText);
    // Import's reading of a text (also Paste Puzzle's and Open's of another program's file):
    // every form of document/position_text.h. True when the position replaced the game; text
    // that is no position or a refused one leaves everything as it was, with the reason shown.
    bool ImportText(const std::string& strText);
    // The reading alone: true with the position, or false with the message Import shows.
    static bool ReadImportText(const std::string& strText, CPositionText& position,
                               std::string& strMessage);
    // The position as a new game, the way Import leaves one: play mode, empty history, untitled.
    void LoadPosition(const CPositionText& position);
    // Files of other programs that Open reads as Import reads text: .sdk, .sdm and .ss.
    static bool IsPositionFile(const std::string& strPath);
    // The new-document request. The dialog runs before anything changes (Cancel returns false and
    // leaves the game, its name and its modified state); nullptr is only allowed while no
    // new-document request has been served and no file opened.
    bool OnNewDocument(INewGameDialog* pDialog);
    void OnFileExportHtml();
    std::string ExportHtmlText() const;
    // Writes the page of ExportHtmlText to strPath; false with strError when it is not all written.
    bool WriteExportHtml(const std::string& strPath, std::string& strError) const;
    void OnOnlineSolver();
    // The solver's address with this puzzle, or "" when the puzzle has not exactly one solution.
    std::string OnlineSolverAddress() const;

    // --- Learning games (document/lesson.h) ---
    // A new game at the lesson's position, as LoadPosition leaves one (empty history, so Undo
    // stops there); the lesson holds until Check finds its step or another game comes.
    void StartLesson(const CLesson& lesson);
    bool IsLearning() const { return m_lesson.has_value(); }
    // Check in a learning game; once the step is found the game goes on as a plain one.
    CLessonAnswer AnswerLesson();

    // --- Puzzle creation ---
    int CreatePuzzle(int nMaxRating, bool bAnnounce);
    // 140000 puzzles on worker threads, the best 200 of each rating into file0.txt .. file9.txt
    // in the current directory.
    void CreateYearFiles();
    // The same run with another count and folder ("" the current one).
    void CreateYearFiles(long long nPuzzles, const std::string& strDir);

    // True while a creation run works on the board. Its message pump lets commands through, so
    // every operation that changes the game is ignored meanwhile; the application greys them.
    bool IsBusy() const { return m_bBusy; }
    // Called when IsBusy changes, at the start and at the end of a run.
    void OnBusyChanged() {
        if (m_pHooks) m_pHooks->OnBusyChanged();
    }
    // True while the passes of a creation run go on, until the last pass reports: the progress
    // lines change thousands of times a second meanwhile, so the views show them at a pace.
    bool m_bCreationRunning = false;

protected:
    bool m_bModified = false;
    bool m_bBusy = false;
    std::string m_strPathName;
    CDocSettings m_settings;
    std::vector<IDocObserver*> m_observers;
    IDocHooks* m_pHooks = nullptr;
    std::optional<CLesson> m_lesson;
};
