/*
 * Runs an endless sideways panorama. Awake claims the single instance and publishes three
 * services, and Start records where the listed objects stand before the cover zoom is applied to
 * them. Each frame Update limits the panel's vertical position and moves far objects round by one
 * picture width; LateUpdate limits the panel again. Objects are placed from the recorded values
 * times kZoom, and a new zoom or scale factor leads to a new vertical limit. ScrollToObject eases
 * the panel in a routine, alongside those per-frame steps.
 */
#include "objects/panorama_scrolling_manager.h"

#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/widgets/scroll_rect.h"
#include "objects/level_controller.h"
#include "objects/panorama_zoom_surface.h"
#include "objects/zoom_canvas.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
float MinZoom() {
    auto* screen = GUIParameters::Instance.Get();
    return screen ? screen->minZoom : 0.85f;
}
} // namespace

void PanoramaScrollingManager::Describe(engine::Fields<PanoramaScrollingManager>& f) {
    f.field("offset", &PanoramaScrollingManager::offset)
        .field("scrollPanel", &PanoramaScrollingManager::scrollPanel)
        .field("buttonsArray", &PanoramaScrollingManager::buttonsArray)
        .field("center", &PanoramaScrollingManager::center)
        .field("sizeBG", &PanoramaScrollingManager::sizeBG)
        .field("wrapDistance", &PanoramaScrollingManager::wrapDistance)
        .field("kZoom", &PanoramaScrollingManager::kZoom)
        .field("endScreen", &PanoramaScrollingManager::endScreen);
}

void PanoramaScrollingManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Debuger::LogWarning("PanoramaScrollingManager : a second panorama in " + gameObject()->name() +
                            " removes itself");
        engine::Destroy(this);
        return;
    }
    Instance = this;
    // Marks this object as the one that published the services. A rejected second panorama returns
    // before this, so its OnDestroy leaves the first one's services and Instance alone.
    provided_ = true;
    engine::ProvideService<PanoramaService>(this, this);
    engine::ProvideService<SceneViewService>(this, this);
    engine::ProvideService<ZoomSurfaceService>(this, this);
    if (auto* screen = GUIParameters::Instance.Get()) {
        screen_ = screen;
        engine::Ref<PanoramaScrollingManager> self(this);
        screenListener_ = screen->ScreenSizeChanged.AddListener(
            [self](GUIParameters* source, const ScreenSizeEventArgs& args) {
                if (self) self->OnScreenSizeChanged(source, args);
            });
    }
}

void PanoramaScrollingManager::OnDestroy() {
    if (screen_ && screenListener_ != 0) screen_->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
    if (!provided_) return;
    engine::WithdrawService<PanoramaService>(this);
    engine::WithdrawService<SceneViewService>(this);
    engine::WithdrawService<ZoomSurfaceService>(this);
    if (Instance.Get() == this) Instance.Reset();
}

void PanoramaScrollingManager::Start() {
    if (!endScreen) endScreen = EndDialog();
    if (auto* canvas = engine::GameObject::Find("LevelCanvas"))
        scaler = canvas->GetComponent<engine::CanvasScaler>();
    distance.assign(buttonsArray.size(), 0);
    // Past half a street the object would be nearer the centre from the other side: it would
    // move round and back every frame.
    if (sizeBG.x > 2 * wrapDistance)
        Debuger::LogWarning("PanoramaScrollingManager : sizeBG.x " + Debuger::Text(sizeBG.x) +
                            " is more than twice wrapDistance " + Debuger::Text(wrapDistance) +
                            "; objects far from the centre would jump back and forth");
    // Has to come first: AdjustZooming overwrites positions and sizes, and recording afterwards
    // would take zoomed values as unzoomed.
    RecordStart();
    AdjustZooming();
}

void PanoramaScrollingManager::RecordStart() {
    buttonsStartPosition.assign(buttonsArray.size(), {});
    sizeStartValue.assign(buttonsArray.size(), {});
    for (size_t i = 0; i < buttonsArray.size(); ++i) {
        // An empty entry keeps zeros, so the indices stay in step with buttonsArray.
        if (!buttonsArray[i]) continue;
        const auto* rt = buttonsArray[i]->rectTransform();
        buttonsStartPosition[i] = rt->anchoredPosition;
        sizeStartValue[i] = rt->sizeDelta;
    }
}

void PanoramaScrollingManager::OnScreenSizeChanged(GUIParameters*, const ScreenSizeEventArgs&) {
    StartRoutine(AdjustZoomingSoon());
}

engine::Routine PanoramaScrollingManager::AdjustZoomingSoon() {
    // The scene picture measures the new screen first.
    co_await engine::Wait(0.05f);
    AdjustZooming();
}

void PanoramaScrollingManager::AdjustZooming() {
    const LevelController* art = LevelController::Current();
    if (!art || currentZoom == art->zoom) return;
    kZoom = art->cummulativeZoom;
    currentZoom = art->zoom;
    for (size_t i = 0; i < buttonsArray.size() && i < buttonsStartPosition.size(); ++i) {
        if (!buttonsArray[i]) continue;
        auto* rt = buttonsArray[i]->rectTransform();
        // Starts from the recorded values, not the present ones, so repeated zooms do not pile up.
        // This also undoes earlier jumps, and Wrap then moves far objects across again.
        rt->anchoredPosition = buttonsStartPosition[i] * kZoom;
        rt->sizeDelta = sizeStartValue[i] * kZoom;
    }
    currentScaleFactor = 0; // the offset follows the new zoom
}

// Equals height / 2 * (1 - minZoom / scale). With height 1000 and minZoom 0.85, scale 2 gives 250
// + 37.5 = 287.5, scale 1 gives 75 and scale 0.85 gives 0; smaller scales turn negative.
float PanoramaScrollingManager::OffsetFor(float height, float scale, float minZoom) {
    if (scale <= 0) return 0;
    return (height - height / scale) / 2 + (height / scale) * (1 - minZoom) / 2;
}

void PanoramaScrollingManager::CalculateOffset() {
    const float s = scaler ? scaler->scaleFactor : 1;
    // Recomputes just when the scale factor changed; AdjustZooming sets currentScaleFactor to 0 to
    // force it.
    if (s == currentScaleFactor) return;
    currentScaleFactor = s;
    // Not below 0, because ClampVertical passes -offset and offset to std::clamp, whose lower
    // bound must not exceed the upper.
    offset = std::max(0.0f, OffsetFor(sizeBG.y * kZoom, s, MinZoom()));
}

void PanoramaScrollingManager::ClampVertical() {
    if (!scrollPanel) return;
    CalculateOffset();
    engine::Vector2 at = scrollPanel->anchoredPosition;
    const float clamped = std::clamp(at.y, -offset, offset);
    if (clamped == at.y) return;
    scrollPanel->anchoredPosition = {at.x, clamped};
    // The glide stops at the limit instead of pushing against it.
    engine::GameObject* view = scrollPanel->gameObject()->parent();
    if (auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr) scroll->velocity.y = 0;
}

float PanoramaScrollingManager::WorldPerUnit() const {
    return scrollPanel ? scrollPanel->lossyScale().x : 1;
}

void PanoramaScrollingManager::Wrap() {
    if (!center) return;
    // limit is in world units, to match position(), but jump is in anchored units, since it is
    // added to anchoredPosition. With wrapDistance 4000, sizeBG.x 6000, kZoom 1.5 and a world
    // scale of 0.5, limit is 3000 and jump 9000, or 4500 in the world for objects that share the
    // panel's scale: one 3100 to the left ends up 1400 to the right.
    const float limit = wrapDistance * kZoom * WorldPerUnit();
    const float jump = sizeBG.x * kZoom;
    const float centreX = center->position().x;
    distance.resize(buttonsArray.size(), 0);
    for (size_t i = 0; i < buttonsArray.size(); ++i) {
        // A gap in the list is skipped.
        if (!buttonsArray[i]) continue;
        auto* rt = buttonsArray[i]->rectTransform();
        distance[i] = centreX - rt->position().x;
        if (distance[i] > limit)
            rt->anchoredPosition.x += jump;
        else if (distance[i] < -limit)
            rt->anchoredPosition.x -= jump;
    }
}

void PanoramaScrollingManager::Update() {
    ClampVertical();
    Wrap();
}

void PanoramaScrollingManager::LateUpdate() {
    // The scroll view moves its panel in its own late step; the limit holds after it too.
    ClampVertical();
}

engine::Vector2 PanoramaScrollingManager::PanelTargetFor(const engine::GameObject* object) const {
    if (!object) return scrollPanel ? scrollPanel->anchoredPosition : engine::Vector2{};
    const engine::Vector2 at = object->rectTransform()->anchoredPosition;
    // The panel moves opposite to the object, so both axes are negated below. With offset 75, an
    // object at (500, -200) is held to y -75 and the target is (-500, 75).
    const float y = std::fabs(at.y) < offset ? at.y : std::copysign(offset, at.y);
    return {-at.x, -y};
}

void PanoramaScrollingManager::ScrollToObject(engine::GameObject* object, float time, float delay) {
    if (!object || !scrollPanel) return;
    StartRoutine(MovePanel(PanelTargetFor(object), time, delay));
}

engine::Routine PanoramaScrollingManager::MovePanel(engine::Vector2 target, float time, float delay) {
    if (delay > 0) co_await engine::Wait(delay);
    if (!scrollPanel) co_return;
    // Read after the delay, so the move begins wherever the panel is by then.
    const engine::Vector2 start = scrollPanel->anchoredPosition;
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        // The panel may be gone after any of the waits.
        if (!scrollPanel) co_return;
        scrollPanel->anchoredPosition = engine::Vector2::Lerp(start, target, elapsed / time);
        co_await engine::NextFrame();
    }
}

std::unique_ptr<ZoomSurface> PanoramaScrollingManager::SurfaceFor(engine::GameObject* levelCanvas) {
    auto* canvasScaler = levelCanvas ? levelCanvas->GetComponent<engine::CanvasScaler>() : nullptr;
    // The given canvas' scaler comes first, then the one Start found on LevelCanvas; the caller
    // owns the surface.
    return std::make_unique<PanoramaZoomSurface>(canvasScaler ? canvasScaler : scaler.Get(), this);
}

} // namespace game
