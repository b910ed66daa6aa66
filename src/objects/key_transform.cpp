/*
 * Carries a key between its inventory slot and the places of the board. A press starts a drag,
 * Update pins the key to the pointer, and the release chooses a target and starts a flight, which
 * re-parents the key on arrival and then settles it. checkPress is true while the key is dragged,
 * and isTargetable is false while it flies, which refuses new drags and further flights. A key on
 * a place is linked from both ends, myCurrentPlace here and keyAtThePlace there, so code that
 * frees or fills a place has to keep the two in step.
 */
#include "objects/key_transform.h"

#include "app/debuger.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/ui_field_codecs.h"
#include "objects/inventory_catcher.h"
#include "objects/key_drag_state.h"
#include "objects/place_keys_controller.h"
#include "play/find_rule_events.h"

#include <limits>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// One step of a flight: about one frame.
engine::WaitAwaiter Step() {
    return engine::Wait(engine::Time::deltaTime());
}

Vector2 WorldOf(const GameObject* object) {
    return object->rectTransform()->position();
}

PlaceKeysController* PlaceOf(const GameObject* object) {
    return object ? object->GetComponent<PlaceKeysController>() : nullptr;
}

// Re-parents `object` under `parent`, keeping where it is on the screen and how large it is
// there: anchored at one point of the new parent, sized to what it measured before.
void MoveUnder(GameObject* object, GameObject* parent) {
    // Position and size are measured before SetParent, because the scale that applies changes with
    // the parent. A key 80 wide at scale 1.5 measures 120; under a parent of scale 2 it gets a
    // sizeDelta of 60 and looks the same.
    engine::RectTransform* rect = object->rectTransform();
    const Vector2 world = WorldOf(object);
    const Vector2 worldSize = Vector2::Scale(rect->size(), rect->lossyScale());
    object->SetParent(parent);
    const Vector2 parentScale = parent->rectTransform()->lossyScale();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // With both anchors on one point sizeDelta is the size itself. A parent scaled to zero would
    // divide by zero, so the measured size is kept then.
    rect->sizeDelta = {parentScale.x != 0 ? worldSize.x / parentScale.x : worldSize.x,
                       parentScale.y != 0 ? worldSize.y / parentScale.y : worldSize.y};
    rect->SetPosition(world);
}

// Anchors the key inside its new parent with no offsets: `inset` 0.1 fills the middle of a
// slot, 0 covers a place.
void Fill(engine::RectTransform* rect, float inset) {
    // An inset of 0.1 spans 0.1 to 0.9 of the parent: 80 units of a slot 100 wide.
    rect->anchorMin = {inset, inset};
    rect->anchorMax = {1 - inset, 1 - inset};
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->localScale = {1, 1, 1};
}

// Exact comparison is enough, since a flight home is handed startPosKey itself and no arithmetic
// touches it on the way.
bool SamePoint(engine::Vector3 a, engine::Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void KeyTransform::Describe(engine::Fields<KeyTransform>& f) {
    f.field("index", &KeyTransform::index)
        .field("repoID", &KeyTransform::repoID)
        .field("activeImage", &KeyTransform::activeImage)
        .field("startPosKey", &KeyTransform::startPosKey)
        .method("BeginKeyDrag", &KeyTransform::BeginKeyDrag)
        .method("EndKeyDrag", &KeyTransform::EndKeyDrag)
        .method("BackToStart", &KeyTransform::BackToStart);
}

KeyTransform* KeyTransform::Instance() {
    return KeyDragState::Current().lastKey.Get();
}

void KeyTransform::Awake() {
    cvsGrp = GetComponent<engine::CanvasGroup>();
    if (!cvsGrp) {
        cvsGrp = gameObject()->AddComponent<engine::CanvasGroup>();
        cvsGrp->blocksRaycasts = true;
        cvsGrp->interactable = true;
        cvsGrp->ignoreParentGroups = true;
    }
    // The first picture is kept only for keys that have an activeImage; for the others BackToStart
    // loads the picture by repoID.
    if (activeImage)
        if (auto* image = GetComponent<engine::Image>()) startImage = image->sprite;
    rectTR = rectTransform();
    // Home is whatever parent the key has when it wakes, so it must already sit in its slot by
    // then.
    repoSlot = gameObject()->parent();
}

// Both flags change together: BeginKeyDrag reads interactable and refuses a key whose pointer
// blocking is off.
void KeyTransform::SetPointerBlocking(bool blocks) {
    if (!cvsGrp) return;
    cvsGrp->blocksRaycasts = blocks;
    cvsGrp->interactable = blocks;
}

Vector2 KeyTransform::PointerPosition() const {
    const auto& input = engine::InputState::Current();
    if (input.touchCount() > 0) return input.touches.front().position;
    return input.mousePosition;
}

bool KeyTransform::AcceptedBy(const GameObject* place) const {
    const PlaceKeysController* controller = PlaceOf(place);
    return controller && controller->Accepts(repoID);
}

bool KeyTransform::AwaitedBy(const GameObject* place) const {
    const PlaceKeysController* controller = PlaceOf(place);
    return controller && controller->Waits(repoID);
}

// --- the drag ------------------------------------------------------------------------------

void KeyTransform::BeginKeyDrag() {
    // Refuses a key in flight and one that is already being dragged.
    if (!isTargetable || (cvsGrp && !cvsGrp->interactable)) return;
    KeyDragState::Current().lastKey = this;
    GameObject* parent = gameObject()->parent();
    // Three levels up from the key: out of its slot and out of the slot's parent, into the object
    // that holds both.
    GameObject* above = parent && parent->parent() ? parent->parent()->parent() : nullptr;
    // Out of the inventory's grid, drawn over it.
    if (above) MoveUnder(gameObject(), above);
    // The slot is hidden only after the key has left it, since a hidden parent would hide the key
    // too.
    if (repoSlot) repoSlot->SetActive(false);
    if (auto* inventory = InventoryCatcher::Instance()) inventory->LayOutAgain();
    mouseOverPosition.Reset();
    if (auto* tutorial = GameObject::Find(InventoryCatcher::tutorialName)) engine::Destroy(tutorial);
    Debuger::Log("TransformKeys Instance = " + gameObject()->name());
    checkPress = true;
    // The places beneath the key must see the pointer.
    SetPointerBlocking(false);
}

void KeyTransform::Update() {
    if (checkPress) rectTransform()->SetPosition(PointerPosition());
}

void KeyTransform::OnPointerDown(engine::PointerEventData& data) {
    Debuger::Log("TransformKeys : press " + gameObject()->name());
    auto* inventory = InventoryCatcher::Instance();
    // A key still in its home slot goes through the inventory; one lying on a place starts its
    // drag directly.
    if (inventory && repoSlot && gameObject()->parent() == repoSlot.Get()) {
        inventory->PickAt(data.position);
        return;
    }
    BeginKeyDrag();
}

void KeyTransform::OnPointerUp(engine::PointerEventData&) {
    Debuger::Log("TransformKeys : release " + gameObject()->name());
    auto* inventory = InventoryCatcher::Instance();
    if (inventory && inventory->movingObj.Get() == gameObject()) {
        inventory->Release();
        return;
    }
    EndKeyDrag();
}

// With a picture 1000 high the threshold is 100: a waiting place 90 away beats one 20 away that
// does not wait for the key, and a lone place 120 away gives null.
GameObject* KeyTransform::CheckDistance() const {
    const GameObject* art = GameObject::Find("BackgroundArt");
    auto* inventory = InventoryCatcher::Instance();
    if (!art || !inventory) return nullptr;
    const float threshold = art->rectTransform()->size().y * thresholdOfPictureHeight;
    const Vector2 here = WorldOf(gameObject());
    GameObject* nearest = nullptr;
    GameObject* waiting = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& slot : inventory->slots) {
        const PlaceKeysController* place = PlaceOf(slot.Get());
        if (!place || !place->IsActive()) continue;
        const float d = Vector2::Distance(here, WorldOf(slot.Get()));
        if (d < best) {
            best = d;
            nearest = slot.Get();
        }
        if (d < threshold && place->Waits(repoID)) waiting = slot.Get();
    }
    if (waiting) return waiting;
    return nearest && best < threshold ? nearest : nullptr;
}

// With `raise` both ends of the link are cleared and the rules are told. Without it only the
// place's end is cleared, and myCurrentPlace stays for BackToStart to reset.
void KeyTransform::Unplug(bool raise) {
    GameObject* here = myCurrentPlace.Get();
    if (!here) return;
    if (!raise) Debuger::Log("keyAtThePlace = null ");
    if (auto* place = PlaceOf(here)) place->keyAtThePlace.Reset();
    if (raise) {
        // Cleared before the event, so rules that answer it find the key already off the place.
        myCurrentPlace.Reset();
        FindRuleEvents::Raise(Rule::EventType::ET_didUnplugFromSlot, here);
    }
}

void KeyTransform::EndKeyDrag() {
    if (!checkPress) return;
    checkPress = false;
    SetPointerBlocking(true);
    closiestSlot = CheckDistance();
    GameObject* over = mouseOverPosition.Get();
    GameObject* here = myCurrentPlace.Get();
    GameObject* near = closiestSlot.Get();
    // A key lifted from a place and dropped over that same place is not taken up and goes home. A
    // key that came from a place needs the pointer over another one; being near is enough only for
    // a key that lay on none.
    const bool takenUp = (over && over != here) || (near && !here);
    if (!takenUp) {
        if (!isTargetable) return;
        Unplug(false);
        BackToStart();
        return;
    }
    GameObject* target = nullptr;
    if (near && over) {
        const bool nearTakes = AcceptedBy(near), overTakes = AcceptedBy(over);
        // The place under the pointer wins if it accepts the key; the near one wins only when it
        // alone accepts.
        if (nearTakes || overTakes) target = nearTakes && !overTakes ? near : over;
    } else if (near) {
        target = AcceptedBy(near) ? near : nullptr;
    } else {
        target = AcceptedBy(over) ? over : nullptr;
    }
    if (target && target == near) mouseOverPosition = near;
    if (!target) {
        if (here) {
            Debuger::Log("keyAtThePlace = null ");
            Unplug(true);
        }
        BackToStart();
        return;
    }
    Unplug(true);
    if (auto* place = PlaceOf(target)) {
        KeyTransform* other =
            place->keyAtThePlace ? place->keyAtThePlace->GetComponent<KeyTransform>() : nullptr;
        // The key already there is sent home before the new one is entered: BackToStart clears
        // keyAtThePlace of its place, and in the other order it would wipe out the new key's
        // entry.
        if (other && other != this) other->BackToStart();
        place->keyAtThePlace = gameObject();
    }
    FlyTo(target);
}

void KeyTransform::SetPosition() {
    GameObject* place = mouseOverPosition.Get();
    if (!place) return;
    checkPress = false;
    if (auto* controller = PlaceOf(place)) controller->keyAtThePlace = gameObject();
    FlyTo(place);
}

// myCurrentPlace is set before the flight because Settle raises its event for that place. The
// pointer stays blocked until then.
void KeyTransform::FlyTo(GameObject* place) {
    rectTransform()->localScale = {1, 1, 1};
    myCurrentPlace = place;
    SetPointerBlocking(false);
    const Vector2 at = WorldOf(place);
    StartRoutine(MoveToStart({at.x, at.y, 0}, place));
}

void KeyTransform::BackToStart() {
    SetPointerBlocking(true);
    if (GameObject* here = myCurrentPlace.Get()) {
        if (auto* place = PlaceOf(here)) place->keyAtThePlace.Reset();
        myCurrentPlace.Reset();
    }
    if (auto* image = GetComponent<engine::Image>())
        image->sprite = startImage ? startImage : engine::Sprite::Load("Images/Repository/" + repoID);
    rectTransform()->localScale = {1, 1, 1};
    // Passing startPosKey as the point is what marks this flight as one home.
    StartRoutine(MoveToStart(startPosKey, repoSlot));
}

// --- the flight ----------------------------------------------------------------------------

engine::Routine KeyTransform::MoveToStart(engine::Vector3 moveto, engine::Ref<GameObject> parent) {
    // One flight at a time: a second one waits a step and gives up, and the first keeps its
    // target.
    if (!isTargetable) {
        co_await Step();
        co_return;
    }
    isTargetable = false;
    float d = 10;
    // The target is read anew on each pass, so a moving one is followed, and one that dies ends
    // the loop. From 100 units away the distances measured are 100, 70, 40, 10 and 0; the last 10
    // are covered in one step.
    while (d > arrivedUnits && parent) {
        const Vector2 from = WorldOf(gameObject());
        const Vector2 to = WorldOf(parent.Get());
        d = Vector2::Distance(from, to);
        rectTransform()->SetPosition(d <= stepUnits ? to : from + (to - from) * (stepUnits / d));
        co_await Step();
    }
    if (parent) Arrive(parent.Get());
    co_await Step();
    if (Settle(moveto, parent.Get())) co_return;
    co_await Step();
}

void KeyTransform::Arrive(GameObject* parent) {
    if (parent == repoSlot.Get()) {
        // BeginKeyDrag hid the slot, so it is shown and laid out again before the key goes back
        // under it.
        parent->SetActive(true);
        if (auto* inventory = InventoryCatcher::Instance()) inventory->LayOutAgain();
    }
    MoveUnder(gameObject(), parent);
}

// True when a rule answered the placement and the key's routines were stopped.
bool KeyTransform::Settle(engine::Vector3 moveto, GameObject* parent) {
    // Restored before anything else, so the key can be picked up again even if its target is gone.
    isTargetable = true;
    SetPointerBlocking(true);
    if (!parent) return false;
    // Back home the key only fills its slot; no event is raised and the board is not checked.
    if (SamePoint(moveto, startPosKey)) {
        Fill(rectTransform(), 0.1f);
        return false;
    }
    Fill(rectTransform(), 0);
    auto* inventory = InventoryCatcher::Instance();
    const bool hashed = inventory && inventory->isHashed;
    const auto event = hashed ? Rule::EventType::ET_didPutOnPlace : Rule::EventType::ET_didPlugIntoSlot;
    // An answering rule takes over from here: the key's routines stop and the inventory's
    // completion check is skipped.
    if (FindRuleEvents::Raise(event, myCurrentPlace.Get())) {
        StopAllRoutines();
        return true;
    }
    if (inventory) inventory->CheckKeysAtPosition();
    return false;
}

} // namespace game
