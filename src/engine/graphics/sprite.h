#pragma once
// A picture: a rectangle of a texture, in pixels (origin at the texture's lower-left).
#include "engine/base/math_types.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
public:
    std::string name;
    std::string texturePath; // resource path without extension
    Rect rect;               // pixels of the texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    Vector2 size() const { return rect.size(); }

    // A sprite cut from `texturePath` at run time; named after the texture's last segment.
    static SpriteRef Create(const std::string& texturePath, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);
    // The whole texture at `path`; null when TextureInfo does not know the texture.
    static SpriteRef Load(const std::string& path);
};

} // namespace engine
