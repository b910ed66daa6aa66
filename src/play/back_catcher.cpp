#include "play/back_catcher.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/events/virtual_cursor_input_module.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rect_transform_utility.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "play/panorama_service.h"
#include "play/pick_item.h"

#include <algorithm>
#include <limits>

namespace game {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

void BackCatcher::Describe(engine::Fields<BackCatcher>& f) {
    f.method("OnBackgroundTap", &BackCatcher::OnBackgroundTap);
}

namespace {
engine::Camera* CameraOf(const char* objectName) {
    auto* object = GameObject::Find(objectName);
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}
} // namespace

void BackCatcher::Awake() {
    if (gameObject()->CompareTag("LeftBackground"))
        activeCamera = CameraOf("CameraLeft");
    else if (gameObject()->CompareTag("RightBackground"))
        activeCamera = CameraOf("CameraRight");
    auto* events = GameObject::Find("EventSystem");
    input = events ? events->GetComponent<engine::VirtualCursorInputModule>() : nullptr;
}

void BackCatcher::Start() {
    auto* panorama = engine::FindService<PanoramaService>();
    isPanorama = panorama && panorama->IsPanorama();
}

// --- the tap -----------------------------------------------------------------------------

void BackCatcher::OnBackgroundTap() {
    const engine::RectTransform* rt = rectTransform();
    Vector2 tap = ToLocal(PointerPosition());
    // Outside a panorama the objects are measured from the catcher's lower-left corner.
    if (!isPanorama) tap += Vector2::Scale(rt->pivot, rt->size());
    const float localPer100Pixels = Vector2::Distance(ToLocal({100, 200}), ToLocal({200, 200}));
    const float criticalDistance = CriticalDistance(localPer100Pixels, engine::Screen::dpi(), isPanorama);
    if (GameObject::Find("GameController")) ProcessForFindScene(tap, criticalDistance);
}

float BackCatcher::CriticalDistance(float localPer100Pixels, float dpi, bool panorama) {
    // Some screens do not know their density; 240 is a common phone's.
    const float density = dpi == 0 ? 240 : std::clamp(dpi, 40.0f, 640.0f);
    const float pixelsPerCm = density / 2.54f;
    return localPer100Pixels / 100 * pixelsPerCm * (panorama ? panoramaToleranceCm : toleranceCm);
}

float BackCatcher::TolerancePixels(float dpi, bool panorama) {
    // 100 local units to 100 pixels: the distance comes out in pixels.
    return CriticalDistance(100, dpi, panorama);
}

float BackCatcher::TolerancePixels() const {
    return TolerancePixels(engine::Screen::dpi(), isPanorama);
}

void BackCatcher::ProcessForFindScene(Vector2 tap, float criticalDistance) {
    GameObject* nearest = nullptr;
    float distance = std::numeric_limits<float>::infinity();
    for (GameObject* candidate : Candidates()) {
        const float d = DistanceToRect(tap, CandidateRect(candidate, isPanorama));
        // Strictly nearer: of two at the same distance the earlier one wins.
        if (d < distance) {
            distance = d;
            nearest = candidate;
        }
    }
    if (!nearest) {
        Debuger::LogWarning("CATCHER : no items to check");
        CountMiss();
        return;
    }
    const std::string measures =
        nearest->name() + " dst=" + Debuger::Text(distance) + " critical=" + Debuger::Text(criticalDistance);
    if (distance >= criticalDistance) {
        Debuger::LogWarning("CATCHER : nearest item " + measures);
        CountMiss();
        return;
    }
    Debuger::LogWarning("CATCHER : selected item " + measures);
    // Close enough is never a miss: either it is the find, or the tap was on empty picture.
    if (CheckPointForRaycastMask(nearest, tap) && IsActiveFindable(nearest)) {
        if (auto* button = nearest->GetComponent<engine::Button>()) button->Press();
        return;
    }
    Debuger::LogWarning(
        "We checked nearest to tap point in texture and nearest point to it, and they are all "
        "transparent");
}

bool BackCatcher::CheckPointForRaycastMask(const GameObject* target, Vector2 point) {
    auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
    // The alpha hit test is the picture's raycast mask; without one the catcher never picks.
    if (!image || image->alphaHitTestMinimumThreshold <= 0) return false;
    const Rect r = CandidateRect(target, false);
    if (r.width <= 0 || r.height <= 0) return false; // a picture without area shows nothing
    const Vector2 nearest{std::clamp(point.x, r.xMin(), r.xMax()), std::clamp(point.y, r.yMin(), r.yMax())};
    // The picture's own space has its origin at its pivot.
    const Vector2 local = nearest - r.min() - Vector2::Scale(target->rectTransform()->pivot, r.size());
    return image->AlphaHitTestPasses(local);
}

// --- measures ----------------------------------------------------------------------------

Rect BackCatcher::CandidateRect(const GameObject* target, bool panorama) {
    const engine::RectTransform* rt = target->rectTransform();
    const engine::RectTransform* parent = rt->parent();
    const Vector2 size = rt->size();
    Vector2 position = panorama ? rt->anchoredPosition : rt->localPosition();
    if (parent) position += panorama ? parent->offsetMax() : Vector2::Scale(parent->pivot, parent->size());
    return {position.x - rt->pivot.x * size.x, position.y - rt->pivot.y * size.y, size.x, size.y};
}

float BackCatcher::DistanceToRect(Vector2 point, const Rect& rect) {
    const float dx = std::max({rect.xMin() - point.x, 0.0f, point.x - rect.xMax()});
    const float dy = std::max({rect.yMin() - point.y, 0.0f, point.y - rect.yMax()});
    return Vector2{dx, dy}.Length();
}

Vector2 BackCatcher::ToLocal(Vector2 screen) const {
    Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen,
                                                                     activeCamera.Get(), local);
    return local;
}

Vector2 BackCatcher::PointerPosition() const {
    if (input) return input->CursorPosition();
    const auto& state = engine::InputState::Current();
    // A finger lifted this frame made the click; otherwise the mouse did.
    for (const auto& touch : state.touches)
        if (touch.phase == engine::TouchPhase::Ended) return touch.position;
    return state.mousePosition;
}

// --- the play logics ---------------------------------------------------------------------

TapSide BackCatcher::Side() const {
    if (gameObject()->CompareTag("LeftBackground")) return TapSide::Left;
    if (gameObject()->CompareTag("RightBackground")) return TapSide::Right;
    return TapSide::Any;
}

std::vector<GameObject*> BackCatcher::Candidates() const {
    std::vector<GameObject*> out;
    for (auto* logic : PlayLogics()) {
        if (!logic) continue;
        auto mine = logic->TapCandidates(Side());
        out.insert(out.end(), mine.begin(), mine.end());
    }
    // A scene with nothing left to find may still have its one button to aim at.
    if (out.empty())
        if (GameObject* button = FallbackButton()) out.push_back(button);
    return out;
}

GameObject* BackCatcher::FallbackButton() {
    GameObject* object = GameObject::Find("Button");
    if (!object || !object->activeInHierarchy()) return nullptr;
    auto* button = object->GetComponent<engine::Button>();
    return button && button->IsInteractable() ? object : nullptr;
}

bool BackCatcher::IsActiveFindable(const GameObject* target) {
    auto* pick = target->GetComponent<PickItem>();
    return pick && pick->type == GameSettings::ItemType::active;
}

void BackCatcher::CountMiss() {
    // The find game counts first; a logic that ignores clicks hands the miss on.
    for (auto* logic : PlayLogics())
        if (logic && logic->CountMiss()) return;
}

} // namespace game
