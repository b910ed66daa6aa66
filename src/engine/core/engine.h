#pragma once
// The engine: owns the scenes, the routines, the frame and every piece of state of the run.
// One engine runs at a time (tests make a fresh one per case); Engine::Current() reaches it,
// and a second engine starts clean.
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/services.h"
#include "engine/io/pref_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class SceneManager;

struct EngineConfig {
    std::filesystem::path contentDir = "content";
    std::filesystem::path dataDir;
    double fixedFrameTime = 0; // seconds per frame; 0 measures real time
    std::uint64_t seed = 1;
    bool development = false;
    bool verbose = false;
    bool headless = false;
};

// Hooks that other layers plug into the frame, in this order within it.
enum class FramePhase { Input, Tweens, Layout, Draw };

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; null when none exists.
    static Engine* Current();

    const EngineConfig& config() const { return config_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    // The preference store on the data folder (PlayerPrefs reaches it while this engine runs).
    PrefStore& prefs() { return prefs_; }
    // What higher folders provide to lower ones while their components live.
    Services& services() { return services_; }
    // Everything else this run owns (time, input state, tweens, font metrics, ...): what
    // Run<T>() reaches while this engine is current.
    RunState& state() { return state_; }

    // One frame: input, Start/Update, routines, LateUpdate, tweens, layout, draw,
    // end-of-frame routines, deferred destroys, scene-load completion.
    void Step(double realSeconds = 1.0 / 60.0);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Destroys at the end of this frame (or `delay` scaled seconds later).
    void QueueDestroy(Object* object, float delay);
    // At once, with OnDisable/OnDestroy; what Destroy does when its time comes.
    void DestroyNow(Object* object);
    // Destroys every root of a list (a scene being unloaded): each root's callbacks in turn,
    // then all of them go at once, so the cost grows with the number of objects alone.
    void DestroyRoots(std::vector<std::unique_ptr<GameObject>>& roots);

    // Components enter the frame when they first wake.
    void RegisterLive(Component* component);
    void UnregisterLive(Component* component);
    // Slots of the live list touched so far by entering, leaving and compacting it: a
    // measure of that work for tests, which grows with the number of components.
    std::uint64_t liveListWork() const { return liveListWork_; }

private:
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroys();
    void DestroyObjectNow(GameObject* object);
    void RunDestroyCallbacks(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Compact();

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        RefBase target;
        double due;
    };

    EngineConfig config_;
    PrefStore prefs_;
    Services services_;
    // Declared before the scenes: destroyed after them, so OnDestroy still reaches it.
    RunState state_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    std::uint64_t liveListWork_ = 0;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<PendingDestroy> destroys_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
    RunState* previousState_ = nullptr;
    TimeState* time_ = nullptr; // this run's clock, held in state_
};

// The provider of T in the current run; null when none (or no engine runs).
template <class T> T* FindService() {
    Engine* e = Engine::Current();
    return e ? e->services().Find<T>() : nullptr;
}
// Provides `service` (owned by `owner`, when given) to the current run.
template <class T> void ProvideService(T* service, const Object* owner = nullptr) {
    if (Engine* e = Engine::Current()) e->services().Provide<T>(service, owner);
}
template <class T> void WithdrawService(const T* service) {
    if (Engine* e = Engine::Current()) e->services().Withdraw<T>(service);
}

} // namespace engine
