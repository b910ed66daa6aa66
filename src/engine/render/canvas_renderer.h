#pragma once
// Draws the interface model: every drawn root canvas in draw order (camera canvases by
// camera depth and sorting order, then overlays by sorting order), each canvas's graphics
// in hierarchy order, clipped to its camera's viewport. Images are tinted by their final
// colour (canvas groups included), rotated, scaled, flipped and filled; texts come from
// the text renderer; particles are drawn as small quads.
#include "engine/render/quad_batch.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>

namespace engine {

class Canvas;
class Graphic;
class Image;
class Outline;
class ParticleEmitter;
class TextRenderer;

class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts);

    // Clears to `background` and draws every drawn canvas.
    void DrawFrame(Color background = Color::Black());
    // One canvas, clipped to its camera's viewport, on a screen `screenHeight` pixels high.
    void DrawCanvas(const Canvas& canvas, QuadBatch& batch, int screenHeight);
    int drawnLastFrame() const { return drawn_; }

private:
    void DrawGraphic(Graphic& graphic, QuadBatch& batch);
    void DrawPlain(Graphic& graphic, QuadBatch& batch, Color color, Vector2 offset, const Color* tint);
    void DrawOutline(Graphic& graphic, const Outline& outline, QuadBatch& batch, Color color);
    void DrawParticles(ParticleEmitter& emitter, QuadBatch& batch);
    void DrawImage(Image& image, QuadBatch& batch, Color color, Vector2 offset);
    QuadSource SourceOf(const Image& image);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer* texts_;
    int drawn_ = 0;
};

} // namespace engine
