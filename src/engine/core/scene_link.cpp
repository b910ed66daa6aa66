/*
 * Turns a start or a call of Load into one routine, which passes the scene name to the scene
 * manager after the delay.
 */
#include "engine/core/scene_link.h"

#include "engine/core/fields.h"
#include "engine/core/scene_manager.h"

namespace engine {

void SceneLink::Describe(Fields<SceneLink>& f) {
    f.field("scene", &SceneLink::scene)
        .field("seconds", &SceneLink::seconds)
        .field("loadOnStart", &SceneLink::loadOnStart)
        .method("Load", &SceneLink::Load);
}

void SceneLink::Start() {
    if (loadOnStart) Load();
}

void SceneLink::Load() {
    // A second click while the first one waits changes nothing.
    if (loading_) return;
    loading_ = true;
    StartRoutine(WaitAndLoad());
}

Routine SceneLink::WaitAndLoad() {
    // With seconds at 0 the routine asks for the load without waiting.
    if (seconds > 0) co_await Wait(seconds);
    SceneManager::Get().LoadScene(scene);
}

} // namespace engine
