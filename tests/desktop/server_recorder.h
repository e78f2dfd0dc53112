// A single-instance server for tests that keeps what it posts, so that a test decides when the
// posted calls run (as the GUI thread would) and sees which paths they opened.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/single_instance.h"

class CServerRecorder {
public:
    CSingleInstanceServer MakeServer() {
        return CSingleInstanceServer(
            [this](const std::string& strPath) { m_astrOpened.push_back(strPath); },
            [this](std::function<void()> fnCall) {
                std::lock_guard lock(m_mutex);
                m_afnPosted.push_back(std::move(fnCall));
            });
    }

    // Runs what the server posted; returns the paths it opened.
    std::vector<std::string> RunPosted() {
        std::vector<std::function<void()>> afnCalls;
        {
            std::lock_guard lock(m_mutex);
            afnCalls.swap(m_afnPosted);
        }
        for (auto& fnCall : afnCalls) fnCall();
        return std::exchange(m_astrOpened, {});
    }

    // Paths opened outside a posted call (there should never be any).
    const std::vector<std::string>& OpenedSoFar() const { return m_astrOpened; }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_afnPosted;
    std::vector<std::string> m_astrOpened;
};
