// The board view's way to its game: the wx document it is attached to holds one.
#pragma once

class CDocSuDoKu;

class IGameHolder {
public:
    virtual ~IGameHolder() = default;
    virtual CDocSuDoKu& Game() = 0;
};
