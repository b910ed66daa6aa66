#pragma once
// A frame hook that knows whether it is still installed: backends that bind themselves to
// the running engine on first use (tweens in tests, for instance) ask IsBoundTo before each
// use and install themselves again when a new engine has taken over.
#include "engine/core/engine.h"

#include <functional>
#include <memory>

namespace engine {

class EngineHook {
public:
    EngineHook() = default;
    EngineHook(const EngineHook&) = delete;
    EngineHook& operator=(const EngineHook&) = delete;
    ~EngineHook();

    // True while the hook is installed in `engine` and that engine has not died.
    bool IsBoundTo(const Engine* engine) const;
    // Installs `fn` in `engine`'s `phase`; a previous installation stops running.
    void Bind(Engine& engine, FramePhase phase, std::function<void()> fn);
    // Stops the hook; it is removed from its engine when that engine still lives.
    void Unbind();

private:
    Engine* engine_ = nullptr;
    int hookId_ = 0;
    // Held only by the installed hook: it expires when the engine (and its hooks) dies.
    std::weak_ptr<int> alive_;
};

} // namespace engine
