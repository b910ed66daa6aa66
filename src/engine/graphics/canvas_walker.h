#pragma once
// The one walk that decides what a frame draws. Root canvases come in draw order (camera
// canvases by camera depth and sorting order, then overlays by sorting order); within a
// canvas, objects in hierarchy order (a parent before its children, earlier siblings
// first) and an object's graphics in component order. On the way down it keeps what the
// objects above say: the canvas groups' alpha (multiplied as CanvasGroup::Cascade does) and
// the clip (the canvas's camera viewport narrowed by every scroll view whose content holds
// the object). Each enabled graphic whose final alpha is above 0 and whose clip is not
// empty submits its drawing; a clip command goes before it whenever the clip changes.
#include "engine/base/math_types.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class ContentClipper;
class DrawList;
class GameObject;
class Graphic;

class CanvasWalker {
public:
    // Adds every drawn root canvas to `list` (which is not cleared first).
    static void Submit(DrawList& list);

    explicit CanvasWalker(DrawList& list) : list_(list) {}
    // Adds one canvas and everything below it.
    void Walk(const Canvas& canvas);

private:
    // A scroll view's viewport on the screen; `depth` is its object's in the hierarchy.
    struct Clip {
        int depth = 0;
        Rect screen;
    };
    // A viewport that applies once the walk reaches the scroll view's content.
    struct PendingClip {
        const GameObject* content = nullptr;
        Clip clip;
    };

    void Visit(const GameObject& object, int depth);
    // Takes in what `object` says for itself and its subtree: the viewports whose content
    // it is, its canvas groups, its enabled graphics (onto graphics_) and its scroll view.
    // The clip its children get, if any.
    std::optional<Clip> Enter(const GameObject& object, int depth);
    void EnterGroups(const std::vector<float>& own, bool ignoresParents);
    std::optional<Clip> EnterClipper(const ContentClipper& clipper, const GameObject& object, int depth);
    void SubmitGraphic(const Graphic& graphic);
    void PushClip(const Clip& clip);
    void PopClipsTo(std::size_t size);
    float GroupAlpha() const;
    Rect CurrentClip();

    DrawList& list_;
    const Camera* camera_ = nullptr;
    Vector2 screenOrigin_;
    Rect area_; // the camera's viewport (the screen for an overlay)
    // Alphas of the canvas groups above, outermost first; those below `alphaFloor_` are
    // cut off by a group that ignores its parents.
    std::vector<float> alphas_;
    std::size_t alphaFloor_ = 0;
    std::vector<Clip> clips_; // in the order they were met
    std::vector<PendingClip> pending_;
    std::vector<const Graphic*> graphics_; // of the objects being entered
    std::vector<float> ownAlphas_;         // scratch for Enter
    std::vector<Clip> sorted_;             // scratch for CurrentClip
    std::optional<Rect> clip_;             // the current clip, while the clips did not change
    std::optional<Rect> added_;            // the clip last added to the list for this canvas
};

} // namespace engine
