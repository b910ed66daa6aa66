#pragma once
// Draws textured quads and fans onto an SDL renderer: local rectangles through their
// placement (local to world to screen), y flipped for SDL. Axis-aligned and turned quads
// take SDL's copy paths; skewed ones and fans go through SDL_RenderGeometry.
#include "engine/base/math_types.h"
#include "engine/graphics/draw_command.h"

#include <SDL.h>
#include <span>

namespace engine {

struct QuadSource {
    SDL_Texture* texture = nullptr;
    Vector2 textureSize{1, 1};
    Rect pixels{0, 0, 1, 1}; // of the texture, from its lower-left corner
};

class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, int screenHeight) : renderer_(renderer), screenHeight_(screenHeight) {}

    // `local` (in the space the placement maps from) shows `source.pixels`, tinted by `color`.
    void DrawQuad(const QuadSource& source, Rect local, const DrawPlacement& at, Color color);
    // A polygon of `unit` points (0..1 over `local` and over `source.pixels`) as a fan about its first point.
    void DrawFan(const QuadSource& source, Rect local, std::span<const Vector2> unit, const DrawPlacement& at,
                 Color color);

private:
    static SDL_Rect SourceRect(const QuadSource& s);
    void CopyTurned(const QuadSource& s, Rect local, const DrawPlacement& at, SDL_Color c);
    SDL_FPoint ToScreen(Vector2 world, Vector2 screenOrigin) const;
    SDL_Vertex Vertex(const QuadSource& s, Rect local, Vector2 unit, const DrawPlacement& at,
                      SDL_Color color) const;
    SDL_Renderer* renderer_;
    int screenHeight_;
};

// Colour 0..1 to SDL's bytes.
SDL_Color ToSdlColor(Color c);

} // namespace engine
