/*
 * Start launches a routine that waits `seconds` of scaled time and then asks the SceneManager for
 * `scene`, both being described fields.
 */
#include "engine/core/load_scene_after.h"

#include "engine/core/fields.h"
#include "engine/core/scene_manager.h"

namespace engine {

void LoadSceneAfter::Describe(Fields<LoadSceneAfter>& f) {
    f.field("scene", &LoadSceneAfter::scene).field("seconds", &LoadSceneAfter::seconds);
}

void LoadSceneAfter::Start() {
    StartRoutine(WaitAndLoad());
}

Routine LoadSceneAfter::WaitAndLoad() {
    co_await Wait(seconds);
    SceneManager::Get().LoadScene(scene);
}

CURIO_COMPONENT(LoadSceneAfter)

} // namespace engine
