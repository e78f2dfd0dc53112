// How a framework document that holds the game keeps its own modified flag, file name and title
// in step with the game's.
#pragma once

#include <string>

class IDocHooks {
public:
    virtual ~IDocHooks() = default;
    virtual void OnModifiedChanged(bool bModified) = 0;
    // The game's new file; empty while untitled.
    virtual void OnPathNameChanged(const std::string& strPath) = 0;
};
