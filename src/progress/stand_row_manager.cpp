/*
 * Sets a row up once, in Start, and restarts its location on a press. A set levelImage makes it a
 * map row, which is locked or opened in place; otherwise it is an end-screen row, which hides
 * itself or moves to the front.
 */
#include "progress/stand_row_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "progress/stand_progress.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/widgets/button.h"

namespace game {

void StandRowManager::Describe(engine::Fields<StandRowManager>& f) {
    f.field("levelName", &StandRowManager::levelName)
        .field("levelIndex", &StandRowManager::levelIndex)
        .field("levelImage", &StandRowManager::levelImage)
        .field("levelImageLock", &StandRowManager::levelImageLock)
        .field("split", &StandRowManager::split)
        .field("buttons", &StandRowManager::buttons)
        .field("levelImageFace", &StandRowManager::levelImageFace)
        .method("LoadLevel", &StandRowManager::LoadLevel);
}

void StandRowManager::Start() {
    if (levelImage)
        StartMapRow();
    else
        StartEndScreenRow();
}

void StandRowManager::StartEndScreenRow() {
    const std::string active = engine::SceneManager::Get().GetActiveScene().name();
    // The energy dialog waives only the achievements condition; the location must still be reached
    // and bear the active scene's name.
    if ((!InsideEnergyDialog() && !AppController::HaveAchievements(active)) ||
        !StandProgress::IsReachedForEndScreen(levelName) || levelName != active) {
        HideRow();
        return;
    }
    if (split) split->SetActive(false);
    // The help tour's reward bubbles point at the first row of the content.
    gameObject()->SetAsFirstSibling();
}

void StandRowManager::StartMapRow() {
    // A locked row leaves levelImageLock untouched, so the lock shows only if the layout already
    // has it active.
    if (StandProgress::IsLocked(levelName)) {
        levelImage->interactable = false;
        return;
    }
    auto* app = AppController::Instance.Get();
    Debuger::Log(levelName + " location opened " + Debuger::Text(app && app->IsLocationOpened(levelName)));
    levelImage->interactable = true;
    if (levelImageLock) levelImageLock->SetActive(false);
}

void StandRowManager::HideRow() {
    if (split) split->SetActive(false);
    gameObject()->SetActive(false);
}

// Climbs from the parent upwards at any depth; the row's own name is not tested.
bool StandRowManager::InsideEnergyDialog() const {
    for (const engine::GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->name() == energyDialogName) return true;
    return false;
}

void StandRowManager::LoadLevel() {
    StandProgress::PlayMenuButton();
    // Sends the row's levelIndex field as it stands, whereas the rewards work their number out
    // from the map.
    StandProgress::LogReplay(levelName, levelIndex);
    StandProgress::StartLocation(levelName);
}

} // namespace game
