#pragma once
// The scale rule moves are made in: the puzzle's zoom, else the level view's zoom on
// "BackgroundArt". The part of the game that zooms provides it while it lives; without one
// moves are made at scale 1.
#include <optional>

namespace game {

class LevelZoomService {
public:
    virtual ~LevelZoomService() = default;
    // Nullopt when the provider has no zoom for the scene (scale 1).
    virtual std::optional<float> LevelZoom() const = 0;
};

} // namespace game
