/*
 * Takes a snapshot of the active scene's data, joined with what the application object holds under
 * that scene's name.
 */
#include "play/find_level.h"

#include "app/app_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace game {

FindLevel FindLevel::Current() {
    FindLevel level;
    const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
    level.sceneName = scene.name();
    level.buildIndex = scene.buildIndex();
    AppController* app = AppController::Instance.Get();
    // Name and build index are already filled in here; parameters and pass keep their defaults.
    if (!app) return level;
    level.parameters = app->GetLevelParameters(level.sceneName);
    level.pass = app->GetPassForLevel(level.sceneName);
    return level;
}

} // namespace game
