// The plain hint: one object still to find is ringed for three seconds and the view scrolls to
// it. Hints come from the stored count, or, with none left, from a rewarded video.
#include "hints/game_buttons_panel.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/kivo_player.h"
#include "app/prefs_tools.h"
#include "app/sdk_manager.h"
#include "app/tags_manager.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_builder.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/platform/channel_sdk.h"
#include "hints/hint_info_manager.h"
#include "hints/place_key_hint.h"
#include "hints/puzzle_piece_hint.h"
#include "objects/game_logic_puzzle.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"

#include <charconv>

namespace game {

using engine::GameObject;

namespace {

// "HintTimeout" read as a whole number; 30 when it is none.
int TagSeconds(const std::string& text) {
    // Only a tag that is a number from end to end counts. "45" gives 45, while "45s" stops before
    // the end, an empty tag has no digits and a value too large for int is an error, so those
    // three give 30.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 30;
}

} // namespace

// Static and silent when the app or its audio manager is absent, so a scene started without them
// still works.
void GameButtonsPanel::PlayMenuSound() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
}

void GameButtonsPanel::PlayHintSound() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayHint();
}

void GameButtonsPanel::HintButton() {
    if (PrefsTools::CanHintByNum()) {
        // The count is taken whenever it was above 0, also when nothing could be hinted.
        OnHitButton();
        // Only this path spends a stored hint. A hint earned by a video goes straight to
        // OnHitButton and leaves the stored count alone.
        PrefsTools::AddHint(-1);
        return;
    }
    ShowRewardedHint();
}

void GameButtonsPanel::ShowRewardedHint() {
    // The answer can come long after the tap, when the scene may be gone, so the callback keeps a
    // Ref and tests it before using the panel.
    engine::Ref<GameButtonsPanel> self(this);
    // One video, one answer (the advertising front empties the slot at its first result).
    SDKManager::ShowReward([self](const std::string& code) {
        if (code == "1" && self) self->OnHitButton();
    });
}

// The helper for the scene's kind of play sets useHints when it found something to hint, and that
// flag alone decides whether AfterHint counts the hint. The drawer and the preview are closed
// before the guard, so even a press that gives no hint clears them away.
void GameButtonsPanel::OnHitButton() {
    Debuger::Log("===提示===");
    CloseMenuIfNeeded();
    RemoveWordsHighlightingIfNeeded();
    if (useHints) return;
    PlayHintSound();
    // Cleared first, so that a press which finds nothing does not leave the object of an earlier
    // hint here.
    hintObj.Reset();
    switch (hintsType) {
    case HintsType::find:
        if (auto* logic = GameLogicFind::Instance.Get()) HintFindItem(*logic);
        break;
    case HintsType::puzzle:
        if (auto* logic = GameLogicPuzzle::Instance.Get()) {
            // A misplaced or crooked piece is set right; nothing is ringed.
            hintObj = PuzzlePieceHint::Give(*logic);
            // Null means that no piece was set right; the hint is then not counted and the tour
            // stays as it is.
            useHints = hintObj != nullptr;
        }
        break;
    case HintsType::findpair:
        if (auto* pairs = GameLogicFindPair::Instance.Get()) HintPairItem(*pairs);
        break;
    case HintsType::difference:
        if (auto* differences = GameLogicDifference::Instance.Get()) HintDifference(*differences);
        break;
    case HintsType::other:
        Debuger::Log("VORTANE GameButtonsPanel : Hint for Transiton scene");
        break;
    default:
        break;
    }
    if (useHints) AfterHint();
}

// Tries three sources in order: a random listed item, the first usable activated item, then a
// place and its key. The first that yields something ends the search, so one press never uses two
// sources.
bool GameButtonsPanel::HintFindItem(GameLogicFind& logic) {
    std::vector<GameObject*> left;
    // Empty references are dropped before the draw, so the random index cannot land on one.
    for (const auto& item : logic.activeItems)
        if (item) left.push_back(item.Get());
    if (!left.empty()) {
        useHints = true;
        // The index relies on Range leaving out its upper end: with 3 items left it has to be 0, 1
        // or 2.
        hintObj = left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
        DoHintObj(hintObj.Get(), true, false);
        return true;
    }
    // Nothing listed is left: the objects the rules put aside for the hint system (places
    // that take keys are the board's, below).
    for (const auto& item : logic.activatedItems) {
        if (!item || item->GetComponent<PlaceKeysController>()) continue;
        useHints = true;
        hintObj = item;
        DoHintObj(item.Get(), true, false);
        return true;
    }
    return HintPlaceAndKey(false);
}

bool GameButtonsPanel::HintPlaceAndKey(bool anyPlace) {
    const InventoryCatcher* inventory = InventoryCatcher::Instance();
    // Returning false leaves useHints unset, so a location without an inventory counts no hint.
    if (!inventory) return false;
    const PlaceKeyHint::Choice choice = PlaceKeyHint::Choose(*inventory, anyPlace);
    if (!choice.found) return false;
    // Set before the parts of the choice are looked at: sending a wrong key home counts as a hint
    // too, although nothing may be ringed.
    useHints = true;
    if (choice.place && choice.item) {
        // Only the place scrolls the view; a second scroll for the item would compete with the
        // first.
        DoHintObj(choice.place, true, false);
        // The item's ring is stretched over its slot: 140 % of the item.
        DoHintObj(choice.item, false, true);
    }
    if (choice.wrongKey) choice.wrongKey->BackToStart();
    return true;
}

// Makes one lasso for each call and gives it its own removal routine. An object with a PickItem
// gets the lasso as a sibling and is remembered; another object gets it as a child.
void GameButtonsPanel::DoHintObj(GameObject* objToBeHinted, bool moveScroll, bool resizeForRepository) {
    if (!objToBeHinted) return;
    if (moveScroll) ScrollMoveToObj(objToBeHinted, 0);
    GameObject* lasso = lassoTemplate.empty() ? nullptr : engine::InstantiateTemplate(lassoTemplate);
    if (!lasso) {
        Debuger::LogWarning("VORTANE GameButtonsPanel : lassoTemplate \"" + lassoTemplate +
                            "\" could not be made");
        return;
    }
    lasso->SetName("HintLasso");
    engine::RectTransform* ring = lasso->rectTransform();
    auto* pick = objToBeHinted->GetComponent<PickItem>();
    if (!pick) {
        lasso->SetParent(objToBeHinted);
        // Scale and position are local values, so they are set after SetParent, when the parent
        // they refer to is the final one.
        ring->localScale = {1, 1, 1};
        ring->SetLocalPosition({0, 0});
        if (resizeForRepository) {
            // Anchors are fractions of the parent: from -0.2 to 1.2 is 1.4 times its size. An
            // object 100 wide gets a ring from -20 to 120, which is 140 wide. The offsets must be
            // zero for the ring's edges to lie exactly on the anchors.
            ring->anchorMin = {-0.2f, -0.2f};
            ring->anchorMax = {1.2f, 1.2f};
            ring->SetOffsetMin({0, 0});
            ring->SetOffsetMax({0, 0});
        }
    } else {
        pick->lassoGO = lasso;
        // Two slots, because one hint can ring two objects: the first goes into hintedObject, the
        // next into anotherHintedObject.
        if (!hintedObject)
            hintedObject = objToBeHinted;
        else
            anotherHintedObject = objToBeHinted;
        lasso->SetParent(objToBeHinted->parent());
        ring->localScale = {1, 1, 1};
        // Lasso and item share a parent here, so the item's local position can be copied without
        // conversion.
        ring->SetLocalPosition(objToBeHinted->rectTransform()->localPosition());
    }
    StartRoutine(RemoveLassoLater(lasso));
}

engine::Routine GameButtonsPanel::RemoveLassoLater(engine::Ref<GameObject> lasso) {
    co_await engine::Wait(lassoSeconds);
    // The lasso may have been destroyed during the wait, together with its parent for instance, so
    // the reference is tested first.
    if (lasso) engine::Destroy(lasso.Get());
    hintedObject.Reset();
    anotherHintedObject.Reset();
}

void GameButtonsPanel::AfterHint() {
    ShowHintButtonSprite(hintButtonEmptySprite);
    ++countHint;
    // Must run before the tour's bubble is closed below, since it reads isHintInfoEnabled to
    // choose the short time of 3 seconds.
    WorkOutTimeout();
    HintInfoManager* tour = hintInfoScript.Get();
    if (tour && tour->gameObject()->activeInHierarchy() && tour->isHintInfoEnabled) {
        tour->isHintInfoEnabled = false;
        tour->CloseTabHelper("Hint", 0);
        AnalyticsManager::LogEvent("EventTutorialComplete");
    }
    // Clears useHints again, so that the next press gets past the guard in OnHitButton.
    StopsHintBlockTimer();
    Debuger::Log("====开启提示计时器====");
}

void GameButtonsPanel::WorkOutTimeout() {
    auto* app = AppController::Instance.Get();
    auto* tags = app ? app->GetTAGsManager() : nullptr;
    // Without an app, a tags manager or a value the tag is empty, which TagSeconds turns into 30.
    const std::string tag = tags ? tags->getTAGsValue(TAGsManager::feature_HintTimeout).value_or("") : "";
    const HintInfoManager* tour = hintInfoScript.Get();
    const bool tourBubbleUp = tour && tour->gameObject()->activeInHierarchy() && tour->isHintInfoEnabled;
    const KivoPlayer* player = KivoPlayer::Current();
    const bool fastHint = player && player->GetFeature(KivoPlayer::FeatureId_FastHint);
    // A missing app counts as the bonus day having ended, so the time then comes from the empty
    // tag unless an earlier rule applies.
    timeout = RechargeSeconds(fastHint, AppController::isDebugBuild(), !app || app->IsDayEndedForHintBonus(),
                              tag, tourBubbleUp);
}

int GameButtonsPanel::RechargeSeconds(bool fastHint, bool debugBuild, bool bonusDayEnded,
                                      const std::string& hintTimeoutTag, bool tourBubbleUp) {
    // The order is the priority. The tour with fastHint gives 3, fastHint in a debug build gives
    // 4, and the tag is read only when none of these holds and the bonus day has ended: "45" then
    // gives 45. Otherwise it is 15.
    if (tourBubbleUp) return 3;
    if (fastHint) return 4;
    if (debugBuild) return 3;
    if (bonusDayEnded) return TagSeconds(hintTimeoutTag);
    return 15;
}

void GameButtonsPanel::ShowHintButtonSprite(const engine::SpriteRef& sprite) {
    // An unset sprite keeps the button's present picture instead of blanking it.
    if (!hintButton || !sprite) return;
    if (auto* image = hintButton->GetComponent<engine::Image>()) image->sprite = sprite;
}

void GameButtonsPanel::StopsHintBlockTimer() {
    ShowHintButtonSprite(hintButtonSprite);
    useHints = false;
}

void GameButtonsPanel::DeactivateTimer() {
    if (timer) timer->gameObject()->SetActive(false);
    StopsHintBlockTimer();
    // This ends DrawerMoves as well, which would have cleared moveScrollBar. FinishDrawerMove can
    // stand in for it at any moment, because drawerOpen already holds the state the drawer was
    // moving to.
    StopAllRoutines();
    // A drawer caught moving ends its move at once, or it would stay blocked.
    if (moveScrollBar) FinishDrawerMove();
}

} // namespace game
