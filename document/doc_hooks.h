// How a framework document that holds the game keeps its own modified flag, file name and title
// in step with the game's, and hears when a creation run starts and ends.
#pragma once

#include <string>

class IDocHooks {
public:
    virtual ~IDocHooks() = default;
    virtual void OnModifiedChanged(bool bModified) = 0;
    // The game's new file; empty while untitled.
    virtual void OnPathNameChanged(const std::string& strPath) = 0;
    // A creation run started or ended: toolbars learn of held commands only in idle time, which a
    // run seldom gives.
    virtual void OnBusyChanged() = 0;
};
