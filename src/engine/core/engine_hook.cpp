#include "engine/core/engine_hook.h"

namespace engine {

EngineHook::~EngineHook() {
    Unbind();
}

bool EngineHook::IsBoundTo(const Engine* engine) const {
    return engine && engine == engine_ && !alive_.expired();
}

void EngineHook::Bind(Engine& engine, FramePhase phase, std::function<void()> fn) {
    Unbind();
    auto token = std::make_shared<int>(0);
    engine_ = &engine;
    alive_ = token;
    // The token rides inside the hook; the hook runs only while this binding holds it.
    hookId_ = engine.AddPhaseHook(phase, [token, fn = std::move(fn)] {
        if (*token == 0) fn();
    });
}

void EngineHook::Unbind() {
    if (auto token = alive_.lock()) {
        *token = 1;
        engine_->RemovePhaseHook(hookId_);
    }
    engine_ = nullptr;
    hookId_ = 0;
    alive_.reset();
}

} // namespace engine
