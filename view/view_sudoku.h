// The board view: the 9 x 9 board with its 81 cell windows, the palette, the property lines and
// the link, kept in step with the game document; its commands, hover highlighting, auto fill and
// the cell flights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "cells/hint_overlay.h"
#include "cells/rect.h"
#include "cells/shield_owner.h"
#include "document/doc_observer.h"
#include "view/cell_names.h"
#include "engine/board.h"
#include "explain/explainer.h"
#include "explain/step.h"
#include "view/step_search.h"
#include "view/view_geometry.h"

class CDocSuDoKu;
class CViewSuDoKu;
class CWndShield;
class CWndWeblink;
class CWndExplain;
struct CExplainLines;
class wxMenu;

// The window the view paints in, the main frame's client area. It parents the 81 cell windows
// and the link, so wx destroys them with it.
class CWndViewCanvas : public wxWindow {
public:
    CWndViewCanvas(wxWindow* pParent, CViewSuDoKu* pView);
    ~CWndViewCanvas() override;
    void DetachView() { m_pView = nullptr; }

private:
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    // With NUMORA_TRACE_STARTUP set, the first paint writes its wall-clock time to stderr.
    static void ReportFirstPaint();
    CViewSuDoKu* m_pView;
    unsigned long m_nFocusHook = 0;  // platform::OnAccessibleFocus's
};

// Ways a figure is drawn on the board and in the palette.
enum : int { DIGIT_DIM = -1, DIGIT_NORMAL = 0, DIGIT_MATCH = 1, DIGIT_MARKED = 2, DIGIT_CONFLICT = 3 };

// The view's timer: auto fill, one single every 200 ms.
constexpr int AUTO_FILL_TIMER = 1;
constexpr int AUTO_FILL_PERIOD = 200;
// A digit typed where it cannot go: a low beep of its own, unlike auto fill's.
constexpr int REFUSAL_BEEP_HZ = 300;
constexpr int REFUSAL_BEEP_MS = 150;
// Where the windows of givens wait, out of sight, until they are needed again.
constexpr int PARK_X = -500;
constexpr int PARK_Y = -500;

// What the view invalidated while recording: the rectangles of its own window (the whole
// client area as one rectangle) and the cell windows, in order. Off unless asked for, so that
// a trace or a test can see that an update repaints only what changed.
struct CRepaintLog {
    bool bRecording = false;
    std::vector<CRect> aView;
    std::vector<int> aCells;
    void Start() {
        aView.clear();
        aCells.clear();
        bRecording = true;
    }
};

class CViewSuDoKu : public wxView, public CShieldOwner, public IDocObserver {
public:
    bool m_bEyeCatcher;
    int m_nHighlightDigit;
    int m_nHoverRow;
    int m_nHoverCol;
    int m_nHideRow;
    int m_nHideCol;
    bool m_bRedLines;
    CRect m_rcRowBand;
    CRect m_rcColBand;
    CRect m_rcBoxBand;
    CWndWeblink* m_wndLink;  // a wx child of the canvas
    int m_nCellSize;
    bool m_bAutoFill;
    bool m_bDeveloperMenu;
    bool m_bShowSolution;
    // Row-major, cell = 9 * row + col; wx children of the canvas, destroyed with it.
    CWndShield* m_aShield[81];

    CViewSuDoKu();
    ~CViewSuDoKu() override;

    // --- Framework entries ---
    bool OnCreate(wxDocument* pDoc, long nFlags) override;
    bool OnClose(bool bDeleteWindow) override;
    void OnDraw(wxDC* pDC) override;
    void OnUpdate(wxView* pSender, wxObject* pHint) override;
    // The frame's caption: the document's name, then the template's window title.
    void OnChangeFilename() override;
    wxPrintout* OnCreatePrintout() override;
    void OnDocumentUpdate(int nHint) override;

    CDocSuDoKu* GetGame() const;
    wxWindow* GetCanvas() const { return m_pCanvas; }
    CWndShield* Shield(int nRow, int nCol) const { return m_aShield[9 * nRow + nCol]; }

    // --- Layout and drawing ---
    CRect CellRect(int nRow, int nCol) const { return geometry::CellRect(m_nCellSize, nRow, nCol); }
    CRect PaletteRect(int nDigit) const { return geometry::PaletteRect(m_nCellSize, nDigit); }
    int ClientHeight() const;
    // A new client height: the cell size follows it and every window goes to its place.
    void OnSize(int nClientHeight);
    void DrawDigit(wxDC& dc, const CRect& rc, int nDigit, int nMode) const;
    void DrawBoxLines(wxDC& dc) const;
    void DrawBands(wxDC& dc) const;
    void DrawBoard(wxDC& dc, const CRect& rcClient) const;
    // The property lines beside the board, in the label font the caller has chosen.
    void DrawPropertyLines(wxDC& dc) const;

    // --- Cell reports (slot order of CShieldOwner) ---
    void OnCellHover(int nID, int nDigit) override;
    void OnCellPress(int nID, bool bPressed, bool bShift) override;
    void OnCellDigit(int nID, int nDigit) override;
    void OnCellCandidate(int nID, int nDigit, bool bEnable) override;
    void OnCellReserved(int nID, int nValue) override;
    void OnCellRemove(int nID) override;
    void OnCellMouseMove(int nID) override;

    // --- Input ---
    void RefreshCandidates();
    void OnTimer(int nId);
    void OnContextMenu(int nScreenX, int nScreenY);
    // The menu the view shows at client point (x, y), or nullptr when it would be empty; sets the
    // cell that "hide" acts on.
    wxMenu* BuildContextMenu(int x, int y);
    void OnDeveloperCommand(int nId);
    void OnChar(char32_t ch);
    // The characters typed into the board since the last reset, for the unlock code.
    static const std::u32string& TypedText();

    // --- Hover highlighting ---
    void OnMouseMove(int x, int y);
    void ComputeBands(int nRow, int nCol);
    void UpdateBands(int nRow, int nCol);
    void SetHighlightDigit(int nRow, int nCol, int nDigit);
    void BroadcastHover(int nRow, int nCol, int nDigit);

    // --- Flights ---
    // Moves the 81 windows to their targets, a frame every nFrameMs, pumping messages meanwhile.
    // The targets are worked out again every frame (see FlightTarget).
    void FlyCells(int nFrameMs);
    void FlyInCells();
    void ArrangeCells();
    bool IsFlying() const { return m_nFlightDepth > 0; }
    // Where a cell's window belongs now: its square, or for a given the discard point (a window
    // already parked stays parked).
    CPointI FlightTarget(int nCell) const;

    // The canvas is going: its children, the cell windows and the link, go with it.
    void OnCanvasDestroyed();

    // --- Commands ---
    void OnPlay();
    void OnCandidates();
    void OnAuto();
    void OnRedLines();
    void OnScheme(int nScheme);
    void OnEyeCatcher();
    void OnWebPage(int nId);
    void StopAutoFill();
    bool IsAutoFillTimerRunning() const { return m_timerAutoFill.IsRunning(); }
    CRepaintLog& RepaintLog() { return m_repaintLog; }

    // --- Keyboard play (view_keyboard.cpp) ---
    // A key went down on the board; false leaves it to the accelerators and the typed text.
    bool OnKeyDown(int nKeyCode, bool bShift, bool bOtherModifiers);
    // A click on the board or on a cell window at a client point of the canvas.
    void OnBoardClick(int x, int y);
    bool IsKeyCursorShown() const { return m_bKeyCursor; }
    int KeyCursorCell() const { return 9 * m_nKeyRow + m_nKeyCol; }

    // --- Pause (view_pause.cpp) ---
    // Paused: figures, candidates and givens hidden behind empty tiles, auto fill stopped, the
    // board's commands greyed; the next click on the board, key or Pause resumes, and does
    // nothing else.
    bool IsPaused() const { return m_bPaused; }
    // Only in play mode, with the board free and a puzzle of exactly one solution.
    bool CanPause() const;
    void OnPause();
    // bSay: the player goes on (a key, a click, Pause again), and hears so.
    void Resume(bool bSay = false);

    // --- The end of a game (view_solved.cpp) ---
    // Every figure in the highlight colour from the moment the board is solved until the next
    // command or change of the game.
    void ShowSolvedMark();
    void EndSolvedMark();

    // --- The frame's message pane ---
    // A notice for the player ("7 is already in row 3"), until the next command or accepted key.
    void ShowNotice(const std::string& strText);
    void EndNotice();

    // --- Conflict marks (view_conflicts.cpp) ---
    void OnShowConflicts();
    bool IsShowingConflicts() const { return m_bShowConflicts; }
    bool IsConflict(int nCell) const { return m_abConflict[nCell]; }

    // --- Hint and Check (view_assist.cpp) ---
    // Whether Hint and Check may help now: play mode, no creation run or flight, and givens with
    // exactly one solution (with several, the board's solution is one of them and would call a
    // valid figure wrong). The one place that decides it.
    bool CanHelpPlayer() const;
    // Hint also waits for something left to do: not on a solved board.
    bool CanHint() const;
    // One press of Hint: a fault, or the next step's pattern; then what it concludes; then the
    // step carried out.
    void OnHint();
    // Game > Explain Puzzle (view_explain.cpp): the steps from the board as the player has it to
    // the end, with the rating, in a window beside the board that does not block it.
    void OnExplainPuzzle();
    // A step of the list on the board: the position before it with the marks of Hint's second
    // press; meanwhile the board takes no input and the game's commands are held.
    void ShowExplainedStep(int nStep);
    bool IsShowingExplainedStep() const { return m_explain.nShown >= 0; }
    int ExplainedStep() const { return m_explain.nShown; }
    // The game back exactly as it was before the first step was shown.
    void BackToGame();
    CWndExplain* ExplainWindow() const { return m_explain.pWindow; }
    const std::vector<explain::CStep>& ExplainedSteps() const { return m_explain.steps; }
    // The game back, and the window gone (the view closes).
    void CloseExplainWindow();
    // Marks every figure of the player's that differs from the solution, until the next move; in
    // a learning game, answers about the step to find instead (view_lesson.cpp).
    void OnCheckFigures();
    // A move, undo, redo, another game or the mode changed: the marks of Hint and Check go.
    void ClearHelpMarks();
    // The step Hint shows (its pattern, or also what it concludes), or nullptr.
    const explain::CStep* HintStep() const;
    // What the shown step makes of a square, in words for a screen reader ("pattern 1, removes 4",
    // "chain node 3: 7 on"); empty when the square has no part in it.
    std::string HintWords(int nCell) const;
    bool IsHintConcluding() const { return HintStep() && m_hint.eStage == EHintStage::Conclusion; }
    const CHintOverlay& HintOverlay() const { return m_hintOverlay; }
    // A search for a step or a path is still running off this thread.
    bool IsSearching() const { return m_stepSearch.IsRunning(); }
    int HintMarkCell() const { return m_hint.nMarkCell; }
    bool IsCheckMark(int nCell) const { return m_abWrong[nCell]; }
    // The last text Hint or Check put in the status bar.
    const wxString& HelpStatus() const { return m_strHelpStatus; }

    // --- Screen readers (view_accessible.cpp) ---
    // What a square shows, for its accessible name.
    CCellFacts CellFacts(int nCell) const;
    // The cells' names and the board's description brought up to date; the canvas calls it
    // when the program falls idle.
    void UpdateAccessibility();
    // Tells the screen reader the cursor's cell is the active one (when the cursor moved, and
    // when the board gets the focus back).
    void AnnounceKeyCursor();
    // The Menu key and Shift+F10 with the keyboard cursor shown: what a right click on the
    // centre of the cursor's square opens. False leaves the key to the view's own menu.
    bool OpenCursorMenu();

private:
    // Where the presses of Hint stand. The board as it was at the last press goes with it: a
    // press on a board that changed since starts again.
    enum class EHintStage { None, Fault, Searching, Pattern, Conclusion, NoStep };
    struct CHintState {
        EHintStage eStage = EHintStage::None;
        std::optional<explain::CStep> step;
        int nMarkCell = -1;  // a fault's cell, its tile marked
        bool bShownCandidates = false;  // the first press had to show the candidates
        int aCells[81] = {};
        bool abEnabled[81][10] = {};
    };
    void ShowHelpStatus(const wxString& strText);
    bool HintBoardUnchanged() const;
    // A wrong figure or a switched-off candidate the solution needs: the cell and the text.
    bool FindFault(int& nCell, wxString& strText) const;
    // The search's answer to a first press: the step to show, or none known.
    void OnHintFound(const std::optional<explain::CStep>& step);
    void TakeHintStep();
    void ShowExplainWindow(const CExplainLines& lines, const std::vector<explain::CStep>& steps);
    static explain::CPosition ExplainPosition(const CBoard& board);
    // Explain Puzzle's hold on the board's clicks and moves while it shows a step.
    void HookExplainInput();
    // Check in a learning game: what the player has of the step, said in the status bar.
    void CheckLesson();
    void GiveOneFigure();
    // The marks of m_hint and m_abWrong into the cell windows, the unit's band into the view.
    void PushHelpMarks();
    void DrawHintUnit(wxDC& dc) const;
    // The links and node numbers of the shown step's chains (view_hint_links.cpp): worked out
    // from the step and the cells' candidate places, handed to every cell window, and painted
    // over the board's gaps.
    void BuildHintOverlay(CHintOverlay& overlay) const;
    void PushHintOverlay();
    void DrawHintLinks(wxDC& dc) const;
    // For the status bar's tooltip: what the lines mean and each chain or branch in its colour.
    std::string HintBranchWords() const;
    void HookCellClicks();
    // Binds the handlers that catch clicks, moves and keys first while paused.
    void HookPauseInput();
    // A click while paused resumes; true when the event is used up.
    bool ResumeOnClick(wxMouseEvent& event);
    bool SwallowWhilePaused(wxMouseEvent& event);
    // Why the cursor's cell cannot take the digit ("" when it can), as the player is told.
    std::string RefusalOf(int nCell, int nDigit) const;
    void RefuseKey(const std::string& strWhy);
    void MoveKeyCursor(int nRow, int nCol, bool bShow);
    void InvalidateKeyCursor();
    // The one way a figure or a candidate switch of a cell enters the game, whether the cell
    // reported it, a key typed it or Hint placed it: the cell window shows it (a reporting cell
    // already does), then the document takes it. Sounds are the caller's.
    void EnterFigure(int nCell, int nDigit);
    void SwitchCandidate(int nCell, int nDigit, bool bEnable);
    void KeyDigit(int nDigit);
    void KeyCandidate(int nDigit);
    void KeyErase();
    void KeyExtendSelection(int nRow, int nCol);
    void KeyReleaseSelection();
    void DrawKeyCursor(wxDC& dc) const;
    void PushSolvedMark();
    void InitAccessibility();
    // The square's name as it is now, spoken at once with strBefore ahead of it ("Undone: "):
    // what a move did, for a listener who cannot see it.
    void SpeakCell(int nCell, const std::string& strBefore = std::string());
    // Undo and Redo: the square the history's step changed, told with the step's word.
    void SpeakHistoryStep();
    // Ctrl+Alt+R, C and B: the cursor's row, column or box (ID_SPEAK_ROW...) in one line.
    void SpeakUnit(int nId);
    // Where the history stood after the last move or when the names were last brought up to date.
    int m_nSpokenHistoryPos = 0;
    // The conflict flags from the board's figures, pushed into the cell windows.
    void PushConflicts();

    void InvalidateView(bool bErase = false);
    void InvalidateRect(const CRect& rc);
    void InvalidateCell(int nCell);
    // Every cell window at its place for the current size: givens parked, the others on their
    // squares; running fly-aways end there.
    void PlaceCells();
    void MoveCell(int nCell, int x, int y, bool bRaise);
    bool IsOnClient(int nCell) const;
    // The window's figure and candidate flags from the board.
    void PushCell(int nCell, bool bDigit);
    void ReleaseCell(int nCell);
    void StopFlights();
    // No hovered cell, digit or bands: the game under them has gone.
    void ClearHover();
    bool IsConfigure() const;

    void OnHintEraseAll();
    void OnHintNewGame();
    void OnHintPuzzleLoaded();
    void OnHintCellsChanged();
    void OnHintCandidatesChanged();
    void OnHintProgress();
    // The property lines' area beside the board, above the link.
    CRect PropertyLinesRect() const;

    // wx's side of the command table.
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    CWndViewCanvas* m_pCanvas = nullptr;
    CDocSuDoKu* m_pObserved = nullptr;
    wxTimer m_timerAutoFill;
    int m_nFlightDepth = 0;
    uint32_t m_nProgressPaintTick = 0;  // when the progress lines were last painted
    uint32_t m_nProgressPaintGap = 0;   // and how long until the next paint
    CRepaintLog m_repaintLog;
    bool m_bKeyCursor = false;  // shown from the first arrow or digit key on
    int m_nKeyRow = 0;
    int m_nKeyCol = 0;
    bool m_bShowConflicts = false;
    bool m_abConflict[81] = {};
    CHintState m_hint;
    CHintOverlay m_hintOverlay;  // the cell windows point at it
    // Explain Puzzle's window and the steps it lists, from the board it explained; the game as it
    // was while a step is shown (nShown), put back whole.
    struct CExplainState {
        CWndExplain* pWindow = nullptr;  // a top-level window of wx's, gone when closed
        std::vector<explain::CStep> steps;
        CBoard start;
        std::optional<CBoard> saved;
        int nShown = -1;
        bool bShownCandidates = false;  // showing a step had to show the candidates
    };
    CExplainState m_explain;
    CStepSearch m_stepSearch;
    bool m_abWrong[81] = {};  // Check's marks
    wxString m_strHelpStatus;
    bool m_bPaused = false;
    bool m_bSolvedMark = false;
    // The button that resumed is still down: its drag and release do nothing either.
    bool m_bResumeButtonDown = false;
    std::string m_strNotice;  // the notice the message pane shows, if it still does

    friend class CWndViewCanvas;
    wxDECLARE_EVENT_TABLE();
};

// The window title of the document template, after the document's name in the frame's caption.
extern const char* const g_szWindowTitle;
