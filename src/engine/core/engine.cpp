/*
 * Runs the frames of one run and destroys its objects. Construction makes this engine and its
 * state current, and destruction puts the previous ones back. Step advances the clock, runs hooks,
 * component callbacks and routines, then handles queued destroys and the pending scene load.
 * Components that leave the live list become null holes, so passes that walk it by index stay
 * valid until Compact closes the gaps.
 */
#include "engine/core/engine.h"

#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"

#include <algorithm>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
} // namespace

Engine* Engine::Current() {
    return currentEngine;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // What ran before any engine (or between two) does not leak into this run.
    if (!currentEngine) DetachedRunState().Clear();
    previous_ = currentEngine;
    currentEngine = this;
    // Must come before the Time call below, which writes to whichever run state is current.
    previousState_ = SetCurrentRunState(&state_);
    time_ = &state_.Get<TimeState>();
    Time::SetFixedFrameTime(config_.fixedFrameTime);
    Random::InitState(config_.seed);
    Resources::SetContentRoot(config_.contentDir);
    if (!config_.dataDir.empty() && prefs_.Open(config_.dataDir)) PlayerPrefs::SetCurrent(&prefs_);
    scenes_ = std::make_unique<SceneManager>(*this);
    routines_.SetClock(0, 0, 0);
}

Engine::~Engine() {
    // Scenes go first so that OnDestroy still finds this engine running.
    scenes_.reset();
    services_.Clear();
    // Cleared while still installed, so a destructor in it that uses Run<T>() reaches this run's
    // older entries.
    state_.Clear();
    SetCurrentRunState(previousState_);
    currentEngine = previous_;
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemovePhaseHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunPhase(FramePhase phase) {
    // The copy lets a hook add or remove hooks during the loop. One removed meanwhile is still
    // called from the copy; EngineHook's token turns that call into nothing.
    auto hooks = hooks_;
    for (auto& h : hooks)
        if (h.phase == phase) h.fn();
}

void Engine::RegisterLive(Component* component) {
    component->liveIndex_ = live_.size();
    live_.push_back(component);
    ++liveListWork_;
}

// Leaves a hole instead of erasing, which would shift the indexes of the others. A second call
// finds kNotLive, fails the size test and changes nothing.
void Engine::UnregisterLive(Component* component) {
    const size_t at = component->liveIndex_;
    component->liveIndex_ = Component::kNotLive;
    ++liveListWork_;
    if (at >= live_.size() || live_[at] != component) return;
    live_[at] = nullptr;
    ++liveHoles_;
}

void Engine::RunStarts() {
    // The count is fixed first, so components registered by a Start wait for the next frame; each
    // slot is read afresh because a callback may have emptied it.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    // Components that woke during this pass wait for the next frame.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::Step(double realSeconds) {
    TimeState& time = *time_;
    time.Advance(realSeconds);
    routines_.SetClock(time.frameCount, time.time, time.realTime);
    RunPhase(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    routines_.ResumeFrame(time.frameCount, time.time, time.realTime);
    RunUpdates(true);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    routines_.ResumeEndOfFrame(time.frameCount);
    ProcessDestroys();
    scenes_->CompletePendingLoad(time.frameCount);
    routines_.Collect();
    // Indexes shift here, so it comes after every pass over the list.
    Compact();
}

void Engine::Compact() {
    // Waits for 64 holes or a quarter of the list: of 200 slots, 40 holes stay and 50 are closed.
    if (liveHoles_ < 64 && liveHoles_ * 4 < live_.size()) return;
    liveListWork_ += live_.size();
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = i;
    liveHoles_ = 0;
}

void Engine::QueueDestroy(Object* object, float delay) {
    if (!object || object->IsDestroying()) return;
    // An immediate destroy is marked now, so repeated calls queue nothing. A delayed one stays
    // unmarked until its time.
    if (delay <= 0) object->MarkDestroying();
    destroys_.push_back({RefBase(object), Time::time() + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    // Entries still waiting are moved to the front. The 1e-9 margin absorbs rounding: ten steps of
    // 0.1 sum to slightly under 1, yet a destroy due at 1 still goes.
    const double now = time_->time;
    // Destroying may queue more; those wait for their own turn.
    auto due = std::partition(destroys_.begin(), destroys_.end(),
                              [now](const PendingDestroy& d) { return d.due > now + 1e-9; });
    std::vector<PendingDestroy> ready(std::make_move_iterator(due), std::make_move_iterator(destroys_.end()));
    destroys_.erase(due, destroys_.end());
    for (auto& d : ready)
        DestroyNow(d.target.GetObject());
}

void Engine::DestroyNow(Object* object) {
    if (!object) return;
    object->MarkDestroying();
    if (auto* g = dynamic_cast<GameObject*>(object)) return DestroyObjectNow(g);
    if (auto* c = dynamic_cast<Component*>(object)) return DestroyComponentNow(c);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* owner = c->gameObject();
    if (!owner) return;
    if (c == owner->rectTransform()) {
        Console::Error("GAMEOBJECT: the RectTransform of \"" + owner->name() +
                       "\" cannot be destroyed alone");
        return;
    }
    if (c->enabledCalled_) {
        // Cleared before the callback, so a nested destroy does not call OnDisable twice.
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    c->StopAllRoutines();
    if (c->awoken_) {
        c->OnDestroy();
        UnregisterLive(c);
    }
    owner->RemoveComponent(c);
}

void Engine::DestroyObjectNow(GameObject* g) {
    RunDestroyCallbacks(g);
    // Detached after the callbacks, so OnDisable and OnDestroy run with the object still in its
    // place in the hierarchy.
    auto owned = g->Detach();
    owned.reset();
}

void Engine::DestroyRoots(std::vector<std::unique_ptr<GameObject>>& roots) {
    // Index loop: a callback may place a new root, which goes the same way.
    for (size_t i = 0; i < roots.size(); ++i)
        RunDestroyCallbacks(roots[i].get());
    // Freed after the last root's callbacks, so these can still reach objects of earlier roots.
    roots.clear();
}

void Engine::RunDestroyCallbacks(GameObject* g) {
    // Callbacks for the whole subtree first; the caller then frees it at once.
    std::vector<GameObject*> subtree{g};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_)
            subtree.push_back(child.get());
    // Two passes, parents before children: the subtree's OnDisable calls all come before its first
    // OnDestroy.
    for (auto* o : subtree) {
        o->MarkDestroying();
        for (auto& c : o->components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            c->StopAllRoutines();
        }
    }
    for (auto* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
                UnregisterLive(c.get());
            }
}

} // namespace engine
