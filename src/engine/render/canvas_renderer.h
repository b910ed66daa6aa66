#pragma once
// Draws a frame: clears the screen, has the canvas walk fill the frame's draw list (see
// engine/graphics/canvas_walker.h) and turns its commands into SDL calls. Quads and fans
// go through the quad batch with their textures from the cache (a plain rectangle when the
// picture is missing), texts through the text renderer; a clip command sets SDL's clip
// rectangle, and nothing is drawn while it holds no pixel.
#include "engine/graphics/draw_list.h"
#include "engine/render/quad_batch.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <optional>
#include <string_view>

namespace engine {

class TextRenderer;

class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts);

    // Clears to `background` and draws every drawn canvas.
    void DrawFrame(Color background = Color::Black());
    // Draws `list` over what the target holds; the clip is lifted afterwards.
    void Draw(const DrawList& list);
    // Graphics the last frame drew.
    int drawnLastFrame() const { return list_.graphicCount(); }

private:
    void Play(const QuadCommand& quad, const DrawList& list, QuadBatch& batch);
    void Play(const FanCommand& fan, const DrawList& list, QuadBatch& batch);
    void Play(const TextCommand& text, const DrawList& list, QuadBatch& batch);
    void Play(const ClipCommand& clip, const DrawList& list, QuadBatch& batch);
    QuadSource SourceOf(const QuadCommand& quad);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer* texts_;
    DrawList list_; // kept, so each frame reuses its storage
    int screenHeight_ = 0;
    std::optional<SDL_Rect> clip_; // as set on the renderer while a list is drawn
    bool clipEmpty_ = false;
};

} // namespace engine
