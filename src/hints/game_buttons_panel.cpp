// The panel's life, the kind of play it hints for, and what it answers the find game.
#include "hints/game_buttons_panel.h"

#include "app/gui_parameters.h"
#include "app/kivo_player.h"
#include "app/panel_fade_switches.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/platform/reward_interval_timer.h"
#include "hints/hint_info_manager.h"
#include "objects/game_logic_puzzle.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"

namespace game {

// Ties the panel's members to the names used from outside the code. These need not match the C++
// names: "OpenPanel" runs OpenPanelNamed and "ClosePanel" runs ClosePanelNamed, so renaming a
// string here breaks whatever refers to it.
void GameButtonsPanel::Describe(engine::Fields<GameButtonsPanel>& f) {
    f.field("lassoTemplate", &GameButtonsPanel::lassoTemplate)
        .field("photoHintBG", &GameButtonsPanel::photoHintBG)
        .field("photoHintImage", &GameButtonsPanel::photoHintImage)
        .field("hintButton", &GameButtonsPanel::hintButton)
        .field("hintButtonEmptySprite", &GameButtonsPanel::hintButtonEmptySprite)
        .field("hintButtonSprite", &GameButtonsPanel::hintButtonSprite)
        .field("timer", &GameButtonsPanel::timer)
        .field("rewardImage", &GameButtonsPanel::rewardImage)
        .field("itemCountPanel", &GameButtonsPanel::itemCountPanel)
        .field("drawer", &GameButtonsPanel::drawer)
        .field("confirmDialog", &GameButtonsPanel::confirmDialog)
        .field("optionsGO", &GameButtonsPanel::optionsGO)
        .field("ShopGO", &GameButtonsPanel::ShopGO)
        .field("EnergyDialogGO", &GameButtonsPanel::EnergyDialogGO)
        .field("DialogGO", &GameButtonsPanel::DialogGO)
        .field("prescriptPanel", &GameButtonsPanel::prescriptPanel)
        .field("activityIndicator", &GameButtonsPanel::activityIndicator)
        .method("HintButton", &GameButtonsPanel::HintButton)
        .method("OnHitButton", &GameButtonsPanel::OnHitButton)
        .method("OnButtonClickScope", &GameButtonsPanel::OnButtonClickScope)
        .method("textItemClick", &GameButtonsPanel::textItemClick)
        .method("CloseLight", &GameButtonsPanel::CloseLight)
        .method("RemoveWordsHighlightingIfNeeded", &GameButtonsPanel::RemoveWordsHighlightingIfNeeded)
        .method("DeactivateTimer", &GameButtonsPanel::DeactivateTimer)
        .method("Menu", &GameButtonsPanel::Menu)
        .method("MenuButtonClick", &GameButtonsPanel::MenuButtonClick)
        .method("OpenMainMenu", &GameButtonsPanel::OpenMainMenu)
        .method("OpenPanel", &GameButtonsPanel::OpenPanelNamed)
        .method("ClosePanel", &GameButtonsPanel::ClosePanelNamed)
        .method("Replay", &GameButtonsPanel::Replay)
        .method("Next", &GameButtonsPanel::Next)
        .method("MenuButtonClickAfterLevelEnd", &GameButtonsPanel::MenuButtonClickAfterLevelEnd)
        .method("ToggleMenu", &GameButtonsPanel::ToggleMenu)
        .method("CloseMenuIfNeeded", &GameButtonsPanel::CloseMenuIfNeeded);
}

// Offers this one object under three service interfaces, so that users need not know the panel's
// class. Each one provided here has to be withdrawn in OnDestroy.
void GameButtonsPanel::Awake() {
    Instance = this;
    engine::ProvideService<SceneControlsService>(this, gameObject());
    engine::ProvideService<SceneActivityIndicator>(this, gameObject());
    engine::ProvideService<HintCountService>(this, gameObject());
}

void GameButtonsPanel::Start() {
    engine::GameObject* tour = gameObject()->FindChild("HintInfoPanel");
    // A panel below this object is preferred; the search by name is the fallback, and finding none
    // leaves both members null.
    if (!tour) tour = engine::GameObject::Find("HintInfoPanel");
    hintInfoPanel = tour;
    hintInfoScript = tour ? tour->GetComponent<HintInfoManager>() : nullptr;
    hintsType = HintsTypeOf(engine::GameObject::Find("GameController"));
    if (auto* screen = GUIParameters::Instance.Get()) {
        // Remembered so that OnDestroy removes the listener from the very object it was added to,
        // even if GUIParameters::Instance has changed by then.
        screenSource_ = screen;
        // The listener holds a reference and not a bare `this`, and checks it before each call, so
        // an event that comes after the panel has gone does nothing.
        engine::Ref<GameButtonsPanel> self(this);
        screenListener_ = screen->ScreenSizeChanged.AddListener(
            [self](GUIParameters* source, const ScreenSizeEventArgs& args) {
                if (self) self->OnScreenSizeChanged(source, args);
            });
    }
}

void GameButtonsPanel::Update() {
    HandleShortcuts();
}

void GameButtonsPanel::OnDestroy() {
    engine::WithdrawService<SceneControlsService>(this);
    engine::WithdrawService<SceneActivityIndicator>(this);
    engine::WithdrawService<HintCountService>(this);
    // An id of 0 means that no listener was added, as when there was no GUIParameters at Start.
    if (screenSource_ && screenListener_ != 0)
        screenSource_->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
    // Another panel may have taken over Instance in its own Awake; clearing it without this check
    // would lose that one.
    if (Instance.Get() == this) Instance.Reset();
}

void GameButtonsPanel::OnScreenSizeChanged(GUIParameters*, const ScreenSizeEventArgs&) {
    AdjustZooming();
}

GameButtonsPanel::HintsType GameButtonsPanel::HintsTypeOf(const engine::GameObject* controller) {
    // The puzzle comes first, then the pairs and differences games before the find game:
    // they derive from it.
    if (!controller) return HintsType::other;
    // The first match decides. A pairs or differences game would also be found as a GameLogicFind,
    // so asking for that earlier would give `find` for all three.
    if (controller->GetComponent<GameLogicPuzzle>()) return HintsType::puzzle;
    if (controller->GetComponent<GameLogicFindPair>()) return HintsType::findpair;
    if (controller->GetComponent<GameLogicDifference>()) return HintsType::difference;
    if (controller->GetComponent<GameLogicFind>()) return HintsType::find;
    return HintsType::other;
}

void GameButtonsPanel::AdjustZooming() {
    // A hint can mark two objects; either reference may be empty, and an object without a PickItem
    // or a lasso is passed over.
    for (const auto& item : {hintedObject, anotherHintedObject}) {
        if (!item) continue;
        auto* pick = item->GetComponent<PickItem>();
        if (!pick || !pick->lassoGO) continue;
        // Copies the local position, not the world one, so the lasso lands on the item only where
        // both are measured in the same parent space.
        pick->lassoGO->rectTransform()->SetLocalPosition(item->rectTransform()->localPosition());
    }
}

// --- what the find game and the task panel ask ---

int GameButtonsPanel::PreviewHintCount() const {
    // Without a current player the count is 0, the same answer as for a player who has no hints
    // left.
    auto* player = KivoPlayer::Current();
    return player ? player->FeaturePreviewHint() : 0;
}

bool GameButtonsPanel::SetItemCountText(const std::string& text) {
    // False tells the caller that the text was not set: there is no count panel, it is hidden in
    // the hierarchy, or it has no label.
    if (!itemCountPanel || !itemCountPanel->activeInHierarchy()) return false;
    auto* label = itemCountPanel->GetComponentInChildren<engine::Text>(true);
    if (!label) return false;
    label->text = text;
    return true;
}

// Takes the same path as a click on the item's name in the task panel, then restarts the wait for
// the next reward if a timer exists.
void GameButtonsPanel::RequestHint(const std::string& itemName) {
    textItemClick(itemName);
    if (auto* recharge = engine::RewardIntervalTimer::Current()) recharge->ResetNextRewardTime();
}

// Only raises flags on the panel's PanelFadeSwitches and returns at once, so the panel is not yet
// open when the caller goes on. A null panel, or one without that component, is ignored.
void GameButtonsPanel::StartPanelOpening(engine::GameObject* panel) {
    auto* fade = panel ? panel->GetComponent<PanelFadeSwitches>() : nullptr;
    if (!fade) return;
    fade->resetPanel = true;
    fade->openPanel = true;
}

void GameButtonsPanel::StartPanelHiding(engine::GameObject* panel) {
    // Like opening, this only leaves a request, and a null panel is allowed.
    if (auto* fade = panel ? panel->GetComponent<PanelFadeSwitches>() : nullptr) fade->hidePanel = true;
}

void GameButtonsPanel::ShowActivityIndicator() {
    // The indicator is an optional scene reference; without one the call does nothing.
    if (activityIndicator) activityIndicator->SetActive(true);
}

} // namespace game
