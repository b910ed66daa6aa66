/*
 * Tracks which active place the pointer is over and tells the key held in KeyDragState. An enter
 * takes effect at once, while an exit waits in a routine for the end of the frame, so that an
 * enter on another place can cancel it. The places share lastPlace and lastKey through
 * KeyDragState. Drags and scrolls are passed on to the scroll view above, whatever the place's
 * type.
 */
#include "objects/place_keys_controller.h"

#include "app/debuger.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/widgets/scroll_rect.h"
#include "objects/inventory_catcher.h"
#include "objects/key_drag_state.h"
#include "objects/key_transform.h"

#include <algorithm>

namespace game {

void PlaceKeysController::Describe(engine::Fields<PlaceKeysController>& f) {
    using IT = GameSettings::ItemType;
    f.field("type", &PlaceKeysController::type,
            {{"passive", IT::passive}, {"active", IT::active}, {"latent", IT::latent}})
        .field("waitID", &PlaceKeysController::waitID)
        .field("acceptID", &PlaceKeysController::acceptID)
        .method("CheckItem", &PlaceKeysController::CheckItem);
}

PlaceKeysController* PlaceKeysController::Instance() {
    return KeyDragState::Current().lastPlace.Get();
}

void PlaceKeysController::Awake() {
    // The search starts at the parent, so a ScrollRect on this object itself is passed over.
    engine::GameObject* parent = gameObject()->parent();
    MainScroll = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

bool PlaceKeysController::Waits(const std::string& id) const {
    return std::find(waitID.begin(), waitID.end(), id) != waitID.end();
}

bool PlaceKeysController::Accepts(const std::string& id) const {
    return std::find(acceptID.begin(), acceptID.end(), id) != acceptID.end();
}

void PlaceKeysController::OnPointerEnter(engine::PointerEventData&) {
    if (!IsActive()) return;
    KeyDragState& state = KeyDragState::Current();
    // A leave pending on the place the pointer came from is called off.
    if (PlaceKeysController* previous = state.lastPlace.Get()) previous->StopAllRoutines();
    // Set after the stop above, which needs the place left behind: going from A to B in one frame,
    // A's routine is stopped and cannot put A back or clear the key's place.
    state.lastPlace = this;
    if (KeyTransform* key = state.lastKey.Get()) {
        key->mouseOverPosition = gameObject();
        auto* inventory = InventoryCatcher::Instance();
        if (inventory && inventory->isHashed) CheckItem();
    }
    Debuger::Log("mouseOverPosition = " + gameObject()->name());
}

void PlaceKeysController::OnPointerExit(engine::PointerEventData&) {
    if (!IsActive()) return;
    StartRoutine(LeaveAtEndOfFrame());
}

engine::Routine PlaceKeysController::LeaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    KeyDragState& state = KeyDragState::Current();
    // lastPlace still names this place after the pointer has left, so Instance() keeps returning
    // it; just the key forgets the place.
    state.lastPlace = this;
    if (KeyTransform* key = state.lastKey.Get()) key->mouseOverPosition.Reset();
}

void PlaceKeysController::CheckItem() {
    KeyTransform* key = KeyTransform::Instance();
    // A key this place does not wait for is left as it is.
    if (key && Waits(key->repoID)) key->SetPosition();
}

void PlaceKeysController::OnBeginDrag(engine::PointerEventData& data) {
    if (MainScroll) MainScroll->OnBeginDrag(data);
}

void PlaceKeysController::OnDrag(engine::PointerEventData& data) {
    if (MainScroll) MainScroll->OnDrag(data);
}

void PlaceKeysController::OnEndDrag(engine::PointerEventData& data) {
    if (MainScroll) MainScroll->OnEndDrag(data);
}

void PlaceKeysController::OnScroll(engine::PointerEventData& data) {
    if (MainScroll) MainScroll->OnScroll(data);
}

} // namespace game
