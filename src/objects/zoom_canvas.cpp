/*
 * Drives the canvas scaler's factor from keys, mouse wheel, pinch and eased resets. Update passes
 * the frame's input to Step, which handles keys first and then either mouse or touches; KeyZoom,
 * PinchZoom and WheelZoom compute the new factor and SetScaleFactor applies it. CalculateMinScale
 * derives minScale, the lower bound for wheel and pinch, and runs in Start and again in each
 * ZoomToOrigine, so a changed screen size is picked up there. Without a scaler the factor reads as
 * 1 and writes do nothing.
 */
#include "objects/zoom_canvas.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/widgets/scroll_rect.h"
#include "objects/level_controller.h"
#include "play/differences_service.h"
#include "play/panorama_service.h"
#include "progress/end_game.h"

#include <algorithm>

namespace game {

namespace {
float MinZoom() {
    auto* screen = GUIParameters::Instance.Get();
    return screen ? screen->minZoom : 0.85f;
}

} // namespace

// The end-of-level dialog: the EndGame's on "GameController"; null in a scene without one.
engine::GameObject* EndDialog() {
    auto* controller = engine::GameObject::Find("GameController");
    auto* end = controller ? controller->GetComponent<EndGame>() : nullptr;
    return end ? end->dialog.Get() : nullptr;
}

namespace {
bool IsPanoramaScene() {
    auto* panorama = engine::FindService<PanoramaService>();
    return panorama && panorama->IsPanorama();
}

float SquaredLength(engine::Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

// Clamping t keeps a long frame, with dt above 1, from overshooting the target.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
} // namespace

void ZoomCanvas::Describe(engine::Fields<ZoomCanvas>& f) {
    f.field("horizontalSpeed", &ZoomCanvas::horizontalSpeed)
        .field("verticalSpeed", &ZoomCanvas::verticalSpeed)
        .field("canScal", &ZoomCanvas::canScal)
        .field("scrollIsEnabled", &ZoomCanvas::scrollIsEnabled)
        .field("touchDelta", &ZoomCanvas::touchDelta)
        .field("minScale", &ZoomCanvas::minScale)
        .field("endScreen", &ZoomCanvas::endScreen)
        .method("AdjustZooming", &ZoomCanvas::AdjustZooming);
}

void ZoomCanvas::Start() {
    if (!canScal) canScal = GetComponent<engine::CanvasScaler>();
    CalculateMinScale();
    if (!endScreen) endScreen = EndDialog();
    if (auto* screen = GUIParameters::Instance.Get()) {
        screen_ = screen;
        engine::Ref<ZoomCanvas> self(this);
        screenListener_ = screen->ScreenSizeChanged.AddListener(
            [self](GUIParameters* source, const ScreenSizeEventArgs& args) {
                if (self) self->OnScreenSizeChanged(source, args);
            });
    }
    // In a panorama scrollContent is not filled in here, so the axis scrolling in StepMouse gets
    // nothing to move from this step.
    if (!IsPanoramaScene())
        if (auto* scroll = Scroll()) scrollContent = scroll->content;
}

void ZoomCanvas::OnDestroy() {
    if (screen_ && screenListener_ != 0) screen_->ScreenSizeChanged.RemoveListener(screenListener_);
    screenListener_ = 0;
}

void ZoomCanvas::OnScreenSizeChanged(GUIParameters*, const ScreenSizeEventArgs&) {
    AdjustZooming();
}

engine::ScrollRect* ZoomCanvas::Scroll() const {
    return gameObject()->GetComponentInChildren<engine::ScrollRect>();
}

bool ZoomCanvas::EndScreenShown() const {
    return endScreen && endScreen->activeInHierarchy();
}

float ZoomCanvas::scaleFactor() const {
    return canScal ? canScal->scaleFactor : 1;
}

void ZoomCanvas::SetScaleFactor(float scale) {
    if (canScal) canScal->SetScaleFactor(scale);
}

void ZoomCanvas::SetScrollEnabled(bool value) {
    scrollIsEnabled = value;
    if (auto* scroll = Scroll()) {
        scroll->horizontal = value;
        scroll->vertical = value;
    }
}

// A panorama uses minZoom as it is. With differences the picture counts at double width, and the
// result does not go below minZoom. Otherwise the ratio is taken when the screen is wide enough:
// with minZoom 0.85 and a picture of 1.6, a screen of 2.0 gives 2.0 / 1.6 = 1.25, while 1.2 is
// below 1.36 and gives 0.85.
float ZoomCanvas::MinScaleFor(bool panorama, bool difference, float aspectScreen, float aspectPicture,
                              float minZoom) {
    if (panorama) return minZoom;
    if (difference)
        return std::max(minZoom, aspectPicture > 0 ? aspectScreen / (2 * aspectPicture) : minZoom);
    return aspectScreen > aspectPicture * minZoom && aspectPicture > 0 ? aspectScreen / aspectPicture
                                                                       : minZoom;
}

// Outside a panorama this can also apply the new factor at once, so a caller that wants to ease
// must read the old one first.
void ZoomCanvas::CalculateMinScale() {
    const bool panorama = IsPanoramaScene();
    if (panorama) {
        minScale = MinZoom();
        Debuger::Log("minScale = " + Debuger::Text(minScale));
        return;
    }
    // Without a scene picture the smallest zoom stays as it was.
    LevelController* art = LevelController::Current();
    if (!art || art->level.y <= 0) return;
    const engine::Vector2 canvas = rectTransform()->size() * scaleFactor();
    const float aspectScreen = canvas.y > 0 ? canvas.x / canvas.y : 1;
    const float aspectPicture = art->level.x / art->level.y;
    const bool difference = engine::FindService<DifferencesService>() != nullptr;
    minScale = MinScaleFor(false, difference, aspectScreen, aspectPicture, MinZoom());
    if (difference) {
        SetScaleFactor(minScale);
        return;
    }
    float share = 1;
    if (auto* scroll = Scroll()) {
        const auto* rt = scroll->rectTransform();
        share = rt->anchorMax.x - rt->anchorMin.x;
    }
    // Caps the zoom at 1 before applying the width share of the scroll view's anchors: 1.25 with a
    // share of 0.8 gives 0.8.
    minScale = share * std::min(1.0f, minScale);
    SetScaleFactor(minScale);
}

float ZoomCanvas::KeyZoom(float scale, bool zoomOut, bool zoomIn, float maxZoom) {
    if (zoomOut) scale -= 0.1f;
    if (zoomIn) scale += 0.1f;
    // Keys work between 1 and maxZoom and ignore minScale, so zooming in at 0.85 reaches 0.95 and
    // is raised to 1. The inner max keeps the bounds in order, which std::clamp requires.
    return zoomOut || zoomIn ? std::clamp(scale, 1.0f, std::max(1.0f, maxZoom)) : scale;
}

float ZoomCanvas::PinchZoom(float scale, float previousDistance, float distance, float dt, float lowest,
                            float maxZoom) {
    // The distance change sets a target that the frame time then approaches: from 1, fingers going
    // from 200 to 220 apart aim at 11, and with dt 0.02 the factor becomes 1.2 before clamping.
    const float target = scale + (distance - previousDistance) * 0.5f;
    return std::clamp(Lerp(scale, target, dt), lowest, std::max(lowest, maxZoom));
}

float ZoomCanvas::WheelZoom(float scale, float wheel, float lowest, float maxZoom) {
    if (wheel == 0) return scale;
    return std::clamp(scale + wheel / 20, lowest, std::max(lowest, maxZoom));
}

void ZoomCanvas::Update() {
    Step(engine::InputState::Current(), engine::Time::deltaTime());
}

void ZoomCanvas::Step(const engine::InputState& input, float dt) {
    StepKeys(input);
    if (input.mousePresent)
        StepMouse(input, dt);
    else
        StepTouches(input, dt);
}

void ZoomCanvas::StepKeys(const engine::InputState& input) {
    const bool out = input.keysUp.count("Z") != 0;
    const bool in = input.keysUp.count("X") != 0;
    if (out || in) SetScaleFactor(KeyZoom(scaleFactor(), out, in, GUIParameters::maxZoom()));
}

void ZoomCanvas::StepMouse(const engine::InputState& input, float dt) {
    auto* app = AppController::Instance.Get();
    if (app && input.GetButtonDown("Fire1"))
        app->mouseDownPosition = {input.mousePosition.x, input.mousePosition.y, 0};
    // The press position above is recorded even under the end dialog; axis scrolling and wheel
    // zoom stop here.
    if (EndScreenShown()) return;
    if (scrollContent) {
        const engine::Vector2 step{horizontalSpeed * input.GetAxis("Horizontal") * dt,
                                   verticalSpeed * input.GetAxis("Vertical") * dt};
        scrollContent->anchoredPosition = scrollContent->anchoredPosition - step;
    }
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    if (wheel != 0) SetScaleFactor(WheelZoom(scaleFactor(), wheel, minScale, GUIParameters::maxZoom()));
}

void ZoomCanvas::StepTouches(const engine::InputState& input, float dt) {
    auto* app = AppController::Instance.Get();
    const auto& touches = input.touches;
    if (app) {
        // A new finger among the first two restarts the count; otherwise their paths add up, so
        // moves of 3 and 4 units add 7.
        const bool began = (!touches.empty() && touches[0].phase == engine::TouchPhase::Began) ||
                           (touches.size() > 1 && touches[1].phase == engine::TouchPhase::Began);
        if (began)
            app->summaryTouchMoving = 0;
        else
            for (size_t i = 0; i < std::min<size_t>(2, touches.size()); ++i)
                app->summaryTouchMoving += touches[i].deltaPosition.Length();
    }
    if (touches.size() != 2) {
        // Scrolling comes back only after the last finger is lifted, so the finger left over from
        // a pinch does not drag the view.
        if (!scrollIsEnabled && touches.empty()) SetScrollEnabled(true);
        return;
    }
    SetScrollEnabled(false);
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
    // The previous positions are rebuilt from this frame's deltas, so no touch state has to be
    // kept between frames.
    const engine::Vector2 previousA = a.position - a.deltaPosition;
    const engine::Vector2 previousB = b.position - b.deltaPosition;
    const float limit = static_cast<float>(touchDelta);
    if (SquaredLength(previousA) <= limit && SquaredLength(previousB) <= limit) return;
    const float d0 = engine::Vector2::Distance(previousA, previousB);
    const float d1 = engine::Vector2::Distance(a.position, b.position);
    SetScaleFactor(PinchZoom(scaleFactor(), d0, d1, dt, minScale, GUIParameters::maxZoom()));
}

void ZoomCanvas::AdjustZooming() {
    if (!IsPanoramaScene())
        if (auto* scroll = Scroll()) scroll->SetNormalizedPosition({0.5f, 0.5f});
    StartRoutine(ZoomToOrigine(0.5f));
}

void ZoomCanvas::ZoomOut(float time) {
    StartRoutine(ZoomToOrigine(time));
}

engine::Routine ZoomCanvas::ZoomToOrigine(float time) {
    co_await engine::EndOfFrame();
    // Read first, because CalculateMinScale may already set the factor to the minimum, and the
    // easing would then have no distance to cover.
    const float from = scaleFactor();
    CalculateMinScale();
    // With a time of 0 the loop is skipped, and with it the division by time.
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
        co_await engine::EndOfFrame();
        SetScaleFactor(Lerp(from, minScale, elapsed / time));
    }
    // The last pass stops short of the full time, so the exact minimum is set here.
    SetScaleFactor(minScale);
}

} // namespace game
