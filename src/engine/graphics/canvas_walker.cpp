/*
 * Walks each drawn root canvas depth first and submits its visible graphics to a DrawList with
 * their final colour and clip. Enter gathers an object's groups, graphics and scroll view; Visit
 * draws the graphics, descends into the children and then restores the state. Alphas, clips and
 * pending clips are stacks that Visit cuts back to their earlier sizes, so one sibling's state
 * does not reach the next. The current clip is worked out on demand and cached until the clip
 * stack changes.
 */
#include "engine/graphics/canvas_walker.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/content_clipper.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphic.h"

#include <algorithm>

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give a zero size, not a negative one, and SubmitGraphic then
    // skips the graphic.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

void CanvasWalker::Submit(DrawList& list) {
    CanvasWalker walker(list);
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        walker.Walk(*canvas);
}

// Resets all state kept between objects, so one walker can serve several canvases in turn.
// Clearing added_ makes the first graphic of each canvas add its clip again.
void CanvasWalker::Walk(const Canvas& canvas) {
    camera_ = canvas.camera();
    screenOrigin_ = camera_ ? camera_->pixelRect().min() : Vector2{};
    area_ = canvas.pixelRect();
    alphas_.clear();
    alphaFloor_ = 0;
    clips_.clear();
    pending_.clear();
    clip_.reset();
    added_.reset();
    // Groups and scroll views above the canvas count too.
    std::vector<const GameObject*> above;
    for (const GameObject* o = canvas.gameObject()->parent(); o; o = o->parent())
        above.push_back(o);
    int depth = 0;
    // Runs from the outermost ancestor down, so alphas_ is filled in the order it needs and depth
    // counts from the hierarchy's root.
    for (auto it = above.rbegin(); it != above.rend(); ++it, ++depth) {
        if (auto clip = Enter(**it, depth)) PushClip(*clip);
        // Ancestors contribute groups and clips only; their graphics are not part of this canvas.
        graphics_.clear();
    }
    Visit(*canvas.gameObject(), depth);
}

void CanvasWalker::Visit(const GameObject& object, int depth) {
    if (!object.activeInHierarchy()) return;
    // Sizes to return to once this subtree is done.
    const std::size_t alphas = alphas_.size(), floor = alphaFloor_, clips = clips_.size(),
                      pending = pending_.size(), graphics = graphics_.size();
    const std::optional<Clip> childClip = Enter(object, depth);
    // Drawn before childClip is pushed, so a scroll view's own graphics are not cut by its own
    // viewport. Clips waiting for this object were already pushed by Enter and do apply.
    for (std::size_t i = graphics; i < graphics_.size(); ++i)
        SubmitGraphic(*graphics_[i]);
    graphics_.resize(graphics);
    if (childClip) PushClip(*childClip);
    for (auto& child : object.children())
        Visit(*child, depth + 1);
    alphas_.resize(alphas);
    alphaFloor_ = floor;
    PopClipsTo(clips);
    pending_.resize(pending);
}

std::optional<CanvasWalker::Clip> CanvasWalker::Enter(const GameObject& object, int depth) {
    // An ancestor scroll view whose content is this object left its clip waiting; from here it
    // covers the object and its subtree.
    for (const PendingClip& p : pending_)
        if (p.content == &object) PushClip(p.clip);
    // One look at each component: a graphic, a canvas group or the first scroll view.
    const ContentClipper* clipper = nullptr;
    bool ignoresParents = false;
    ownAlphas_.clear();
    for (auto& c : object.components()) {
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            if (g->enabled()) graphics_.push_back(g);
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            if (!group->enabled()) continue;
            ownAlphas_.push_back(group->alpha);
            ignoresParents = ignoresParents || group->ignoreParentGroups;
        } else if (!clipper) {
            clipper = dynamic_cast<const ContentClipper*>(c.get());
        }
    }
    EnterGroups(ownAlphas_, ignoresParents);
    return clipper ? EnterClipper(*clipper, object, depth) : std::nullopt;
}

// CanvasGroup::Cascade multiplies from the object up: its own groups in component order,
// then its parent's. The stack is read from its end, so an object's groups go on reversed.
void CanvasWalker::EnterGroups(const std::vector<float>& own, bool ignoresParents) {
    // The floor is set before this object's alphas go on, so they still count. With {0.5, 0.8} on
    // the stack and an own alpha of 0.4, the floor becomes 2 and GroupAlpha gives 0.4 instead of
    // 0.16.
    if (ignoresParents) alphaFloor_ = alphas_.size();
    alphas_.insert(alphas_.end(), own.rbegin(), own.rend());
}

float CanvasWalker::GroupAlpha() const {
    float alpha = 1;
    // Multiplying from the end repeats the order used by CanvasGroup::Cascade, so rounding comes
    // out the same too.
    for (std::size_t i = alphas_.size(); i > alphaFloor_; --i)
        alpha *= alphas_[i - 1];
    return alpha;
}

// A scroll view clips its content's subtree; the content is usually below it, and then
// the clip waits until the walk gets there.
std::optional<CanvasWalker::Clip> CanvasWalker::EnterClipper(const ContentClipper& clipper,
                                                             const GameObject& object, int depth) {
    const GameObject* content = clipper.ClippedContent();
    if (!content) return std::nullopt;
    const Rect bounds = clipper.ClipWorldBounds();
    const Vector2 min = Camera::WorldToScreen(camera_, bounds.min());
    const Clip clip{depth, {min.x, min.y, bounds.width, bounds.height}};
    // Content that is this object or one above it clips the children at once. Content further down
    // waits in pending_, and content elsewhere in the hierarchy gets no clip.
    if (content == &object || object.IsChildOf(content)) return clip;
    if (content->IsChildOf(&object)) pending_.push_back({content, clip});
    return std::nullopt;
}

void CanvasWalker::SubmitGraphic(const Graphic& graphic) {
    const Rect clip = CurrentClip();
    if (clip.width <= 0 || clip.height <= 0) return;
    const Color color = graphic.FinalColorUnder(GroupAlpha());
    if (color.a <= 0) return;
    // Neighbouring graphics under the same clip share one command. Coming after the visibility
    // tests, it adds none for graphics that are skipped.
    if (!added_ || !(*added_ == clip)) {
        list_.AddClip(clip);
        added_ = clip;
    }
    list_.CountGraphic();
    graphic.Submit(list_, {color, screenOrigin_});
}

void CanvasWalker::PushClip(const Clip& clip) {
    clips_.push_back(clip);
    clip_.reset();
}

void CanvasWalker::PopClipsTo(std::size_t size) {
    // Nothing was pushed in the subtree, so the cached clip still holds.
    if (clips_.size() == size) return;
    clips_.resize(size);
    clip_.reset();
}

// The viewports narrow the area from the nearest scroll view outwards.
Rect CanvasWalker::CurrentClip() {
    if (clip_) return *clip_;
    // Sorts a copy because clips_ must keep the order of meeting for PopClipsTo to cut the right
    // ones. The two orders can differ: a waiting clip from a view at depth 1 may be pushed after
    // one from depth 3.
    sorted_.assign(clips_.begin(), clips_.end());
    std::sort(sorted_.begin(), sorted_.end(), [](const Clip& a, const Clip& b) { return a.depth > b.depth; });
    Rect clip = area_;
    for (const Clip& c : sorted_)
        clip = Intersect(clip, c.screen);
    clip_ = clip;
    return clip;
}

} // namespace engine
