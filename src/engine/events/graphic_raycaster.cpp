/*
 * Finds the graphics under a screen point by walking the object tree of each root canvas.
 * RaycastAll takes the canvases from last drawn to first and starts WalkObject at each root; the
 * walk hands group blocking, rectangle and world map down to the children and gathers hits through
 * the shared Walk. Hits arrive in draw order, so each canvas's list is reversed before it joins
 * the result.
 */
#include "engine/events/graphic_raycaster.h"

#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"

#include <algorithm>

namespace engine {

namespace {
struct Walk {
    Vector2 screen;
    Canvas* canvas;
    Camera* camera;
    std::vector<RaycastResult>* hits;
    int depth = 0;
};

// Canvas groups cascade down the walk: `blocks` is what the groups above say. The
// rectangle and world map come down the walk too, so each object costs the same.
void WalkObject(const GameObject* o, bool blocks, const Rect& rect, const Affine2D& toWorld, Walk& walk) {
    if (!o->activeInHierarchy()) return;
    bool stop = false;
    bool own = true;
    for (auto& c : o->components()) {
        if (!c->HasRole(Component::kCanvasGroupRole)) continue;
        auto* g = static_cast<const CanvasGroup*>(c.get());
        if (!g->enabled()) continue;
        own = own && g->blocksRaycasts;
        stop = stop || g->ignoreParentGroups;
    }
    // An ignoring group drops what came from above but its own flag still counts: false from above
    // with an ignoring, blocking group gives true.
    blocks = (stop ? true : blocks) && own;
    for (auto& c : o->components()) {
        if (!c->HasRole(Component::kGraphicRole)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->enabled()) continue;
        // Counted before the hit test, so depth stays the draw index: when the second of three
        // graphics is missed, the hits have depths 0 and 2.
        int depth = walk.depth++;
        if (!blocks || !g->raycastTarget || !g->RaycastWith(walk.screen, walk.camera, rect, toWorld))
            continue;
        RaycastResult r;
        r.gameObject = const_cast<GameObject*>(o);
        r.graphic = g;
        r.canvas = walk.canvas;
        r.camera = walk.camera;
        r.screenPosition = walk.screen;
        r.depth = depth;
        r.sortingOrder = walk.canvas->sortingOrder;
        walk.hits->push_back(std::move(r));
    }
    // The walk goes on below a non-blocking group, since a group further down may ignore it and
    // the depth count must include these graphics.
    for (auto& child : o->children()) {
        const RectTransform* rt = child->rectTransform();
        WalkObject(child.get(), blocks, rt->RectIn(rect), toWorld * rt->LocalToParentIn(rect), walk);
    }
}

// Starts at the parent because WalkObject reads the canvas object's own groups; the caller first
// checks that there is a parent.
bool AboveTheCanvas(const GameObject* o) {
    return CanvasGroup::Cascade(o->parent()).blocksRaycasts;
}
} // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> all;
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        Camera* camera = canvas->camera();
        if (camera && !camera->pixelRect().Contains(screen)) continue;
        std::vector<RaycastResult> hits;
        Walk walk{screen, canvas, camera, &hits};
        const GameObject* root = canvas->gameObject();
        const RectTransform* rt = root->rectTransform();
        WalkObject(root, !root->parent() || AboveTheCanvas(root), rt->rect(), rt->LocalToWorld(), walk);
        all.insert(all.end(), std::make_move_iterator(hits.rbegin()), std::make_move_iterator(hits.rend()));
    }
    return all;
}

} // namespace engine
