#pragma once
// A singleton that lives for the whole run (see GlobalObject).

namespace game {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

} // namespace game
