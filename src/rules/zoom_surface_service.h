#pragma once
// The zoom surface of a level canvas whose view is not a plain scroll view: the panorama
// provides it while it lives and answers its own surface (null for a plain level, which then
// zooms its scroll view).
#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class ZoomSurface;

class ZoomSurfaceService {
public:
    virtual ~ZoomSurfaceService() = default;
    virtual std::unique_ptr<ZoomSurface> SurfaceFor(engine::GameObject* levelCanvas) = 0;
};

} // namespace game
