#pragma once
// Whether a picture is opaque at a point: the alpha of a texture at a pixel. The
// backends fill it from the decoded PNG; tests use FakeAlphaMask.
#include "engine/base/math_types.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class AlphaMask {
public:
    virtual ~AlphaMask() = default;
    // Alpha 0..1 of the texture at resource path `path` at pixel (x right, y up from the
    // lower-left corner); empty when the texture is unknown.
    virtual std::optional<float> AlphaAt(const std::string& path, Vector2 pixel) = 0;

    // The run's mask, or null when none was set (pictures then count as opaque).
    static AlphaMask* Current();
    // The caller keeps ownership; null removes the mask.
    static void SetCurrent(AlphaMask* mask);
};

// For tests: answers from a function of path and pixel.
class FakeAlphaMask : public AlphaMask {
public:
    std::function<std::optional<float>(const std::string&, Vector2)> alpha;
    std::optional<float> AlphaAt(const std::string& path, Vector2 pixel) override {
        return alpha ? alpha(path, pixel) : std::nullopt;
    }
};

} // namespace engine
