#pragma once
// What the find game and the HUD ask of the location's view: the panorama provides it while it
// lives; a plain level provides nothing.
namespace game {

class SceneViewService {
public:
    virtual ~SceneViewService() = default;
    // Whether the location is a panorama.
    virtual bool IsPanorama() const = 0;
};

} // namespace game
