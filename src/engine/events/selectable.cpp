/*
 * Turns pointer and selection events into a tint on the target graphic, and move events into a
 * change of selection. The pointer and select callbacks set one of three flags and call
 * ApplyTransition, which works out the state afresh from the flags and IsInteractable. OnMove asks
 * the finder for its direction, which returns a fixed link or searches the run's list of enabled
 * selectables, and then calls Select on the result. Select goes through the event system; the
 * selection flag is set in OnSelect alone.
 */
#include "engine/events/selectable.h"

#include "engine/base/run_state.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/events/event_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The run's enabled selectables.
struct Selectables {
    // Non-owning pointers, which is why both OnDisable and the destructor remove the object.
    std::vector<Selectable*> all;
};
std::vector<Selectable*>& Registry() {
    return Run<Selectables>().all;
}

// The camera of the nearest canvas at or above the object; null without a canvas, or when the
// canvas itself has no camera.
Camera* CameraOf(const GameObject* o) {
    auto* c = o->GetComponentInParent<Canvas>();
    return c ? c->camera() : nullptr;
}
} // namespace

// Ties each field name and enum word to its member; a new Transition or NavigationMode value needs
// its own word in these lists.
void Selectable::Describe(Fields<Selectable>& f) {
    f.field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition,
               {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}})
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("highlightedColor", &Selectable::highlightedColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("selectedColor", &Selectable::selectedColor)
        .field("disabledColor", &Selectable::disabledColor)
        .field("navigation", &Selectable::navigation,
               {{"None", NavigationMode::None},
                {"Horizontal", NavigationMode::Horizontal},
                {"Vertical", NavigationMode::Vertical},
                {"Automatic", NavigationMode::Automatic},
                {"Explicit", NavigationMode::Explicit}})
        .field("selectOnUp", &Selectable::selectOnUp)
        .field("selectOnDown", &Selectable::selectOnDown)
        .field("selectOnLeft", &Selectable::selectOnLeft)
        .field("selectOnRight", &Selectable::selectOnRight);
}

// Does nothing when OnDisable has already taken it out; otherwise it keeps a dead pointer from
// staying in the list.
Selectable::~Selectable() {
    std::erase(Registry(), this);
}

// A graphic that is already set is kept. When the object has none either, the target stays null
// and ApplyTransition returns early.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // The search keeps an object from being listed twice if it is enabled again without a disable
    // between.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    ApplyTransition();
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // Events reach enabled components only, so an exit, release or deselect could be missed while
    // disabled; a flag left set would show a false state after enabling.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    if (targetGraphic) targetGraphic->tintColor = Color::White();
}

void Selectable::Update() {
    // Canvas groups above may change at any time; the colour follows them.
    ApplyTransition();
}

const std::vector<Selectable*>& Selectable::allSelectables() {
    return Registry();
}

// The cascade starts at the object itself, so a canvas group on the same object counts too.
bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Cascade(gameObject()).interactable;
}

// Switching off also gives up the selection, but only if the event system still names this object,
// so another object's selection is left alone. The tint is applied last, after any deselect.
void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!value && hasSelection_)
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    ApplyTransition();
}

// The order of the tests is the priority: disabled beats pressed, pressed beats selected, selected
// beats highlighted. Pressed needs the pointer both down and inside, so sliding off a held control
// shows Selected or Normal, and sliding back shows Pressed again.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    if (!targetGraphic || transition != Transition::ColorTint) return;
    switch (currentSelectionState()) {
    case SelectionState::Normal:
        targetGraphic->tintColor = normalColor;
        break;
    case SelectionState::Highlighted:
        targetGraphic->tintColor = highlightedColor;
        break;
    case SelectionState::Pressed:
        targetGraphic->tintColor = pressedColor;
        break;
    case SelectionState::Selected:
        targetGraphic->tintColor = selectedColor;
        break;
    case SelectionState::Disabled:
        targetGraphic->tintColor = disabledColor;
        break;
    }
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

// The press is recorded even when the control is not interactable; currentSelectionState tests
// that first, so it still shows as Disabled. With navigation None a press does not select.
void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (IsInteractable() && navigation != NavigationMode::None) Select();
    isPointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    isPointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::OnMove(AxisEventData& data) {
    Selectable* next = nullptr;
    switch (data.moveDir) {
    case MoveDirection::Left:
        next = FindSelectableOnLeft();
        break;
    case MoveDirection::Right:
        next = FindSelectableOnRight();
        break;
    case MoveDirection::Up:
        next = FindSelectableOnUp();
        break;
    case MoveDirection::Down:
        next = FindSelectableOnDown();
        break;
    case MoveDirection::None:
        break;
    }
    // With no neighbour the event is left unused and the selection stays where it is.
    if (!next) return;
    next->Select();
    data.Use();
}

Vector2 Selectable::ScreenCenter() const {
    Rect b = rectTransform()->WorldBounds();
    return Camera::WorldToScreen(CameraOf(gameObject()), b.center());
}

// Dividing by the larger component stretches the direction until it meets the box around the
// centre. With a box 100 by 40, (1, 0) gives the centre plus (50, 0), and an exact diagonal gives
// the corner at plus (50, 20). A zero direction has no edge and gives the centre.
Vector2 Selectable::ScreenEdgePoint(Vector2 direction) const {
    Rect b = rectTransform()->WorldBounds();
    float len = direction.Length();
    if (len <= 0) return ScreenCenter();
    Vector2 d = direction / len;
    // Scale the direction to reach the box's edge.
    float scale = std::max(std::fabs(d.x), std::fabs(d.y));
    Vector2 half{b.width / 2, b.height / 2};
    Vector2 edge = b.center() + Vector2{d.x / scale * half.x, d.y / scale * half.y};
    return Camera::WorldToScreen(CameraOf(gameObject()), edge);
}

// Measures from this control's edge to the centre of each candidate. Going right, a centre at
// (100, 0) scores 100 / 10000 = 0.01 and one at (100, 100) scores 100 / 20000 = 0.005, so the
// first wins. On a tie the control enabled earlier is kept, because the comparison is strict.
Selectable* Selectable::FindSelectable(Vector2 direction) const {
    float len = direction.Length();
    if (len <= 0) return nullptr;
    Vector2 dir = direction / len;
    Vector2 from = ScreenEdgePoint(dir);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (auto* s : Registry()) {
        if (s == this || !s->IsInteractable() || s->navigation == NavigationMode::None) continue;
        Vector2 to = s->ScreenCenter() - from;
        float dot = dir.x * to.x + dir.y * to.y;
        // Drops candidates beside or behind the edge point. It also rules out a zero distance,
        // which the division below could not take.
        if (dot <= 0) continue;
        // Nearer and straighter ahead wins: dot / distance squared.
        float score = dot / (to.x * to.x + to.y * to.y);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

namespace {
// None and Explicit come out false here, though the finders deal with both before asking.
bool Allows(NavigationMode mode, bool horizontal) {
    if (mode == NavigationMode::Automatic) return true;
    return horizontal ? mode == NavigationMode::Horizontal : mode == NavigationMode::Vertical;
}
} // namespace

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation == NavigationMode::None) return nullptr;
    // A set link wins in every mode but None, so a left link works even in Vertical mode. Explicit
    // without a link returns null and does not search.
    if (selectOnLeft || navigation == NavigationMode::Explicit) return selectOnLeft.Get();
    return Allows(navigation, true) ? FindSelectable({-1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation == NavigationMode::None) return nullptr;
    if (selectOnRight || navigation == NavigationMode::Explicit) return selectOnRight.Get();
    return Allows(navigation, true) ? FindSelectable({1, 0}) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation == NavigationMode::None) return nullptr;
    if (selectOnUp || navigation == NavigationMode::Explicit) return selectOnUp.Get();
    // Screen y grows upward, so up is +1 and down is -1.
    return Allows(navigation, false) ? FindSelectable({0, 1}) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation == NavigationMode::None) return nullptr;
    if (selectOnDown || navigation == NavigationMode::Explicit) return selectOnDown.Get();
    return Allows(navigation, false) ? FindSelectable({0, -1}) : nullptr;
}

} // namespace engine
