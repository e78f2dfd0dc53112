/*
 * Routes the program's free service functions to the installed implementations, or to defaults
 * that need no window or sound device. Each call looks up its pointer in the shared g_services
 * through Pick, so a change made by Install takes effect from the next call. The pointers are not
 * owned here: an installed object must live until it is replaced.
 */
#include "platform/services.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace platform {
namespace {

// Without a window the text goes to standard error and the first button is the answer.
class CConsoleMessageBox : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, unsigned nType,
             unsigned) override {
        std::fprintf(stderr, "%s%s%s\n", strCaption.c_str(), strCaption.empty() ? "" : ": ",
                     strText.c_str());
        // Only the low four bits choose the button set: 0x24 & 0xF gives 0x4, which is MB_YESNO,
        // so the answer is IDYES.
        return (nType & 0xF) == MB_YESNO ? IDYES : IDOK;
    }
};

class CSilentSound : public ISound {
public:
    void PlayWave(int) override {}
    void Beep(int, int) override {}
};

class CNoShell : public IShell {
public:
    bool Open(const std::string&) override { return false; }
};

class CSteadyClock : public IClock {
public:
    uint32_t TickCount() override {
        using namespace std::chrono;
        // The steady clock does not go back, but the cast wraps after 2^32 ms, about 49.7 days.
        // Unsigned 32-bit subtraction still gives the interval across a wrap: 5 - 4294967290 is
        // 11.
        return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Sleep(unsigned nMilliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
    }
};

class CNoUi : public IUi {
public:
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool PumpPendingMessages() override { return true; }
};

CConsoleMessageBox g_defaultMessageBox;
CSilentSound g_defaultSound;
CNoShell g_defaultShell;
CSteadyClock g_defaultClock;
CNoUi g_defaultUi;

Services g_services;

template <class T>
T& Pick(T* pInstalled, T& fallback) {
    return pInstalled ? *pInstalled : fallback;
}

}  // namespace

Services Install(const Services& services) {
    Services previous = g_services;
    // Replaces the whole set: a member left null falls to its default, not to the earlier service.
    // To change just one, start from Installed().
    g_services = services;
    return previous;
}

Services Installed() { return g_services; }

int ShowMessage(const std::string& strText, unsigned nType, unsigned nHelpContext,
                const std::string& strCaption) {
    // The cast makes both arguments agree on the interface as T; with the default's own class the
    // deduction would conflict.
    return Pick(g_services.pMessageBox, static_cast<IMessageBox&>(g_defaultMessageBox))
        .Show(strText, strCaption, nType, nHelpContext);
}

void PlayWave(int nResource) {
    Pick(g_services.pSound, static_cast<ISound&>(g_defaultSound)).PlayWave(nResource);
}

void Beep(int nFrequency, int nMilliseconds) {
    Pick(g_services.pSound, static_cast<ISound&>(g_defaultSound)).Beep(nFrequency, nMilliseconds);
}

bool ShellOpen(const std::string& strTarget) {
    return Pick(g_services.pShell, static_cast<IShell&>(g_defaultShell)).Open(strTarget);
}

uint32_t TickCount() {
    return Pick(g_services.pClock, static_cast<IClock&>(g_defaultClock)).TickCount();
}

void Sleep(unsigned nMilliseconds) {
    Pick(g_services.pClock, static_cast<IClock&>(g_defaultClock)).Sleep(nMilliseconds);
}

void BeginWaitCursor() { Pick(g_services.pUi, static_cast<IUi&>(g_defaultUi)).BeginWaitCursor(); }

void EndWaitCursor() { Pick(g_services.pUi, static_cast<IUi&>(g_defaultUi)).EndWaitCursor(); }

// With no UI installed this stays true, so a long operation that polls it carries on.
bool PumpPendingMessages() {
    return Pick(g_services.pUi, static_cast<IUi&>(g_defaultUi)).PumpPendingMessages();
}

}  // namespace platform
