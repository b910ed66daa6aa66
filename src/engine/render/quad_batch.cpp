/*
 * Turns a placed, tinted rectangle into SDL draw calls, choosing the simplest call its transform
 * allows. DrawQuad asks PlanUpright first, then tests for skew, and ends in CopyUpright,
 * CopyTurned or two triangles. Keep takes the same plan and the same ScaledCopy request without
 * drawing, so the two must stay in step. The paths that draw straight from a source texture set
 * its colour and alpha modulation before each draw, because that state stays on the texture
 * between calls.
 */
#include "engine/render/quad_batch.h"

#include "engine/render/scaled_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Bounds both the off-axis terms of an upright transform and the dot product of the axes in the
// skew test. An off-axis term below it shifts a 1000 unit side by less than 0.1.
constexpr float kEpsilon = 1e-4f;

} // namespace

SDL_Color ToSdlColor(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_FPoint QuadBatch::ToScreen(Vector2 world, Vector2 screenOrigin) const {
    Vector2 s = world + screenOrigin;
    return {s.x, static_cast<float>(screenHeight_) - s.y};
}

SDL_Vertex QuadBatch::Vertex(const QuadSource& s, Rect local, Vector2 unit, const DrawPlacement& at,
                             SDL_Color color) const {
    Vector2 p{local.x + unit.x * local.width, local.y + unit.y * local.height};
    const float u = (s.pixels.x + unit.x * s.pixels.width) / s.textureSize.x;
    // pixels counts up from the texture's lower edge while v runs down from the top. In a texture
    // 100 high, pixels.y 20 and height 30 give v 0.8 at unit.y 0 and 0.5 at unit.y 1.
    const float v = 1 - (s.pixels.y + unit.y * s.pixels.height) / s.textureSize.y;
    return {ToScreen(at.toWorld.Apply(p), at.screenOrigin), color, {u, v}};
}

std::optional<QuadBatch::Upright> QuadBatch::PlanUpright(const QuadSource& s, Rect local,
                                                         const DrawPlacement& at, int screenHeight) {
    const Affine2D& m = at.toWorld;
    if (std::abs(m.b) >= kEpsilon || std::abs(m.c) >= kEpsilon) return std::nullopt;
    const auto toScreen = [&](Vector2 p) {
        const Vector2 w = m.Apply(p) + at.screenOrigin;
        return SDL_FPoint{w.x, static_cast<float>(screenHeight) - w.y};
    };
    // Mirroring and the y flip can put either corner first, hence the min and abs below; the
    // mirroring itself survives only in flip.
    const SDL_FPoint a = toScreen(local.min()), b = toScreen(local.max());
    Upright u;
    u.src = SourceRect(s);
    u.dst = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // Whole pixels, as SDL's software renderer takes a copy's rectangle.
    u.at = {static_cast<int>(u.dst.x), static_cast<int>(u.dst.y), static_cast<int>(u.dst.w),
            static_cast<int>(u.dst.h)};
    u.flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    // Only the size in whole pixels counts here, not the position: a 64 x 64 source shown at 64.9
    // x 64.2 is still one to one.
    u.oneToOne = u.flip == 0 && u.at.w == u.src.w && u.at.h == u.src.h;
    return u;
}

void QuadBatch::DrawQuad(const QuadSource& s, Rect local, const DrawPlacement& at, Color color) {
    if (!s.texture || local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    const SDL_Color c = ToSdlColor(color);
    if (auto upright = PlanUpright(s, local, at, screenHeight_)) return CopyUpright(s, *upright, c);
    const Affine2D& m = at.toWorld;
    // The dot product of the transformed axes is zero while they stay perpendicular. Axes (1, 0)
    // and (0.5, 1) give 0.5, a shear that a rotated copy cannot show.
    const bool skewed = std::abs(m.a * m.c + m.b * m.d) > kEpsilon;
    if (!skewed) return CopyTurned(s, local, at, c);
    // The tint travels in the vertex colours on this path, so the texture's own modulation is set
    // to neutral.
    SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.texture, 255);
    SDL_Vertex v[4] = {Vertex(s, local, {0, 0}, at, c), Vertex(s, local, {0, 1}, at, c),
                       Vertex(s, local, {1, 1}, at, c), Vertex(s, local, {1, 0}, at, c)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, s.texture, v, 4, indices, 6);
}

void QuadBatch::Keep(const QuadSource& s, Rect local, const DrawPlacement& at, Color color) {
    if (!scaled_ || !s.texture || local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    const auto u = PlanUpright(s, local, at, screenHeight_);
    // One to one quads are skipped because CopyUpright draws those from the source texture itself.
    if (!u || u->oneToOne || u->at.w <= 0 || u->at.h <= 0) return;
    SDL_Rect shown, from;
    ScaledCopy(s, *u, ToSdlColor(color), shown, from);
}

SDL_Texture* QuadBatch::ScaledCopy(const QuadSource& s, const Upright& u, SDL_Color c, SDL_Rect& shown,
                                   SDL_Rect& from) const {
    shown = u.at;
    if (OnePixel(u)) {
        // A single pixel looks the same mirrored, so flip is left out. A 1000 x 40 rectangle asks
        // for a 256 x 40 tile.
        SDL_Rect tile{0, 0, std::min(u.at.w, kTile), std::min(u.at.h, kTile)};
        from = tile;
        return scaled_->Get(s.texture, u.src, tile.w, tile.h, SDL_FLIP_NONE, c, tile);
    }
    // A background made larger than the screen keeps only what the screen shows of it.
    const SDL_Rect screen{0, 0, screenWidth_, screenHeight_};
    if (!SDL_IntersectRect(&u.at, &screen, &shown)) return nullptr;
    // The wanted part, relative to the scaled picture's corner: a 2000 wide picture at x -100 on a
    // 1280 wide screen gives shown.x 0, part.x 100 and width 1280.
    SDL_Rect part{shown.x - u.at.x, shown.y - u.at.y, shown.w, shown.h};
    SDL_Texture* made =
        scaled_->Get(s.texture, u.src, u.at.w, u.at.h, static_cast<SDL_RendererFlip>(u.flip), c, part);
    // Measured from part as it stands after the Get call. While part is as set above, from starts
    // at 0, 0; a part starting 40 pixels further left would make from.x 40.
    from = {shown.x - u.at.x - part.x, shown.y - u.at.y - part.y, shown.w, shown.h};
    return made;
}

void QuadBatch::CopyUpright(const QuadSource& s, const Upright& u, SDL_Color c) {
    if (scaled_ && !u.oneToOne) {
        if (u.at.w <= 0 || u.at.h <= 0) return;
        SDL_Rect shown, from;
        SDL_Texture* made = ScaledCopy(s, u, c, shown, from);
        if (made && OnePixel(u)) return CopyTiled(made, u.at);
        if (made) SDL_RenderCopy(renderer_, made, &from, &shown);
        // Returns even when no picture was made, as for a quad wholly off the screen; there is no
        // falling back to the direct copy below.
        return;
    }
    SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(s.texture, c.a);
    if (u.flip == 0)
        SDL_RenderCopyF(renderer_, s.texture, &u.src, &u.dst);
    else
        SDL_RenderCopyExF(renderer_, s.texture, &u.src, &u.dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(u.flip));
}

void QuadBatch::CopyTiled(SDL_Texture* tile, const SDL_Rect& at) {
    for (int y = 0; y < at.h; y += kTile)
        for (int x = 0; x < at.w; x += kTile) {
            // Tiles in the last column and row are cut to what remains: a width of 600 is laid as
            // 256, 256 and 88.
            const SDL_Rect src{0, 0, std::min(kTile, at.w - x), std::min(kTile, at.h - y)};
            const SDL_Rect dst{at.x + x, at.y + y, src.w, src.h};
            SDL_RenderCopy(renderer_, tile, &src, &dst);
        }
}

SDL_Rect QuadBatch::SourceRect(const QuadSource& s) {
    return {static_cast<int>(std::lround(s.pixels.x)),
            static_cast<int>(std::lround(s.textureSize.y - s.pixels.yMax())),
            std::max(1, static_cast<int>(std::lround(s.pixels.width))),
            std::max(1, static_cast<int>(std::lround(s.pixels.height)))};
}

// A turned (and perhaps mirrored) rectangle without skew: SDL's own rotated copy.
void QuadBatch::CopyTurned(const QuadSource& s, Rect local, const DrawPlacement& at, SDL_Color c) {
    const Affine2D& m = at.toWorld;
    const bool mirrored = m.Determinant() < 0;
    // Negating the x axis of a mirrored transform leaves a pure rotation, and the horizontal flip
    // in the copy puts the mirroring back. Axes (0, 1) and (1, 0) become a flip and a turn of 90
    // degrees.
    const Vector2 xAxis = mirrored ? Vector2{-m.a, -m.b} : Vector2{m.a, m.b};
    const float w = xAxis.Length() * local.width, h = Vector2{m.c, m.d}.Length() * local.height;
    const SDL_FPoint centre = ToScreen(m.Apply(local.center()), at.screenOrigin);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // SDL turns clockwise for positive angles while world y points up, hence the minus sign. The
    // null centre passed below makes SDL turn about the middle of dst, which is why dst is built
    // around the transformed centre.
    const double degrees = -std::atan2(xAxis.y, xAxis.x) * 180.0 / 3.14159265358979323846;
    const SDL_Rect src = SourceRect(s);
    SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(s.texture, c.a);
    SDL_RenderCopyExF(renderer_, s.texture, &src, &dst, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void QuadBatch::DrawFan(const QuadSource& s, Rect local, std::span<const Vector2> unit,
                        const DrawPlacement& at, Color color) {
    if (!s.texture || unit.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdlColor(color);
    std::vector<SDL_Vertex> v;
    v.reserve(unit.size());
    for (auto p : unit)
        v.push_back(Vertex(s, local, p, at, c));
    std::vector<int> indices;
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. They fill the outline properly only
    // if each point can be seen from the first, as in a convex polygon.
    for (size_t i = 1; i + 1 < unit.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.texture, 255);
    SDL_RenderGeometry(renderer_, s.texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace engine
