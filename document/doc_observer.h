// How the game document tells its views what changed.
#pragma once

class IDocObserver {
public:
    virtual ~IDocObserver() = default;
    virtual void OnDocumentUpdate(int nHint) = 0;
};
