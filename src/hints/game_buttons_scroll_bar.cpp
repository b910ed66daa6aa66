/*
 * Keeps a popup menu sized and placed from the HUD's menu button and carries out its map and shop
 * entries. Showing the popup starts a routine that waits a frame, places it and marks it as
 * placed; from then on a change of screen size starts the same routine while the popup is active.
 * Placement is split into a pure calculation from plain numbers and a step that applies the result
 * to the transform. The shop entry works through the buttons panel, which holds the shop object
 * and closes the drawer.
 */
#include "hints/game_buttons_scroll_bar.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "app/shop_dialog.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "hints/game_buttons_panel.h"
#include "play/find_hooks.h"

namespace game {

void GameButtonsScrollBar::Describe(engine::Fields<GameButtonsScrollBar>& f) {
    f.field("centerOfPanelRelativeToMenuButtonSize",
            &GameButtonsScrollBar::centerOfPanelRelativeToMenuButtonSize)
        .field("panelSizeRelativeToMenuButtonSize", &GameButtonsScrollBar::panelSizeRelativeToMenuButtonSize)
        .field("menuButton", &GameButtonsScrollBar::menuButton)
        .method("MapInGame", &GameButtonsScrollBar::MapInGame)
        .method("ShopInGame", &GameButtonsScrollBar::ShopInGame);
}

void GameButtonsScrollBar::Awake() {
    Instance = this;
    if (auto* screen = GUIParameters::Instance.Get()) {
        screenSource_ = screen;
        // The listener holds a reference rather than a bare this, so a call that comes after the
        // popup is gone does nothing.
        engine::Ref<GameButtonsScrollBar> self(this);
        screenListener_ = screen->ScreenSizeChanged.AddListener(
            [self](GUIParameters* source, const ScreenSizeEventArgs& args) {
                if (self) self->OnScreenSizeChanged(source, args);
            });
    }
}

void GameButtonsScrollBar::OnEnable() {
    // Shown again after a change of the screen's size while it was hidden: placed again too.
    StartRoutine(PlaceNextFrame());
}

// The listener is removed from the same source it was added to, and an id of 0 means none was
// added. Instance is cleared only while it still points here, because a newer popup may have taken
// it over in Awake.
void GameButtonsScrollBar::OnDestroy() {
    if (screenSource_ && screenListener_ != 0)
        screenSource_->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
    if (Instance.Get() == this) Instance.Reset();
}

// Before the first placement the routine from OnEnable is still due, and a hidden popup is placed
// by OnEnable when it is shown again, so both cases are left out here.
void GameButtonsScrollBar::OnScreenSizeChanged(GUIParameters*, const ScreenSizeEventArgs&) {
    if (startEnds && gameObject()->activeInHierarchy()) StartRoutine(PlaceNextFrame());
}

engine::Routine GameButtonsScrollBar::PlaceNextFrame() {
    // The HUD lays its buttons out in the same frame; a frame later they have their sizes.
    co_await engine::NextFrame();
    Place();
    startEnds = true;
}

GameButtonsScrollBar::Placement GameButtonsScrollBar::PlaceBeside(float buttonX, float buttonSize,
                                                                  float playShare, engine::Vector2 current,
                                                                  float centerShare, float sizeShare) {
    // With buttonX 10, buttonSize 100, playShare 0.75, both shares 0.5 and a current size of 200
    // by 400, the anchor is (0, 0.25), the position (60, -400) and the size 50 by 100. A second
    // call with 50 by 100 keeps that size and gives the position (60, -100).
    Placement p;
    p.anchor = {0, 1 - playShare};
    p.anchoredPosition = {buttonX + buttonSize * centerShare, -current.y};
    const float width = buttonSize * sizeShare;
    // A popup with no width yet has no shape to keep, so its height stays as it is and the
    // division by zero is avoided.
    p.size = {width, current.x > 0 ? width * current.y / current.x : current.y};
    return p;
}

void GameButtonsScrollBar::Place() {
    if (!menuButton) return;
    const engine::RectTransform* button = menuButton->rectTransform();
    const float m = GUIParameters::Instance ? GUIParameters::Instance->minZoom : 0.85f;
    engine::RectTransform* rect = rectTransform();
    // The position follows the popup's height, which the first pass may change; the second
    // pass (same shape, same size) puts it where the new height belongs.
    for (int pass = 0; pass < 2; ++pass) {
        const Placement p =
            PlaceBeside(button->anchoredPosition.x, button->sizeDelta.x, m, rect->size(),
                        centerOfPanelRelativeToMenuButtonSize, panelSizeRelativeToMenuButtonSize);
        // Both anchors go to one point, so that sizeDelta is the popup's full size and not an
        // addition to a stretched one.
        rect->anchorMin = rect->anchorMax = p.anchor;
        rect->anchoredPosition = p.anchoredPosition;
        rect->sizeDelta = p.size;
    }
}

// Without the application object the sound and the scene change are skipped, but the event is
// still logged and the interstitial still requested.
void GameButtonsScrollBar::MapInGame() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
    AnalyticsManager::LogEvent("LoadMenuBeforeEndLevel");
    if (app) app->MoveToLevel(1, false, "", false);
    FindHooks::ShowInterstitial();
}

void GameButtonsScrollBar::ShopInGame() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
    const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
    AnalyticsManager::LogEvent("OpenShop",
                               {{"LevelName", scene.name()}, {"LevelIndex", scene.buildIndex() - 1}});
    GameButtonsPanel* panel = GameButtonsPanel::Instance.Get();
    engine::GameObject* shop = panel ? panel->ShopGO.Get() : nullptr;
    auto* dialog = shop ? shop->GetComponent<ShopDialog>() : nullptr;
    // Null here covers a missing panel, a panel without a shop object and a shop object without
    // the dialog; the drawer is still closed below if there is a panel.
    if (!dialog) {
        Debuger::LogWarning("GameButtonsScrollBar : ShopInGame - the scene has no shop");
    } else {
        dialog->OpenShopDialog();
        GameButtonsPanel::StartPanelOpening(shop);
    }
    if (panel) panel->CloseMenuIfNeeded();
}

} // namespace game
