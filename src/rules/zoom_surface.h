#pragma once
// What a rule zoom needs of the level view: the level canvas's scale factor and a scroll
// position to ease toward. A plain level scrolls the scroll view under "LevelCanvas" by its
// normalised position; a panorama provides a surface that moves its content instead
// (ZoomSurfaceService).
#include "engine/base/math_types.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class ZoomSurface {
public:
    virtual ~ZoomSurface() = default;
    virtual float scaleFactor() const = 0;
    virtual void SetScaleFactor(float factor) = 0;
    virtual engine::Vector2 position() const = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
    // Where the view ends for the item, or for the rectangle when the item is null.
    virtual engine::Vector2 TargetFor(engine::GameObject* item, engine::Rect rect) const = 0;
    // A panorama eases from where its content is each frame; a scroll view from where it began.
    virtual bool easesFromCurrent() const { return false; }

    // The normalised target of a plain level: the centre of the item's anchor box, else the
    // rectangle's centre over the content size (y measured downward), times the level zoom.
    static engine::Vector2 ScrollTarget(engine::GameObject* item, engine::Rect rect,
                                        engine::Vector2 contentSize, float levelZoom);

    // The provided ZoomSurfaceService's surface, else the scroll view under the canvas; null
    // when there is neither.
    // A surface holds weak references: it reads safely after its objects are gone.
    static std::unique_ptr<ZoomSurface> Find(engine::GameObject* levelCanvas);
};

} // namespace game
