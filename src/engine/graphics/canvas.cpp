/*
 * Works out which screen area a canvas covers, at what scale, through which camera and in what
 * order. Camera and scale are taken from the outermost canvas, so nested ones agree with it. Awake
 * makes the canvas the driver of its RectTransform, and DriveRect then supplies the rectangle and
 * matrix of a root canvas. RootCanvasesInDrawOrder gathers the drawn roots for rendering.
 */
#include "engine/graphics/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/screen_size.h"
#include "engine/layout/layout_rebuilder.h"

#include <algorithm>
#include <limits>

namespace engine {

void Canvas::Describe(Fields<Canvas>& f) {
    f.field("renderMode", &Canvas::renderMode,
            {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}})
        .field("worldCamera", &Canvas::worldCamera)
        .field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
    rectTransform()->SetDriver(this);
}

void Canvas::OnEnable() {
    LayoutRebuilder::EnsureHooked();
}

void Canvas::OnDestroy() {
    // Another driver may have taken over since Awake; that one must stay.
    if (rectTransform()->driver() == this) rectTransform()->SetDriver(nullptr);
}

bool Canvas::isRootCanvas() const {
    for (auto* p = gameObject()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes all the way up instead of stopping at the first canvas found, so the last one met is
    // the outermost.
    for (auto* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

Camera* Canvas::camera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera.Get();
}

bool Canvas::isDrawn() const {
    if (!isActiveAndEnabled()) return false;
    auto* cam = camera();
    return !cam || cam->isActiveAndEnabled();
}

Rect Canvas::pixelRect() const {
    if (auto* cam = camera()) return cam->pixelRect();
    Vector2 s = ScreenSize::Get().size();
    return {0, 0, s.x, s.y};
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->EffectiveScale(pixelRect().width);
}

bool Canvas::DriveRect(Rect& rect, Affine2D& localToWorld) const {
    // A nested canvas leaves both outputs untouched and declines to drive its rectangle.
    if (!isRootCanvas()) return false;
    Vector2 pixels = pixelRect().size();
    float s = scaleFactor();
    Vector2 size = pixels / s;
    Vector2 pivot = rectTransform()->pivot;
    // The rectangle is in canvas units around the pivot, and the matrix takes it to pixels. For
    // 1600 by 900 pixels, s = 2 and a pivot of (0.5, 0.5), size is 800 by 450 and the corner is
    // (-400, -225); scaled by 2 and moved by (800, 450), that corner lands on (0, 0).
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    localToWorld = Affine2D::Translate(Vector2::Scale(pivot, pixels)) * Affine2D::Scale({s, s});
    return true;
}

namespace {
void CollectRoots(const GameObject* o, std::vector<Canvas*>& out) {
    if (!o->activeInHierarchy()) return;
    if (auto* c = o->GetComponent<Canvas>()) {
        if (c->isDrawn()) out.push_back(c);
        // Stops at the first canvas on a branch whether or not it is drawn, so nested canvases are
        // not listed as roots, and a root that is not drawn hides those below it.
        return;
    }
    for (auto& child : o->children())
        CollectRoots(child.get(), out);
}

float DrawLayer(const Canvas* c) {
    auto* cam = c->camera();
    // Infinity sorts overlays after cameras of any finite depth. Two overlays compare equal here
    // and fall through to sortingOrder.
    return cam ? cam->depth : std::numeric_limits<float>::infinity();
}
} // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    auto* engine = Engine::Current();
    if (!engine) return out;
    for (auto& root : engine->scenes().GetActiveScene().roots())
        CollectRoots(root.get(), out);
    // Collected after the active scene, so on a full tie the persistent canvases are drawn on top.
    for (auto& root : engine->scenes().persistentScene().roots())
        CollectRoots(root.get(), out);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        float la = DrawLayer(a), lb = DrawLayer(b);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

} // namespace engine
