/*
 * Fits the town map to the screen's height, derives the zoom limits from the two shapes and
 * applies zoom and pan from the wheel, pinch, drag and gamepad. Zooming goes through SetScale and
 * panning through MoveBy or CentreOn, and all three end in KeepOnScreen, which clamps the
 * position. AdjustTo sets everything up in Awake and again whenever GUIParameters reports a new
 * screen size. Code that moves or scales the map by another path must call KeepOnScreen itself.
 */
#include "progress/map_zoom.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/gui_parameters.h"

#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {
bool IsOpen(const engine::Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}
float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void MapZoom::Describe(engine::Fields<MapZoom>& f) {
    f.field("horizontalSpeed", &MapZoom::horizontalSpeed)
        .field("verticalSpeed", &MapZoom::verticalSpeed)
        .field("currentScale", &MapZoom::currentScale)
        .field("minScale", &MapZoom::minScale)
        .field("maxScale", &MapZoom::maxScale)
        .field("energyDialog", &MapZoom::energyDialog)
        .field("stand", &MapZoom::stand);
}

// A screen of 2:1 over a map of 1.6:1 needs at least 2 / 1.6 = 1.25. Sizes of zero would divide by
// zero, so they fall back to the start scale.
float MapZoom::BaseScale(Vector2 screen, Vector2 map) {
    if (screen.y <= 0 || map.x <= 0 || map.y <= 0) return GameSettings::startMapScale;
    return std::max(GameSettings::startMapScale, (screen.x / screen.y) / (map.x / map.y));
}

// A map 2000 wide at scale 1.5 in a view of 1920 may move (3000 - 1920) / 2 = 540 to either side.
// A map smaller than the view gets 0 and stays centred.
Vector2 MapZoom::PanLimit(Vector2 mapSize, float scale, Vector2 viewSize) {
    return {std::max(0.0f, (mapSize.x * scale - viewSize.x) / 2),
            std::max(0.0f, (mapSize.y * scale - viewSize.y) / 2)};
}

void MapZoom::Awake() {
    ListenToScreenSize();
    AdjustTo(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

// Called from both Awake and Start; a set source_ prevents a second registration. It also
// remembers which object holds the listener, so OnDestroy removes it from that one.
void MapZoom::ListenToScreenSize() {
    auto* gui = GUIParameters::Instance.Get();
    if (!gui || source_) return;
    source_ = gui;
    listener_ = gui->ScreenSizeChanged.AddListener(
        [this](GUIParameters* sender, const ScreenSizeEventArgs& args) { AdjustZooming(sender, args); });
}

void MapZoom::Start() {
    // The screen metrics may wake after the map when both come with the scene.
    ListenToScreenSize();
    // The menu's dialogs, when the scene did not name them.
    auto* dialogs = GameObject::Find("DialogCanvas");
    if (!dialogs) return;
    if (!stand) stand = dialogs->FindChild("MainStandPanel");
    if (!energyDialog) energyDialog = dialogs->FindChild("EnergyDialog");
}

void MapZoom::OnDestroy() {
    if (auto* gui = source_.Get()) gui->ScreenSizeChanged.RemoveListener(listener_);
    source_.Reset();
}

void MapZoom::AdjustZooming(GUIParameters*, const ScreenSizeEventArgs& args) {
    AdjustTo(args.width, args.height);
}

// The order matters: the size comes first because KeepOnScreen reads it, and the limits come
// before SetScale because it clamps to them. The map restarts at 1.5 times the base, halfway
// between the limits, so a change of screen size discards the player's zoom.
void MapZoom::AdjustTo(float screenWidth, float screenHeight) {
    auto* rt = gameObject()->rectTransform();
    const Vector2 map = MapSize();
    const Vector2 view = ViewSize();
    // At scale 1 the map is as high as the screen.
    if (map.y > 0 && view.y > 0) rt->SetSize({view.y * map.x / map.y, view.y});
    const float base = BaseScale({screenWidth, screenHeight}, map);
    minScale = base;
    maxScale = 2 * base;
    SetScale(1.5f * base);
}

// The sprite's own size is preferred because AdjustTo overwrites the rectangle's size; only the
// proportions of the result are used.
Vector2 MapZoom::MapSize() const {
    if (auto* image = gameObject()->GetComponent<engine::Image>(); image && image->sprite)
        return image->sprite->size();
    return gameObject()->rectTransform()->size();
}

Vector2 MapZoom::ViewSize() const {
    return gameObject()->rectTransform()->parentRect().size();
}

void MapZoom::SetScale(float scale) {
    currentScale = std::clamp(scale, minScale, maxScale);
    gameObject()->rectTransform()->localScale = {currentScale, currentScale, currentScale};
    KeepOnScreen();
}

void MapZoom::MoveBy(Vector2 offset) {
    gameObject()->rectTransform()->anchoredPosition += offset;
    KeepOnScreen();
}

// Reads currentScale, so it has to run after the scale is changed. Zooming out shrinks the limit,
// which pulls a map that was at its edge back inward.
void MapZoom::KeepOnScreen() {
    auto* rt = gameObject()->rectTransform();
    const Vector2 limit = PanLimit(rt->size(), currentScale, ViewSize());
    rt->anchoredPosition.x = std::clamp(rt->anchoredPosition.x, -limit.x, limit.x);
    rt->anchoredPosition.y = std::clamp(rt->anchoredPosition.y, -limit.y, limit.y);
}

Vector2 MapZoom::MapPoint(const engine::RectTransform& r) const {
    return MapRect(r).center();
}

engine::Rect MapZoom::MapRect(const engine::RectTransform& r) const {
    const auto* map = gameObject()->rectTransform();
    // Opposite extremes, so the first corner replaces both. Taking all corners keeps the result
    // right for a rotated rectangle, as the box around it.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& corner : r.GetWorldCorners()) {
        const Vector2 p = map->InverseTransformPoint({corner.x, corner.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void MapZoom::CentreOn(Vector2 mapPoint, float factor) {
    // The map moves against the point: one 300 to the right at factor 1.5 puts the map at -450.
    // The point lands exactly in the middle only when the factor equals the map's scale.
    gameObject()->rectTransform()->anchoredPosition = {-mapPoint.x * factor, -mapPoint.y * factor};
    KeepOnScreen();
}

void MapZoom::Update() {
    const auto& input = engine::InputState::Current();
    const float dt = engine::Time::deltaTime();
    if (input.mousePresent) {
        if (input.mouseScrollDelta.y != 0) ZoomByWheel(input.mouseScrollDelta.y);
    } else {
        ZoomByPinch(dt);
    }
    MoveByGamepad(dt);
}

// One wheel step changes the scale by 1 / 20 = 0.05.
void MapZoom::ZoomByWheel(float wheel) {
    SetScale(gameObject()->rectTransform()->localScale.x + wheel / wheelSteps);
}

// Subtracting each finger's movement gives the distance of the frame before. Fingers going from
// 100 to 140 pixels apart ask for 20 more scale, of which a frame of 0.02 seconds applies 0.4.
void MapZoom::ZoomByPinch(float dt) {
    const auto& touches = engine::InputState::Current().touches;
    if (touches.size() != 2) return;
    const auto& a = touches[0];
    const auto& b = touches[1];
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
    const float now = Distance(a.position, b.position);
    const float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float scale = gameObject()->rectTransform()->localScale.x;
    const float target = scale + (now - before) * pinchFactor;
    SetScale(scale + (target - scale) * dt);
}

void MapZoom::MoveByGamepad(float dt) {
    if (IsOpen(energyDialog) || IsOpen(stand)) return;
    const auto& input = engine::InputState::Current();
    const float h = input.GetAxis("Horizontal");
    const float v = input.GetAxis("Vertical");
    if (h == 0 && v == 0) return;
    // Negative because the map moves opposite to the stick: pushing right slides the map left and
    // shows more of its right side.
    MoveBy({-horizontalSpeed * h * dt, -verticalSpeed * v * dt});
}

void MapZoom::OnDrag(engine::PointerEventData& data) {
    // Two fingers pinch; they do not also drag the map.
    if (engine::InputState::Current().touchCount() >= 2) return;
    const auto* parent = gameObject()->rectTransform()->parent();
    // The pointer's delta is converted as a vector, without the parent's position, since
    // anchoredPosition counts in the parent's units.
    const Vector2 delta = parent ? parent->WorldToLocal().ApplyVector(data.delta) : data.delta;
    MoveBy(delta);
}

} // namespace game
