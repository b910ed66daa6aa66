#pragma once
// Draws textured quads and fans onto an SDL renderer: local rectangles through their
// placement (local to world to screen), y flipped for SDL. Axis-aligned and turned quads
// take SDL's copy paths; skewed ones and fans go through SDL_RenderGeometry. With scaled
// pictures (the software target), an upright quad is copied one to one from its picture
// made at the size it shows at.
#include "engine/base/math_types.h"
#include "engine/graphics/draw_command.h"

#include <SDL.h>
#include <optional>
#include <span>

namespace engine {

class ScaledPictures;

struct QuadSource {
    SDL_Texture* texture = nullptr;
    Vector2 textureSize{1, 1};
    Rect pixels{0, 0, 1, 1}; // of the texture, from its lower-left corner
};

class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, int screenHeight, ScaledPictures* scaled = nullptr)
        : renderer_(renderer), screenHeight_(screenHeight), scaled_(scaled) {
        if (scaled_) SDL_GetRendererOutputSize(renderer_, &screenWidth_, nullptr);
    }

    // `local` (in the space the placement maps from) shows `source.pixels`, tinted by `color`.
    void DrawQuad(const QuadSource& source, Rect local, const DrawPlacement& at, Color color);
    // Keeps the scaled picture DrawQuad would copy from (nothing else is drawn or kept).
    void Keep(const QuadSource& source, Rect local, const DrawPlacement& at, Color color);
    // A polygon of `unit` points (0..1 over `local` and over `source.pixels`) as a fan about its first point.
    void DrawFan(const QuadSource& source, Rect local, std::span<const Vector2> unit, const DrawPlacement& at,
                 Color color);

private:
    static SDL_Rect SourceRect(const QuadSource& s);
    // An upright copy: its source pixels, its rectangle on the screen (and in whole pixels).
    struct Upright {
        SDL_Rect src;
        SDL_FRect dst;
        SDL_Rect at;
        int flip = 0;
        bool oneToOne = false;
    };
    static std::optional<Upright> PlanUpright(const QuadSource& s, Rect local, const DrawPlacement& at,
                                              int screenHeight);
    void CopyUpright(const QuadSource& s, const Upright& copy, SDL_Color c);
    // The copy of the picture at its shown size, made of the part on the screen alone:
    // `shown` is that part on the screen, `from` where it lies in the texture. A single
    // pixel stretched (a plain rectangle) is one colour all over: its copy is a tile of at
    // most kTile pixels a side, laid side by side as it is drawn, each copied one to one as
    // a whole copy would be.
    SDL_Texture* ScaledCopy(const QuadSource& s, const Upright& copy, SDL_Color c, SDL_Rect& shown,
                            SDL_Rect& from) const;
    void CopyTiled(SDL_Texture* tile, const SDL_Rect& at);
    static bool OnePixel(const Upright& copy) { return copy.src.w == 1 && copy.src.h == 1; }
    static constexpr int kTile = 256;
    void CopyTurned(const QuadSource& s, Rect local, const DrawPlacement& at, SDL_Color c);
    SDL_FPoint ToScreen(Vector2 world, Vector2 screenOrigin) const;
    SDL_Vertex Vertex(const QuadSource& s, Rect local, Vector2 unit, const DrawPlacement& at,
                      SDL_Color color) const;
    SDL_Renderer* renderer_;
    int screenHeight_;
    int screenWidth_ = 0;
    ScaledPictures* scaled_;
};

// Colour 0..1 to SDL's bytes.
SDL_Color ToSdlColor(Color c);

} // namespace engine
