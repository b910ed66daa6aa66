#pragma once
// How big a texture is, for sprites cut from it. The backends may set their own; the
// default reads the size from the PNG header found under content/Resources.
#include "engine/base/math_types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TextureInfo {
public:
    virtual ~TextureInfo() = default;
    // Width and height in pixels of the texture at resource path `path`; empty when absent.
    virtual std::optional<Vector2> TextureSize(const std::string& path) = 0;
    // Something means to draw the texture soon: a backend may start decoding it. Pictures
    // nobody means to draw (an inactive object's) need not be decoded at all.
    virtual void WillDraw(const std::string& path) { (void)path; }

    // The run's texture sizes; the PNG-header reader until something else is set.
    static TextureInfo& Current();
    // Null restores the PNG-header reader. The caller keeps ownership.
    static void SetCurrent(TextureInfo* info);
};

// Reads the size from the IHDR chunk of "<path>.png" under content/Resources.
class PngTextureInfo : public TextureInfo {
public:
    // A PNG's size from its header; an SVG's from its width and height (or view box).
    std::optional<Vector2> TextureSize(const std::string& path) override;
};

// For tests: the sizes it was told, and the textures something meant to draw.
class FakeTextureInfo : public TextureInfo {
public:
    std::map<std::string, Vector2> sizes;
    std::vector<std::string> willDraw;
    std::optional<Vector2> TextureSize(const std::string& path) override;
    void WillDraw(const std::string& path) override { willDraw.push_back(path); }
};

} // namespace engine
