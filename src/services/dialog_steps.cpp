/*
 * Gives the dialogs small stateless helpers that tolerate missing objects: a null panel, owner or
 * audio manager makes a call do nothing or return null. Sounds go through AppController to its
 * AudioManager. Fades are only requested here, by setting flags that PanelFadeSwitches holds.
 */
#include "services/dialog_steps.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/help_functions.h"
#include "app/panel_fade_switches.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/text.h"
#include "engine/platform/application.h"

namespace game {

namespace {
AudioManager* Audio() {
    auto* app = AppController::Instance.Get();
    return app ? app->GetAudioManager() : nullptr;
}
} // namespace

void DialogSteps::PlayMenuSound() {
    if (auto* audio = Audio()) audio->PlayMenuButton();
}

void DialogSteps::PlayClickSound() {
    if (auto* audio = Audio()) audio->PlayClick();
}

void DialogSteps::Open(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    // A panel without this component is still shown, just with no fade requested.
    if (auto* fade = panel->GetComponent<PanelFadeSwitches>()) {
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

void DialogSteps::StartHiding(engine::GameObject* panel) {
    // Without the component nothing happens at all, so the owner's own hiding is what removes such
    // a panel.
    if (auto* fade = panel ? panel->GetComponent<PanelFadeSwitches>() : nullptr) fade->hidePanel = true;
}

engine::Text* DialogSteps::TextOf(engine::GameObject* owner) {
    return owner ? owner->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void DialogSteps::SetText(engine::GameObject* owner, const std::string& key) {
    if (auto* text = TextOf(owner)) text->text = HelpFunctions::LocalizedText(key);
}

AnalyticsParameters DialogSteps::LevelParameters() {
    const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
    // A scene with build index 5 is logged as LevelIndex 4.
    return {{"LevelName", scene.name()}, {"LevelIndex", scene.buildIndex() - 1}};
}

bool DialogSteps::InternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace game
