// Recording fakes of every platform service, for tests: what was shown, played and opened is kept
// in order, and the answers, the clock and the shell's success are scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform::fakes {

struct ShownBox {
    std::string strText;
    std::string strCaption;
    unsigned nType = 0;
    unsigned nHelpContext = 0;
};

class CRecordingMessageBox : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, unsigned nType,
             unsigned nHelpContext) override;
    // Answers to give, first to last; once they run out every box answers IDOK (IDYES for
    // a Yes/No box).
    std::deque<int> answers;
    std::vector<ShownBox> shown;
    std::vector<std::string> Texts() const;
};

struct PlayedSound {
    int nResource = 0;  // 0 for a beep
    int nFrequency = 0;
    int nMilliseconds = 0;
    bool operator==(const PlayedSound&) const = default;
};

class CRecordingSound : public ISound {
public:
    void PlayWave(int nResource) override { played.push_back({nResource, 0, 0}); }
    void Beep(int nFrequency, int nMilliseconds) override {
        played.push_back({0, nFrequency, nMilliseconds});
    }
    std::vector<int> Waves() const;
    std::vector<PlayedSound> played;
};

class CRecordingShell : public IShell {
public:
    bool Open(const std::string& strTarget) override {
        opened.push_back(strTarget);
        return bSucceed;
    }
    bool bSucceed = true;
    std::vector<std::string> opened;
};

// A clock that only moves when told to, or by a fixed step at every reading.
class CFakeClock : public IClock {
public:
    uint32_t TickCount() override {
        uint32_t nNow = nTicks;
        nTicks += nStepPerRead;
        return nNow;
    }
    void Sleep(unsigned nMilliseconds) override {
        slept.push_back(nMilliseconds);
        nTicks += nMilliseconds;
    }
    uint32_t nTicks = 0;
    uint32_t nStepPerRead = 0;
    std::vector<unsigned> slept;
};

class CRecordingUi : public IUi {
public:
    void BeginWaitCursor() override { ++nWaitDepth, ++nWaitBegins; }
    void EndWaitCursor() override { --nWaitDepth; }
    bool PumpPendingMessages() override {
        ++nPumps;
        return bPumpResult;
    }
    int nWaitDepth = 0;
    int nWaitBegins = 0;
    int nPumps = 0;
    bool bPumpResult = true;
};

// All fakes together, installed for the life of the object.
class CFakePlatform {
public:
    CFakePlatform();
    ~CFakePlatform();
    CFakePlatform(const CFakePlatform&) = delete;
    CFakePlatform& operator=(const CFakePlatform&) = delete;

    CRecordingMessageBox messageBox;
    CRecordingSound sound;
    CRecordingShell shell;
    CFakeClock clock;
    CRecordingUi ui;

private:
    Services m_previous;
};

}  // namespace platform::fakes
