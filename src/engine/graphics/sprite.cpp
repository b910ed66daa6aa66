/*
 * Builds sprites that are shared and read-only once made: Create cuts a rectangle from a texture
 * path, and Load asks the current TextureInfo for the size and passes the whole picture to Create.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/texture_info.h"

namespace engine {

SpriteRef Sprite::Create(const std::string& texturePath, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // "ui/star" is named "star".
    auto slash = texturePath.find_last_of('/');
    s->name = slash == std::string::npos ? texturePath : texturePath.substr(slash + 1);
    s->texturePath = texturePath;
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

SpriteRef Sprite::Load(const std::string& path) {
    auto size = TextureInfo::Current().TextureSize(path);
    if (!size) return nullptr;
    return Create(path, Rect{0, 0, size->x, size->y});
}

} // namespace engine
