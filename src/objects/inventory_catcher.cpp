/*
 * Runs the inventory bar of a scene and the board its keys are placed on. Additions fill the slots
 * in turn through the shared repoIndex; a press, or a finger sliding in, picks the nearest item,
 * and movingObj carries it from PickAt to Release while its KeyTransform handles the drag.
 * CheckKeysAtPosition tests the board and, once it is complete, either leaves the ending to the
 * rules or starts StandardEnd. That routine sets endGame, which stops the clock, then waits and
 * hands over the score.
 */
#include "objects/inventory_catcher.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "objects/inventory_layout_service.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"
#include "play/find_hooks.h"
#include "play/find_rule_events.h"
#include "play/game_logic_find.h"
#include "play/text_panel_worker.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

std::string Number(float value) {
    char text[32];
    // Text longer than the buffer is cut to 31 characters instead of running past it.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string TwoDigits(long value) {
    // 7 becomes "07", while 125 keeps its three digits.
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

KeyTransform* KeyOf(const GameObject* item) {
    // Accepts null, so callers can pass an empty reference straight in.
    return item ? item->GetComponent<KeyTransform>() : nullptr;
}

} // namespace

void InventoryCatcher::Describe(engine::Fields<InventoryCatcher>& f) {
    f.field("repoSlots", &InventoryCatcher::repoSlots)
        .field("repoItems", &InventoryCatcher::repoItems)
        .field("slots", &InventoryCatcher::slots)
        .field("time", &InventoryCatcher::time)
        .field("isHashed", &InventoryCatcher::isHashed)
        .method("CheckKeysAtPosition", &InventoryCatcher::CheckKeysAtPosition)
        .method("SetScoreAndEndGame", &InventoryCatcher::SetScoreAndEndGame);
}

InventoryCatcher* InventoryCatcher::Instance() {
    // The service is looked up on each call rather than cached; callers must be ready for null
    // when no inventory has registered.
    return engine::FindService<InventoryCatcher>();
}

void InventoryCatcher::Awake() {
    // The object answers to four service types, and OnDestroy has to withdraw the same four.
    engine::ProvideService<InventoryCatcher>(this, this);
    engine::ProvideService<InventoryService>(this, this);
    engine::ProvideService<RuleInventory>(this, this);
    engine::ProvideService<ActivationService>(this, this);
}

void InventoryCatcher::OnDestroy() {
    engine::WithdrawService<InventoryCatcher>(this);
    engine::WithdrawService<InventoryService>(this);
    engine::WithdrawService<RuleInventory>(this);
    engine::WithdrawService<ActivationService>(this);
}

// --- additions -----------------------------------------------------------------------------

bool InventoryCatcher::AddToInventory(const std::string& repoID) {
    // The bar may be hidden until something is put into it, so an addition shows it first.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    return AddItemToRepository(repoID, -1);
}

bool InventoryCatcher::AddItemToRepository(const std::string& id, int index, const std::string& image1,
                                           const std::string& image2) {
    // An index of -1 means the next place in turn.
    const int at = index == -1 ? repoIndex : index;
    // The range and both references are tested before anything changes, so a refused addition
    // leaves repoIndex and the slots as they were.
    if (at < 0 || static_cast<size_t>(at) >= repoSlots.size() ||
        static_cast<size_t>(at) >= repoItems.size() || !repoSlots[static_cast<size_t>(at)] ||
        !repoItems[static_cast<size_t>(at)]) {
        Debuger::LogWarning("REPO_CATCHER : no slot " + std::to_string(at) + " for " + id +
                            " (the inventory has " + std::to_string(repoSlots.size()) + ")");
        return false;
    }
    // An explicit index also moves the running position: after an addition at 4, the next one
    // without an index goes to 5.
    repoIndex = at;
    repoSlots[static_cast<size_t>(at)]->SetActive(true);
    GameObject* item = repoItems[static_cast<size_t>(at)].Get();
    // The object takes the id as its name, which is how IsObjectInRepo can later find it.
    item->SetName(id);
    if (KeyTransform* key = KeyOf(item)) {
        key->repoID = id;
        key->index = at;
        // A hashed inventory gets its pictures from the caller; an empty name keeps the picture
        // already there.
        if (isHashed && !image2.empty()) key->activeImage = engine::Sprite::Load(image2);
    }
    if (auto* image = item->GetComponent<engine::Image>()) {
        // In a plain inventory the id doubles as the name of the picture to load.
        if (!isHashed)
            image->sprite = engine::Sprite::Load("Images/Repository/" + id);
        else if (!image1.empty())
            image->sprite = engine::Sprite::Load(image1);
    }
    ++repoIndex;
    LayOutAgain();
    return true;
}

void InventoryCatcher::LayOutAgain() const {
    auto* layout = engine::FindService<InventoryLayoutService>();
    // Without a layout service the words are not rearranged either.
    if (!layout) return;
    layout->ResizeRepository();
    // The inventory and the words share the bottom bar.
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (TextPanelWorker* panel = logic ? logic->Panel() : nullptr) panel->ArrangeWords();
}

void InventoryCatcher::ShowInventoryTutorial() {
    if (slots.empty() || repoSlots.empty() || !repoSlots.front()) return;
    GameObject* first = repoSlots.front().Get();
    if (!first->activeInHierarchy() || engine::PlayerPrefs::HasKey(tutorialKey)) return;
    // The key is saved before the bubble is made, so the hint counts as shown even when there is
    // no AppController to show it.
    engine::PlayerPrefs::SetInt(tutorialKey, 1);
    engine::PlayerPrefs::Save();
    if (auto* app = AppController::Instance.Get())
        app->CreatePopupBubble(first, "Drag and drop the object", tutorialName, tutorialSeconds,
                               BubbleArrowPosition::centerBottom, -1, true);
}

// --- picking and releasing -----------------------------------------------------------------

std::vector<GameObject*> InventoryCatcher::repoItemsName() const {
    std::vector<GameObject*> items;
    for (const auto& item : repoItems) {
        KeyTransform* key = KeyOf(item.Get());
        // An item without an id or hidden in the hierarchy is left out, so it can never be picked.
        if (key && !key->repoID.empty() && item->activeInHierarchy()) items.push_back(item.Get());
    }
    return items;
}

bool InventoryCatcher::IsRepositoryActive() const {
    for (const auto& item : repoItems)
        if (item && item->activeInHierarchy()) return true;
    return false;
}

Vector2 InventoryCatcher::PanelPoint(Vector2 screen) const {
    const engine::RectTransform* rt = rectTransform();
    // The inverse transform measures from the pivot; adding pivot times size moves the origin to
    // the lower left corner. On a panel 800 wide with pivot 0.5, a local x of -100 becomes 300.
    return rt->InverseTransformPoint(screen) + Vector2::Scale(rt->pivot, rt->size());
}

bool InventoryCatcher::ItemInPanel(const GameObject* item, Vector2& centre) const {
    const auto corners = item->rectTransform()->GetWorldCorners();
    // The mean of the four corners is the item's middle, whatever its own pivot or rotation. It is
    // handed back even when the item lies outside, because the caller logs it.
    Vector2 sum{0, 0};
    for (const auto& c : corners)
        sum += Vector2{c.x, c.y};
    centre = rectTransform()->InverseTransformPoint(sum * 0.25f);
    const Vector2 size = rectTransform()->size();
    return centre.x >= 0 && centre.x <= size.x && centre.y >= 0 && centre.y <= size.y;
}

GameObject* InventoryCatcher::NearestItem(Vector2 p, float& distance) const {
    GameObject* chosen = nullptr;
    // Starting from the largest float lets the first item inside the panel win. On equal distances
    // the earlier item stays, and with no item the result is null.
    distance = std::numeric_limits<float>::max();
    for (GameObject* item : repoItemsName()) {
        if (!item->activeSelf()) continue;
        Vector2 centre;
        if (!ItemInPanel(item, centre)) {
            Debuger::Log("REPO_CATCHER : item OUT of the repo name=" + item->name() +
                         "  positionInRepo=" + Number(centre.x) + "," + Number(centre.y));
            continue;
        }
        Debuger::Log("REPO_CATCHER : item IN the repo name=" + item->name() +
                     "  positionInRepo=" + Number(centre.x) + "," + Number(centre.y));
        const float d = Vector2::Distance(centre, p);
        if (d < distance) {
            distance = d;
            chosen = item;
        }
    }
    return chosen;
}

void InventoryCatcher::PickAt(Vector2 screen) {
    const Vector2 p = PanelPoint(screen);
    Debuger::LogWarning("REPO_CATCHER : local: x=" + Number(p.x) + " y=" + Number(p.y));
    float distance = 0;
    GameObject* item = NearestItem(p, distance);
    if (!item) {
        Debuger::LogWarning("REPO_CATCHER : no items to move");
        return;
    }
    Debuger::LogWarning("REPO_CATCHER : selected item " + item->name() + " dst=" + Number(distance));
    const GameLogicFind* logic = GameLogicFind::Instance.Get();
    // While the find game still has items to collect, nothing can be taken from the bar. A scene
    // without that logic skips this test.
    if (logic && !logic->isNullItems) {
        Debuger::LogWarning("REPO_CATCHER : there are more items to collect");
        return;
    }
    KeyTransform* key = KeyOf(item);
    if (!key || !key->enabled()) {
        Debuger::LogWarning("REPO_CATCHER : no enabled actors");
        return;
    }
    // The item jumps to the pointer and is stored in movingObj before the drag begins, so the drag
    // starts from where the finger is.
    item->rectTransform()->SetPosition(screen);
    movingObj = item;
    key->BeginKeyDrag();
}

void InventoryCatcher::Release() {
    // Calling this with nothing held does nothing, as KeyOf accepts null.
    if (KeyTransform* key = KeyOf(movingObj.Get()); key && key->enabled()) key->EndKeyDrag();
    // Clearing the reference keeps Update and OnPointerUp from ending the same drag twice.
    movingObj.Reset();
}

void InventoryCatcher::OnPointerDown(engine::PointerEventData& data) {
    PickAt(data.position);
}

void InventoryCatcher::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void InventoryCatcher::OnPointerEnter(engine::PointerEventData& data) {
    // A finger sliding onto the panel picks as a press would; a mouse only hovers.
    if (!engine::InputState::Current().mousePresent && !movingObj) PickAt(data.position);
}

// --- each frame: the finger's release and the clock ----------------------------------------

void InventoryCatcher::Update() {
    const auto& input = engine::InputState::Current();
    // On a touch device the end of the touch is watched here too, so a held item is released even
    // if the panel gets no pointer-up call.
    if (!input.mousePresent && input.touchCount() > 0 &&
        input.touches.front().phase == engine::TouchPhase::Ended && movingObj)
        Release();
    // The clock advances only in a scene that has a time label, and stops once endGame is set.
    if (!time || endGame) return;
    AdvanceClock(engine::Time::deltaTime());
    time->text = ClockText(min, sec);
}

void InventoryCatcher::AdvanceClock(float dt) {
    sec += dt;
    // Keeps sec below 60 after each call, with whole minutes carried in min.
    if (sec >= 60) {
        sec = 0;
        ++min;
    }
}

std::string InventoryCatcher::ClockText(int minutes, float seconds) {
    // Seconds are rounded to the nearest whole: 1 minute and 12.6 seconds reads "01:13".
    return TwoDigits(minutes) + ":" + TwoDigits(std::lround(seconds));
}

// --- the board -----------------------------------------------------------------------------

bool InventoryCatcher::BoardComplete() const {
    for (const auto& slot : slots) {
        if (!slot) continue;
        const auto* place = slot->GetComponent<PlaceKeysController>();
        const KeyTransform* key = slot->GetComponentInChildren<KeyTransform>();
        // A slot passes when its place records a key and also waits for the id of the key found
        // among its children. One slot that fails decides the answer; empty references are passed
        // over.
        if (!place || !key || !place->keyAtThePlace || !place->Waits(key->repoID)) return false;
    }
    return true;
}

void InventoryCatcher::CheckKeysAtPosition() {
    if (endGame || !BoardComplete()) return;
    if (isHashed) {
        // Keys are locked before the event goes out, so they are already fixed when the rules
        // respond. If a rule takes the event, the standard end does not start.
        BlockHash();
        if (FindRuleEvents::Raise(Rule::EventType::ET_didLastHashPutOnPlace)) return;
    }
    StartRoutine(StandardEnd());
}

void InventoryCatcher::BlockHash() {
    for (const auto& slot : slots) {
        const auto* place = slot ? slot->GetComponent<PlaceKeysController>() : nullptr;
        // A slot without a place or without a key is simply passed over.
        if (KeyTransform* key = place ? KeyOf(place->keyAtThePlace.Get()) : nullptr)
            key->isTargetable = false;
    }
}

engine::Routine InventoryCatcher::StandardEnd() {
    // Set before the wait, so another check during the pause cannot start a second ending.
    endGame = true;
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (TextPanelWorker* panel = logic ? logic->Panel() : nullptr) panel->DisplayText(true, "Well done!");
    co_await engine::Wait(standardEndSeconds);
    SetScoreAndEndGame();
}

void InventoryCatcher::SetScoreAndEndGame() {
    auto* app = AppController::Instance.Get();
    // A score that is already set is kept. Otherwise it is the time in whole seconds: 2 minutes
    // and 5.8 seconds give 125.
    if (app && app->ScoreValue() == 0) app->SetScoreValue(min * 60 + static_cast<int>(sec));
    // The end dialog is opened only in a scene that has an object named "GameController".
    if (GameObject::Find("GameController")) FindHooks::DialogTrue();
}

// --- what the rules ask --------------------------------------------------------------------

std::string InventoryCatcher::GetObjectInSlotName(const std::string& slotName) {
    for (const auto& slot : slots) {
        if (!slot || slot->name() != slotName) continue;
        const auto* place = slot->GetComponent<PlaceKeysController>();
        // A slot of the right name but without a key does not end the search, so a later slot of
        // the same name can still answer.
        if (place && place->keyAtThePlace) return place->keyAtThePlace->name();
    }
    return "";
}

bool InventoryCatcher::IsObjectInRepo(const std::string& objectName) {
    const GameObject* object = GameObject::Find(objectName);
    // Being in the inventory means lying below this panel's object in the hierarchy; an object of
    // that name elsewhere does not count.
    return object && object->IsChildOf(gameObject());
}

void InventoryCatcher::Activate(const ActionContext& context) {
    // Only the type of the place changes; a key that Deactivate locked is not made targetable
    // again here.
    if (auto* place = context.actor ? context.actor->GetComponent<PlaceKeysController>() : nullptr)
        place->type = GameSettings::ItemType::active;
}

void InventoryCatcher::Deactivate(const ActionContext& context) {
    auto* place = context.actor ? context.actor->GetComponent<PlaceKeysController>() : nullptr;
    if (!place) return;
    place->type = GameSettings::ItemType::passive;
    // The key resting on the place is locked along with it.
    if (KeyTransform* key = KeyOf(place->keyAtThePlace.Get())) key->isTargetable = false;
}

} // namespace game
