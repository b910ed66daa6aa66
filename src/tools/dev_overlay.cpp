/*
 * Finds the active scene's findable objects each frame and hands them to the outline graphic and
 * to a pool of name labels. Update handles the toggle and records taps; LateUpdate then rebuilds
 * the targets, the tap circle and the labels from scratch, so nothing about an object is kept
 * between frames. While the overlay is hidden, taps are still recorded but the scene is not
 * walked.
 */
#include "tools/dev_overlay.h"

#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/input_state.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/rect_transform_utility.h"
#include "engine/graphics/text.h"
#include "engine/platform/screen.h"
#include "play/back_catcher.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "tools/dev_outline_graphic.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

void Collect(GameObject* object, std::vector<GameObject*>& out) {
    // An inactive object ends the walk here, since its children cannot be active in the hierarchy
    // either.
    if (!object->activeInHierarchy()) return;
    auto* pick = object->GetComponent<PickItem>();
    // A passive item is left out itself, but its children are still visited below.
    if (pick && pick->type != GameSettings::ItemType::passive) out.push_back(object);
    for (auto& child : object->children())
        Collect(child.get(), out);
}

bool Listed(const GameObject* object) {
    // Whichever game the location plays: the find, pairs or differences game.
    const GameLogicFind* logic = GameLogicFind::Live();
    // With no live find logic nothing counts as listed, and the outlines take the unlisted colour.
    if (!logic) return false;
    // The difference game is asked only when its instance is the live logic itself; otherwise the
    // active items alone decide.
    return std::any_of(logic->activeItems.begin(), logic->activeItems.end(),
                       [object](const auto& r) { return r.Get() == object; }) ||
           (GameLogicDifference::Instance.Get() == logic &&
            GameLogicDifference::Instance->IsActiveObject(object));
}

// The upper-left corner of the object on the screen.
Vector2 ScreenTopLeft(const GameObject& object) {
    auto* graphic = object.GetComponent<engine::Graphic>();
    const engine::Camera* camera = graphic ? graphic->canvasCamera() : nullptr;
    const engine::Rect bounds = object.rectTransform()->WorldBounds();
    return engine::RectTransformUtility::WorldToScreenPoint(camera, {bounds.xMin(), bounds.yMax()});
}

} // namespace

void DevOverlay::Describe(engine::Fields<DevOverlay>& f) {
    f.field("outlines", &DevOverlay::outlines).field("labels", &DevOverlay::labels);
}

std::vector<GameObject*> DevOverlay::Findables() {
    std::vector<GameObject*> out;
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        Collect(root.get(), out);
    return out;
}

// The first catcher found in root order decides. Without one, the tolerance is worked out from the
// screen's dpi.
float DevOverlay::TapTolerancePixels() {
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        if (auto catchers = root->GetComponentsInChildren<BackCatcher>(); !catchers.empty())
            return catchers.front()->TolerancePixels();
    return BackCatcher::TolerancePixels(engine::Screen::dpi(), false);
}

void DevOverlay::SetShown(bool shown) {
    shown_ = shown;
    // Only the drawn objects are switched off. This component must stay on an object that remains
    // active, or Update would not see the key that shows them again.
    if (outlines) outlines->gameObject()->SetActive(shown);
    if (labels) labels->SetActive(shown);
}

void DevOverlay::Update() {
    const auto& input = engine::InputState::Current();
    // Button and key share one condition, so a press that triggers both toggles once rather than
    // twice.
    if (input.GetButtonDown(toggleButton) || input.GetKeyDown(toggleKey)) SetShown(!shown_);
    NoteTap();
}

void DevOverlay::NoteTap() {
    const auto& input = engine::InputState::Current();
    std::optional<Vector2> at;
    if (input.GetMouseButtonDown(0)) at = input.mousePosition;
    // A touch that began this frame replaces the mouse position, and among several such touches
    // the last one wins.
    for (const auto& touch : input.touches)
        if (touch.phase == engine::TouchPhase::Began) at = touch.position;
    if (!at) return;
    tap_ = at;
    tapTime_ = engine::Time::realtimeSinceStartup();
}

void DevOverlay::LateUpdate() {
    if (!shown_ || !outlines) return;
    const auto objects = Findables();
    outlines->targets.clear();
    for (GameObject* o : objects)
        outlines->targets.push_back({o, Listed(o)});
    // Real time is used for both ends of the difference, so the circle fades at the same rate
    // whatever the game's time scale.
    const double age = engine::Time::realtimeSinceStartup() - tapTime_;
    const bool tapShown = tap_ && age < tapShownSeconds;
    outlines->tap = tapShown ? tap_ : std::nullopt;
    outlines->tapRadius = tapShown ? TapTolerancePixels() : 0;
    // Fades linearly over 1.5 seconds: at an age of 0.75 the alpha is 0.5. Past the end the value
    // turns negative, but the tap is then empty and no circle is drawn.
    outlines->tapAlpha = static_cast<float>(1 - age / tapShownSeconds);
    PlaceLabels(objects);
}

engine::Text* DevOverlay::Label(size_t index) {
    // The pool grows on demand and never shrinks, so labels are reused from frame to frame.
    while (labelPool_.size() <= index) {
        GameObject* label = GameObject::Create("Label", labels.Get());
        engine::RectTransform* rt = label->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        // With anchors and pivot at the lower-left corner, the anchored position is where the
        // label's own lower-left corner goes. The name therefore sits just above the object's
        // upper-left corner.
        rt->pivot = {0, 0};
        rt->sizeDelta = {240, 16};
        auto* text = label->AddComponent<engine::Text>();
        text->fontSize = 12;
        text->raycastTarget = false;
        text->color = {1, 1, 0.6f, 1};
        labelPool_.push_back(text);
    }
    return labelPool_[index].Get();
}

void DevOverlay::PlaceLabels(const std::vector<GameObject*>& objects) {
    if (!labels) return;
    size_t used = 0;
    for (GameObject* o : objects) {
        engine::Text* text = Label(used++);
        // A pooled label may have been destroyed; its slot is passed over and the object goes
        // unnamed.
        if (!text) continue;
        text->text = o->name();
        text->gameObject()->SetActive(true);
        text->rectTransform()->anchoredPosition = ScreenTopLeft(*o);
    }
    // Labels left from a frame with more objects are hidden, or old names would stay on screen.
    for (size_t i = used; i < labelPool_.size(); ++i)
        if (labelPool_[i]) labelPool_[i]->gameObject()->SetActive(false);
}

} // namespace game
