/*
 * Drives the running program with random or recorded input and checks after each round that it
 * still lives and answers. Random input passes through Do, which logs a step before Execute sends
 * it; Replay logs and executes recorded steps itself. The aim of clicks rests on shared state: the
 * main window's box, refreshed by Healthy, the box it started with, and the board last found on
 * the screen. The session must be started, with its window painted, before a run is constructed.
 * Settle and RestoreWindow bring the program back to a quiet, known state.
 */
#include "tests/e2e/soak_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "tests/e2e/new_game_dialog.h"
#include "tests/e2e/xpm_match.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PING_TIMEOUT_MS = 5000;
constexpr const char* MESSAGE_TITLE = "SuDoKu Numora";

const char* const g_aszArrows[] = {"Left", "Right", "Up", "Down"};

// The search begins again at the front after each replacement, so strTo must not contain strFrom,
// or the loop would not end.
std::string Replaced(std::string str, const std::string& strFrom, const std::string& strTo) {
    for (size_t n = str.find(strFrom); n != std::string::npos; n = str.find(strFrom))
        str.replace(n, strFrom.size(), strTo);
    return str;
}

// The right and bottom edges lie outside, which matches the points RandomPoint gives.
bool Inside(const CBox& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// How long the process has waited for a processor while runnable, in ms.
long QueuedMs(int nPid) {
    // The second number is the waiting time in nanoseconds: 2500000000 gives 2500 ms. If the file
    // can't be read the result is 0, and Healthy then grants no extra time.
    std::ifstream schedstat("/proc/" + std::to_string(nPid) + "/schedstat");
    long long nOnCpu = 0, nQueued = 0;
    schedstat >> nOnCpu >> nQueued;
    return static_cast<long>(nQueued / 1000000);
}

}  // namespace

// stol skips the blanks after "VmRSS:" and stops before the unit. A process that has ended has no
// such line, which gives 0.
long ResidentKb(int nPid) {
    std::ifstream status("/proc/" + std::to_string(nPid) + "/status");
    for (std::string strLine; std::getline(status, strLine);)
        if (strLine.rfind("VmRSS:", 0) == 0) return std::stol(strLine.substr(6));
    return 0;
}

// The seed fixes the random numbers but not the run, since the choices also depend on the time and
// on the windows that are open; the log is what repeats a run. Its first line starts with '#', so
// ParseStepLine skips it.
CSoakRun::CSoakRun(CSession& session, const std::string& strLogPath, uint64_t nSeed)
    : m_session(session), m_log(strLogPath), m_random(nSeed), m_lastStep(Clock::now()) {
    if (!m_wm.IsOpen()) ADD_FAILURE() << "cannot open the X display for the pings";
    m_log << "# numora soak, seed " << nSeed << "\n";
    if (std::optional<CTopWindow> main = m_session.MainWindow()) m_mainBox = main->box;
    // Kept unchanged from here on: PutBack and RestoreWindow return the window to this box.
    m_startBox = m_mainBox;
    UpdateBoard();
    // The toolbar: from the New button's left edge to the eye catcher's right one.
    CImage image = m_session.GrabMain();
    const CBox top{0, 0, image.Width(), std::min(image.Height(), 120)};
    std::optional<CBox> newButton =
        FindXpm(image, NUMORA_SOURCE_DIR "/resources/toolbar/new.xpm", top);
    std::optional<CBox> eye =
        FindXpm(image, NUMORA_SOURCE_DIR "/resources/toolbar/eye_catcher.xpm", top);
    std::optional<CBox> print =
        FindXpm(image, NUMORA_SOURCE_DIR "/resources/toolbar/print.xpm", top);
    if (newButton && eye && print) {
        m_toolbar = {newButton->left, newButton->top, eye->right, newButton->bottom};
        // The button is wider than its picture.
        m_printButton = print->Inflate(8);
    } else {
        ADD_FAILURE() << "the toolbar's buttons were not found";
    }
}

void CSoakRun::LogLine(const std::string& strLine) {
    m_log << strLine << "\n";
    // Flushed line by line, so the log is complete up to the last step even if the test process is
    // killed.
    m_log.flush();
}

// Both ends are included, and nFrom must not be greater than nTo.
int CSoakRun::Random(int nFrom, int nTo) {
    return std::uniform_int_distribution<int>(nFrom, nTo)(m_random);
}

// The point comes back as a box of one pixel, read through its left and top. A box from 10 to 20
// gives x from 10 to 19; an empty one gives its own left or top, because max keeps the range valid
// for Random.
CBox CSoakRun::RandomPoint(const CBox& box) {
    const int x = Random(box.left, std::max(box.left, box.right - 1));
    const int y = Random(box.top, std::max(box.top, box.bottom - 1));
    return {x, y, x + 1, y + 1};
}

// False means the run must stop, with the failure already recorded. The process is checked before
// its window, so a crash is reported with the program's output and not as a missing window.
bool CSoakRun::Healthy() {
    if (!m_session.Program().IsRunning()) {
        ADD_FAILURE() << "the program ended during the soak; it said:\n"
                      << m_session.ProgramOutput();
        return false;
    }
    std::optional<CTopWindow> main = m_session.MainWindow();
    if (!main) {
        ADD_FAILURE() << "the main window went away";
        return false;
    }
    // Set before the early return below, so each call refreshes the box even when no ping is due.
    m_mainBox = main->box;
    // A ping a second is enough to see a hang of 5 s.
    if (Clock::now() - m_lastPing < std::chrono::seconds(1)) return true;
    m_lastPing = Clock::now();
    // The 5 s do not count the time the program waited for a processor: on a busy machine
    // (and under nice) a program that runs fine may wait that long.
    const auto sent = Clock::now();
    const long nQueuedBefore = QueuedMs(m_session.Program().Pid());
    const long nStamp = m_wm.SendPing(main->nId);
    bool bAnswered = m_wm.AwaitPong(nStamp, PING_TIMEOUT_MS);
    // The same ping is awaited further while the allowance grows. If the program queued for 3000
    // ms during the first 5000, the limit is now 8000 and the next wait lasts up to 3000. Past 50
    // s the loop gives up however long the queueing was.
    while (!bAnswered) {
        const long nAllowed =
            PING_TIMEOUT_MS + QueuedMs(m_session.Program().Pid()) - nQueuedBefore;
        const long nWaited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 Clock::now() - sent).count();
        if (nWaited >= nAllowed || nWaited > 10 * PING_TIMEOUT_MS) break;
        bAnswered = m_wm.AwaitPong(nStamp, static_cast<int>(nAllowed - nWaited));
    }
    if (!bAnswered) {
        m_session.Shot("hang", m_session.Grab({0, 0, 1280, 1024}));
        ADD_FAILURE() << "the main window did not answer a ping within " << PING_TIMEOUT_MS
                      << " ms (a hang)";
        return false;
    }
    return true;
}

// The pause runs from the end of the previous step, so waits and pings between two steps are part
// of it. The line is written before the step is executed: when a step brings the program down, it
// is the last one in the log.
bool CSoakRun::Do(const std::string& strVerb, const std::vector<std::string>& astrArgs) {
    CSoakStep step;
    step.nPauseMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastStep).count());
    step.strVerb = strVerb;
    step.astrArgs = astrArgs;
    LogLine(StepLine(step));
    const bool bDone = Execute(step);
    m_lastStep = Clock::now();
    return bDone;
}

bool CSoakRun::Execute(const CSoakStep& step) {
    const std::vector<std::string>& a = step.astrArgs;
    // A missing number reads as 0. The drag, resize and place steps also use a[0] and up directly,
    // so their lines must carry all their arguments.
    auto n = [&](size_t i) { return i < a.size() ? std::stoi(a[i]) : 0; };
    if (step.strVerb == "key") return m_session.Keys(a);
    if (step.strVerb == "click") {
        // The pointer's place is remembered from what was sent, not asked of the X server;
        // PointerIntoMain relies on it.
        m_nPointerX = n(0), m_nPointerY = n(1);
        return m_session.Click(n(0), n(1), n(2));
    }
    if (step.strVerb == "move") {
        m_nPointerX = n(0), m_nPointerY = n(1);
        return m_session.MoveTo(n(0), n(1));
    }
    if (step.strVerb == "drag") {
        m_nPointerX = n(2), m_nPointerY = n(3);
        // The pointer passes the midpoint with the button down, so the program sees movement
        // before the release: from (100, 200) to (300, 240) it goes by way of (200, 220). One
        // xdotool call does it all, so no other step can fall between press and release.
        const std::string strMidX = std::to_string((n(0) + n(2)) / 2),
                          strMidY = std::to_string((n(1) + n(3)) / 2);
        return RunTool({"xdotool", "mousemove", a[0], a[1], "mousedown", "1", "sleep", "0.05",
                        "mousemove", strMidX, strMidY, "sleep", "0.05", "mousemove", a[2], a[3],
                        "sleep", "0.05", "mouseup", "1"})
                   .nExitCode == 0;
    }
    if (step.strVerb == "resize") {
        // The window is looked up at each step because its id differs from run to run and can't be
        // kept in the log.
        std::optional<CTopWindow> main = m_session.MainWindow();
        return main && RunTool({"xdotool", "windowsize", std::to_string(main->nId), a[0], a[1]})
                               .nExitCode == 0;
    }
    if (step.strVerb == "place") {
        std::optional<CTopWindow> main = m_session.MainWindow();
        return main && RunTool({"xdotool", "windowmove", std::to_string(main->nId), a[0], a[1]})
                               .nExitCode == 0;
    }
    if (step.strVerb == "close") {
        // Windows are found by title for the same reason, and each one with that title is asked to
        // close. No match still counts as done, as the window may have gone by itself.
        for (const CTopWindow& window : m_session.Windows())
            if (!window.bOverrideRedirect && window.strTitle == (a.empty() ? "" : a[0]))
                m_wm.Close(window.nId);
        return true;
    }
    ADD_FAILURE() << "unknown step " << StepLine(step);
    return false;
}

// Steps bypass Do so that the new log keeps the recorded pauses instead of measured ones. A step
// that fails does not stop the replay; only Healthy does. Each step counts as one action here,
// while RandomFor counts a whole action or dialog answer, which may log several steps.
bool CSoakRun::Replay(const std::vector<CSoakStep>& aSteps) {
    for (const CSoakStep& step : aSteps) {
        if (step.strVerb == "end") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(step.nPauseMs));
        LogLine(StepLine(step));
        Execute(step);
        ++m_nActions;
        if (m_nActions == 100) m_nRss100Kb = ResidentKb(m_session.Program().Pid());
        if (!Healthy()) return false;
    }
    return true;
}

// The order in a round matters: Healthy refreshes the window's box, PutBack compares it with the
// start, and open menus and dialogs are dealt with before new input is aimed at the main window.
// The time is checked between rounds, so the last one may run over.
bool CSoakRun::RandomFor(int nSeconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(nSeconds);
    while (Clock::now() < deadline) {
        if (!Healthy()) return false;
        PutBack();
        if (m_session.PopupCount() > 0) {
            // A menu left open: the keyboard is grabbed by it.
            Do("key", {"Escape"});
            continue;
        }
        if (std::optional<CTopWindow> dialog = TopDialog())
            AnswerDialog(*dialog, false);
        else
            Action();
        ++m_nActions;
        if (m_nActions == 100) m_nRss100Kb = ResidentKb(m_session.Program().Pid());
        // Sometimes input in a burst, sometimes a breath between.
        if (Chance(20)) std::this_thread::sleep_for(std::chrono::milliseconds(Random(0, 300)));
    }
    return Healthy();
}

// The last match in the order of Windows() wins. Windows of 20 pixels or less either way are
// passed over, as are menus, which are override-redirect.
std::optional<CTopWindow> CSoakRun::TopDialog() const {
    std::optional<CTopWindow> main = m_session.MainWindow();
    std::optional<CTopWindow> top;
    for (const CTopWindow& window : m_session.Windows())
        if (!window.bOverrideRedirect && (!main || window.nId != main->nId) &&
            window.box.Width() > 20 && window.box.Height() > 20)
            top = window;
    return top;
}

// Tries are counted per window id: the first three answer the dialog, later ones close it by
// title, and from the ninth on a failure is recorded. Settle passes bCautious, so that the end of
// a run starts no new game and answers message boxes with Escape.
void CSoakRun::AnswerDialog(const CTopWindow& dialog, bool bCautious) {
    int& nTries = m_mapTries[dialog.nId];
    ++nTries;
    if (nTries > 3) {
        Do("close", {dialog.strTitle});
    } else {
        Do("move", {std::to_string(dialog.box.CentreX()), std::to_string(dialog.box.CentreY())});
        // When the roll fails, a New Game dialog falls through to the last branch and gets Escape.
        if (dialog.strTitle == "New Game" && !bCautious && Chance(60)) {
            m_session.WaitStill(dialog.box, 200, 2000);
            // The rating list turned up to "1. Easy." (created quickest), then OK.
            const CBox list = NewGameRatingList(dialog.box), ok = NewGameOk(dialog.box);
            // Button 4 is the wheel turned up in X.
            for (int i = 0; i < 8; ++i)
                Do("click", {std::to_string(list.left), std::to_string(list.top), "4"});
            Do("click", {std::to_string(ok.left), std::to_string(ok.top), "1"});
        } else if (dialog.strTitle.find("Preview") != std::string::npos) {
            Do("close", {dialog.strTitle});
        } else if (dialog.strTitle == MESSAGE_TITLE && !bCautious) {
            const auto& aAnswers = SoakMessageAnswers();
            Do("key", aAnswers[Random(0, static_cast<int>(aAnswers.size()) - 1)]);
        } else {
            // File choosers, the print dialog and the rest: closed, never worked (a file
            // chooser's own menus can delete files).
            Do("key", {"Escape"});
        }
    }
    if (nTries > 8) ADD_FAILURE() << "the window \"" << dialog.strTitle << "\" does not close";
    // The result is not needed: a dialog that is still there after 1.5 s is found again in the
    // next round and counts as another try.
    CSession::WaitUntil(
        [&] {
            for (const CTopWindow& window : m_session.Windows())
                if (window.nId == dialog.nId) return false;
            return true;
        },
        1500);
}

void CSoakRun::PutBack() {
    // Only the position is compared; a size set by Resize is left alone until RestoreWindow.
    if (m_mainBox.left == m_startBox.left && m_mainBox.top == m_startBox.top) return;
    // A drag from an empty part of the toolbar or the menu bar moves the window (GTK's own
    // window dragging), and the soak's points are aimed at the window where it started.
    Do("place", {std::to_string(m_startBox.left), std::to_string(m_startBox.top)});
    m_session.WaitMainStill(200, 2000);
    if (std::optional<CTopWindow> main = m_session.MainWindow()) m_mainBox = main->box;
    UpdateBoard();
}

void CSoakRun::RestoreWindow() {
    PutBack();
    Do("resize", {std::to_string(m_startBox.Width()), std::to_string(m_startBox.Height())});
    m_session.WaitMainStill(300, 10000);
    // The box of the last random size would send the pointer back onto the board, where the
    // closing menu walk's pop-ups open under it and the pointer picks their items.
    if (std::optional<CTopWindow> main = m_session.MainWindow()) m_mainBox = main->box;
    UpdateBoard();
}

// When no frame is found, perhaps because a dialog covers it, the last known board stays. The area
// methods below guess from the window's box only until a board has been found once.
void CSoakRun::UpdateBoard() {
    if (std::optional<CBoardGeometry> board = CBoardGeometry::FindByFrame(m_session.GrabMain()))
        m_board = board;
}

CBox CSoakRun::BoardArea() const {
    if (!m_board) return {m_mainBox.left, m_mainBox.top + 80, m_mainBox.CentreX(), m_mainBox.bottom};
    return m_board->Frame();
}

CBox CSoakRun::PaletteArea() const {
    if (!m_board) return {m_mainBox.CentreX(), m_mainBox.top + 80, m_mainBox.right, m_mainBox.CentreY()};
    return {m_board->PaletteRect(1).left, m_board->PaletteRect(1).top, m_board->PaletteRect(9).right,
            m_board->PaletteRect(9).bottom};
}

CBox CSoakRun::LinkArea() const {
    // With the window's bottom at 700 the strip covers y from 640 to 679, enough to hit the link
    // for different heights of the status bar.
    const int nLeft = m_board ? m_board->PaletteRect(1).left : m_mainBox.CentreX();
    // The link's 16 pixels above the status bar, whose height depends on the theme.
    return {nLeft, m_mainBox.bottom - 60, nLeft + 300, m_mainBox.bottom - 20};
}

void CSoakRun::PointerIntoMain() {
    if (Inside(m_mainBox, m_nPointerX, m_nPointerY) && !TopDialog()) return;
    const CBox point = RandomPoint(BoardArea());
    Do("move", {std::to_string(point.left), std::to_string(point.top)});
}

void CSoakRun::Action() {
    // The limits are cumulative, so each share is the gap to the one before: board clicks 22,
    // palette 6, link 2, drags 10, right clicks 8, keys 30, toolbar 7, sizes 3 and menus the
    // remaining 12. A roll of 45 is a right click.
    const int nRoll = Random(1, 100);
    if (nRoll <= 22) return ClickBoard(1);
    if (nRoll <= 28) {
        const CBox p = RandomPoint(PaletteArea());
        Do("click", {std::to_string(p.left), std::to_string(p.top), "1"});
        return;
    }
    if (nRoll <= 30) {
        const CBox p = RandomPoint(LinkArea());
        Do("click", {std::to_string(p.left), std::to_string(p.top), "1"});
        return;
    }
    if (nRoll <= 40) return Drag();
    if (nRoll <= 48) return RightClickAndWalk();
    if (nRoll <= 78) return Key();
    if (nRoll <= 85) return Toolbar();
    if (nRoll <= 88) return Resize();
    return Menu();
}

void CSoakRun::ClickBoard(int nButton) {
    const CBox p = RandomPoint(BoardArea());
    Do("click", {std::to_string(p.left), std::to_string(p.top), std::to_string(nButton)});
}

void CSoakRun::RightClickAndWalk() {
    const int nBefore = m_session.PopupCount();
    ClickBoard(3);
    // Without a new pop-up the arrows and Return would go to the board, so the walk ends here. A
    // menu still open afterwards gets Escape from RandomFor.
    if (!CSession::WaitUntil([&] { return m_session.PopupCount() > nBefore; }, 1000)) return;
    const int nSteps = Random(0, 6);
    for (int i = 0; i < nSteps; ++i) Do("key", {g_aszArrows[Random(0, 3)]});
    Do("key", {Chance(60) ? "Return" : "Escape"});
}

void CSoakRun::Drag() {
    // The board stands twice to double its chance. A drag starts at one of the first three
    // entries, never at the link, but may end there.
    const CBox aAreas[] = {BoardArea(), BoardArea(), PaletteArea(), LinkArea()};
    const CBox from = RandomPoint(aAreas[Random(0, 2)]);
    const CBox to = RandomPoint(aAreas[Random(0, 3)]);
    Do("drag", {std::to_string(from.left), std::to_string(from.top), std::to_string(to.left),
                std::to_string(to.top)});
}

void CSoakRun::Key() {
    const auto& aKeys = SoakKeys();
    int nTotal = 0;
    for (const CSoakKey& key : aKeys) nTotal += key.nWeight;
    // Each weight is taken off the roll until it reaches 0 or less. With weights 12 and 2, a roll
    // of 13 leaves 1 after the first entry and -1 after the second, which is chosen.
    int nRoll = Random(1, nTotal);
    const CSoakKey* pKey = &aKeys.front();
    for (const CSoakKey& key : aKeys)
        if ((nRoll -= key.nWeight) <= 0) {
            pKey = &key;
            break;
        }
    std::string strKey = Replaced(pKey->szKeys, "{digit}", std::to_string(Random(1, 9)));
    strKey = Replaced(strKey, "{arrow}", g_aszArrows[Random(0, 3)]);
    PointerIntoMain();
    Do("key", {strKey});
}

void CSoakRun::Toolbar() {
    if (m_toolbar.Width() <= 0) return ClickBoard(1);
    CBox p = RandomPoint(m_toolbar);
    // Never the printer: a click that would land on Print goes to the next button instead.
    if (Inside(m_printButton, p.left, m_printButton.CentreY())) p = p.Offset(m_printButton.Width(), 0);
    Do("click", {std::to_string(p.left), std::to_string(p.top), "1"});
}

void CSoakRun::Resize() {
    Do("resize", {std::to_string(Random(500, 1250)), std::to_string(Random(400, 1000))});
    // The board is read only after the new layout stands still; a grab during the change could
    // give squares that are about to move.
    m_session.WaitMainStill(200, 2000);
    if (std::optional<CTopWindow> main = m_session.MainWindow()) m_mainBox = main->box;
    UpdateBoard();
}

void CSoakRun::ChooseMenuItem(const CSoakMenuItem& item, int nKeyPauseMs) {
    PointerIntoMain();
    const int nBefore = m_session.PopupCount();
    Do("key", {"F10"});
    // If no menu opens, the item's letters must not be sent, as they would reach the main window
    // as plain keys.
    if (!CSession::WaitUntil([&] { return m_session.PopupCount() > nBefore; }, 2000)) return;
    // F10 opens the first menu with nothing chosen; Down chooses its first item, and from there
    // the menu's own letters and arrows work.
    std::vector<std::string> astrKeys(item.nMenu, "Right");
    astrKeys.push_back("Down");
    astrKeys.insert(astrKeys.end(), item.astrKeys.begin(), item.astrKeys.end());
    if (nKeyPauseMs <= 0) {
        Do("key", astrKeys);
    } else {
        // A busy program may open a sub-menu after the next key has already gone to its parent:
        // one key at a time, with time for each menu to open.
        for (const std::string& strKey : astrKeys) {
            Do("key", {strKey});
            std::this_thread::sleep_for(std::chrono::milliseconds(nKeyPauseMs));
        }
    }
    CSession::WaitUntil([&] { return m_session.PopupCount() <= nBefore; }, 1000);
}

// The same weighted pick as in Key; as the roll is at most the total, some item is always reached.
void CSoakRun::Menu() {
    const auto& aItems = SoakMenuItems();
    int nTotal = 0;
    for (const CSoakMenuItem& item : aItems) nTotal += item.nWeight;
    int nRoll = Random(1, nTotal);
    for (const CSoakMenuItem& item : aItems)
        if ((nRoll -= item.nWeight) <= 0) return ChooseMenuItem(item);
}

// Needs more than 2 s without a menu or dialog, then a main window that stands still. Each menu or
// dialog starts the 2 s again, while a window that still moves is just looked at again in the next
// round, until the time is up.
bool CSoakRun::Settle(int nTimeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
    auto quietSince = Clock::now();
    while (Clock::now() < deadline) {
        if (!Healthy()) return false;
        if (m_session.PopupCount() > 0) {
            Do("key", {"Escape"});
            quietSince = Clock::now();
        } else if (std::optional<CTopWindow> dialog = TopDialog()) {
            AnswerDialog(*dialog, true);
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince > std::chrono::seconds(2)) {
            // A creation run's counter moves and cells fly in after it without a dialog: the
            // program has settled once its window stands still (the clock's tick leaves gaps).
            if (m_session.WaitMainStill(600, 1000)) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "dialogs kept coming at the end of the run";
    return false;
}

}  // namespace e2e
