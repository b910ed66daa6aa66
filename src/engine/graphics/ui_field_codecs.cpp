/*
 * Turns scene-file text into sprites and rectangles; false rejects the text, while a well-formed
 * sprite path that loads nothing only warns and leaves the sprite null.
 */
#include "engine/graphics/ui_field_codecs.h"

#include "engine/io/resources.h"

namespace engine::uicodec {

bool SetSprite(SpriteRef& sprite, std::string_view text, FieldLoad& load) {
    auto path = std::string(Trim(text));
    sprite = nullptr;
    if (path.empty()) return true;
    if (!Resources::IsSafePath(path)) return false;
    sprite = Sprite::Load(path);
    if (!sprite) load.Warning("sprite \"" + path + "\" was not found under Resources");
    return true;
}

bool SetRect(Rect& rect, std::string_view text) {
    auto words = SplitWords(text);
    if (words.size() != 4) return false;
    float v[4];
    for (int i = 0; i < 4; ++i)
        if (!ParseFloat(words[static_cast<size_t>(i)], v[i])) return false;
    // Assigned only after all four words parse, so rejected text leaves rect unchanged.
    rect = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace engine::uicodec
