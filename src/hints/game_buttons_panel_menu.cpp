// The ways out of a play scene and the panels over it: the menu drawer, the confirmation for
// leaving, the end-screen buttons, and the gamepad and Escape shortcuts.
#include "hints/game_buttons_panel.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/route.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/graphics/animator.h"
#include "play/find_hooks.h"

#include <algorithm>

namespace game {

using engine::GameObject;

namespace {

// Shows a panel over the scene, which stops its clocks and its taps.
void Cover(GameObject* panel) {
    // The panel is made active before its opening starts, so the animation has a shown object to
    // work on. The pause and the ignored clicks set here are lifted by ClosePanel, so a covered
    // scene has to be left through it or by loading another scene.
    panel->SetActive(true);
    GameButtonsPanel::StartPanelOpening(panel);
    HelpFunctions::PauseGame(true);
    HelpFunctions::IgnoreClicking(true);
}

const engine::Scene& ActiveScene() {
    return engine::SceneManager::Get().GetActiveScene();
}

} // namespace

// With a confirmation dialog this only opens it: no scene is loaded and no interstitial is
// requested. Both happen here only when the scene has no such dialog.
void GameButtonsPanel::Menu() {
    PlayMenuSound();
    RemoveWordsHighlightingIfNeeded();
    if (confirmDialog) {
        Show(confirmDialog.Get());
        return;
    }
    if (auto* app = AppController::Instance.Get()) app->MoveToLevel(1, false, "", false);
    FindHooks::ShowInterstitial();
}

void GameButtonsPanel::OpenMainMenu() {
    auto* app = AppController::Instance.Get();
    // Set before the load is requested, so the flag is in place by the time the menu scene comes
    // up.
    if (app) app->showMenu = true;
    PlayMenuSound();
    if (app) app->MoveToLevel(1, false, "", false);
}

void GameButtonsPanel::OpenPanel(GameObject* panel) {
    PlayMenuSound();
    if (panel) Show(panel);
}

void GameButtonsPanel::Show(GameObject* panel) {
    // Taking the panel off the closing list is what cancels a pending hide: HidePanelLater finds
    // no entry and leaves the panel shown. Dead references are swept out in the same pass.
    std::erase_if(closing_, [panel](const engine::Ref<GameObject>& p) { return !p || p.Get() == panel; });
    Cover(panel);
}

// The panel stays active while it fades and is hidden later by HidePanelLater, which acts only if
// the entry in closing_ is still there.
void GameButtonsPanel::ClosePanel(GameObject* panel) {
    PlayMenuSound();
    if (panel) {
        StartPanelHiding(panel);
        closing_.emplace_back(panel);
        StartRoutine(HidePanelLater(panel));
    }
    // Play resumes at once, without waiting for the fade, and also when the panel is null, so a
    // wrong name cannot leave the game paused.
    HelpFunctions::PauseGame(false);
    HelpFunctions::IgnoreClicking(false);
}

engine::Routine GameButtonsPanel::HidePanelLater(engine::Ref<GameObject> panel) {
    co_await engine::Wait(panelCloseSeconds);
    // A panel opened again meanwhile stays.
    const auto it = std::find_if(closing_.begin(), closing_.end(),
                                 [&](const engine::Ref<GameObject>& p) { return p.Get() == panel.Get(); });
    if (it == closing_.end()) co_return;
    // The entry goes even when the panel was destroyed during the wait; only the hiding is skipped
    // then.
    closing_.erase(it);
    if (panel) panel->SetActive(false);
}

GameObject* GameButtonsPanel::PanelNamed(const std::string& name) const {
    // The panels set in the scene are compared first, so they win over another object of the same
    // name in the hierarchy.
    for (const auto& known : {confirmDialog, optionsGO, ShopGO, EnergyDialogGO, DialogGO})
        if (known && known->name() == name) return known.Get();
    // Below the root of the panel's canvas, shown or not.
    const GameObject* root = gameObject();
    // Climbs to the topmost parent, because the panels need not lie below this object. If it has
    // no parent, the search starts at the object itself.
    while (root->parent())
        root = root->parent();
    GameObject* found = root->FindChild(name);
    if (!found) Debuger::LogWarning("GameButtonsPanel : no panel named \"" + name + "\"");
    return found;
}

void GameButtonsPanel::OpenPanelNamed(const std::string& name) {
    // An unknown name gives null, and OpenPanel then plays the sound but covers nothing.
    OpenPanel(PanelNamed(name));
}

void GameButtonsPanel::ClosePanelNamed(const std::string& name) {
    ClosePanel(PanelNamed(name));
}

void GameButtonsPanel::Replay() {
    PlayMenuSound();
    Debuger::Log("GameButtonsPanel : Replay");
    auto* app = AppController::Instance.Get();
    // A second tap while a scene is loading stops here, so it starts no second load and logs no
    // second event.
    if (!app || app->loadSceneInProgress) return;
    const engine::Scene& scene = ActiveScene();
    AnalyticsManager::LogEvent(
        "ReplayLevel",
        {{"LevelName", scene.name()}, {"LevelIndex", scene.buildIndex()}, {"From", "WinScreen Replay"}});
    // Loading the active scene's own build index starts the same level afresh.
    app->MoveToLevel(scene.buildIndex(), true, "", false);
    FindHooks::ShowInterstitial();
    // Sets the preview count to 3 whatever it was: 0 becomes 3, and so does 7.
    if (auto* player = KivoPlayer::Current()) player->SetFeaturePreviewHint(3);
}

void GameButtonsPanel::Next() {
    PlayMenuSound();
    Debuger::Log("GameButtonsPanel : Next");
    auto* app = AppController::Instance.Get();
    if (!app || app->loadSceneInProgress) return;
    // Goes straight to the following scene when the map is skipped or the route has ended: from
    // build index 7 to 8, with no interstitial. Otherwise the way leads through scene 1, and an
    // interstitial is requested.
    if (app->IsSkipMap() || app->CurrentStep() == Route::routeEnded) {
        app->MoveToLevel(ActiveScene().buildIndex() + 1, true, app->GetLocationOnRoute(), false);
        return;
    }
    AnalyticsManager::LogEvent("LoadMenu");
    app->MoveToLevel(1, true, "", false);
    FindHooks::ShowInterstitial();
}

// Unlike Menu, this asks for no confirmation, as the level is already over.
void GameButtonsPanel::MenuButtonClickAfterLevelEnd() {
    PlayMenuSound();
    Debuger::Log("GameButtonsPanel : 菜单按钮点击结束关卡=========");
    AnalyticsManager::LogEvent("LoadMenuAfterEndLevel");
    if (auto* app = AppController::Instance.Get()) app->MoveToLevel(1, true, "", false);
}

// --- the drawer ---

void GameButtonsPanel::MenuButtonClick() {
    // The sound belongs to the button and not to ToggleMenu, so a drawer closed by
    // CloseMenuIfNeeded stays silent.
    PlayMenuSound();
    ToggleMenu();
}

void GameButtonsPanel::ToggleMenu() {
    if (moveScrollBar) return;
    // Blocks further toggles until FinishDrawerMove clears it. It is set even without a drawer
    // object, and the routine started below clears it in that case too.
    moveScrollBar = true;
    if (drawer) {
        // The drawer is shown while it opens and stays, and hidden once it has closed.
        if (!drawerOpen) drawer->SetActive(true);
        if (auto* animation = drawer->GetComponent<engine::Animator>())
            animation->SetTrigger(drawerOpen ? "menuClose" : "menuOpen");
    }
    // Flipped only after the trigger is chosen, since the choice needs the old state. From here on
    // it tells where the drawer is going, which FinishDrawerMove uses to decide whether to hide
    // it.
    drawerOpen = !drawerOpen;
    StartRoutine(DrawerMoves());
}

engine::Routine GameButtonsPanel::DrawerMoves() {
    co_await engine::Wait(drawerMoveSeconds);
    FinishDrawerMove();
    co_await engine::NextFrame();
}

void GameButtonsPanel::FinishDrawerMove() {
    // A drawer that has just opened stays active; only one that was closing is hidden.
    if (drawer && !drawerOpen) drawer->SetActive(false);
    moveScrollBar = false;
}

void GameButtonsPanel::CloseMenuIfNeeded() {
    // ToggleMenu would open a closed drawer, so the state is checked first. A drawer in motion is
    // left to finish, even if it is opening.
    if (drawerOpen && !moveScrollBar) ToggleMenu();
}

// --- shortcuts ---

void GameButtonsPanel::HandleShortcuts() {
    // Once an object named "EndScreen" is found, all the shortcuts below are off, Escape included.
    if (GameObject::Find("EndScreen")) return;
    const engine::InputState& in = engine::InputState::Current();
    if (in.GetButtonUp("Gamepad_Menu") && !moveScrollBar) Menu();
    // B leaves only from an open drawer, while the menu button works with the drawer open or
    // closed.
    if (in.GetButtonUp("Gamepad_B") && drawerOpen && !moveScrollBar) Menu();
    if (in.GetButtonUp("Gamepad_X")) HintButton();
    if (in.GetButtonUp("Gamepad_Y")) OnButtonClickScope();
    // Escape needs both panels to be set in the scene; with either missing it does nothing.
    if (in.keysUp.count("Escape") == 0 || !confirmDialog || !optionsGO) return;
    // Both states are read before anything is opened or closed, so one press does one thing. With
    // neither panel shown it calls Menu, with one shown it closes that one, and with both shown it
    // does nothing.
    const bool confirming = confirmDialog->activeSelf();
    const bool options = optionsGO->activeSelf();
    if (!confirming && !options)
        Menu();
    else if (options && !confirming)
        ClosePanel(optionsGO.Get());
    else if (confirming && !options)
        ClosePanel(confirmDialog.Get());
}

} // namespace game
