#pragma once
// Draws a frame: has the canvas walk fill the frame's draw list (see
// engine/graphics/canvas_walker.h) and turns its commands into SDL calls. Quads and fans
// go through the quad batch with their textures from the cache (a plain rectangle when the
// picture is missing), texts through the text renderer; a clip command sets SDL's clip
// rectangle, and nothing is drawn while it holds no pixel.
//
// A software target keeps its pixels from one frame to the next, and most frames of a
// hidden-object scene change little: there the renderer draws only what changed. It sums
// up each command (the pixels it may touch, a key of what decides them), compares the list
// with the last frame's (DirtyRegions), and redraws the changed rectangles alone, each from
// the background up with every command that touches it. Pictures are copied one to one from
// copies made at the size they show at (ScaledPictures), so a command cut by a rectangle
// gives exactly the pixels it gives whole, and the frame is the one a full redraw makes.
#include "engine/graphics/draw_list.h"
#include "engine/render/dirty_regions.h"
#include "engine/render/quad_batch.h"
#include "engine/render/scaled_pictures.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class TextRenderer;

class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts);

    // For a software target: pictures drawn from copies at their shown size (on), and only
    // the changed rectangles redrawn (`onlyChanges`). Off (the default): every frame whole.
    void SetSoftware(bool on, bool onlyChanges = true);
    bool software() const { return software_; }
    // The pixel format of what the frames are drawn into (the scaled copies follow it).
    void SetTargetFormat(Uint32 format);

    // Walks the canvases and draws their list as the frame, on `background`.
    void DrawFrame(Color background = Color::Black());
    // Draws `list` as the whole frame on `background`: every pixel, or (only changes) the
    // rectangles where it differs from the list of the frame before.
    void DrawFrameOf(const DrawList& list, Color background = Color::Black());
    // Draws `list` over what the target holds; the clip is lifted afterwards.
    void Draw(const DrawList& list);
    // The rectangles the last frame drew (from the upper-left corner): the whole screen
    // unless only changes are drawn; none when nothing changed.
    const std::vector<PixelRect>& drawnRects() const { return drawnRects_; }
    // The next frame is drawn whole (the target lost or changed its pixels).
    void Invalidate() { regions_.Invalidate(); }
    // Graphics the last frame drew.
    int drawnLastFrame() const { return graphics_; }
    int scaledPictureCount() const { return scaled_.count(); }

private:
    void Play(const QuadCommand& quad, const DrawList& list, QuadBatch& batch);
    void Play(const FanCommand& fan, const DrawList& list, QuadBatch& batch);
    void Play(const TextCommand& text, const DrawList& list, QuadBatch& batch);
    void Play(const ClipCommand& clip, const DrawList& list, QuadBatch& batch);
    QuadSource SourceOf(const QuadCommand& quad);
    // Queues the list's pictures not yet decoded, so the threads decode them side by side.
    void WillDraw(const DrawList& list);
    void DrawChanges(const DrawList& list, Color background);
    // One item for each command of `list` (clips too, with no pixels).
    void Summarize(const DrawList& list);
    void KeepCopies(const DrawList& list, QuadBatch& keeper);
    DrawnItem Summary(const QuadCommand& quad, std::uint64_t seed) const;
    DrawnItem Summary(const FanCommand& fan, const DrawList& list, std::uint64_t seed) const;
    DrawnItem Summary(const TextCommand& text, std::uint64_t seed, QuadBatch& keeper);
    PixelRect Bounds(Rect local, const DrawPlacement& at) const;
    bool Skipped() const;

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer* texts_;
    ScaledPictures scaled_;
    DirtyRegions regions_;
    DrawList list_; // kept, so each frame reuses its storage
    std::vector<DrawnItem> items_;
    std::vector<PixelRect> drawnRects_;
    int graphics_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool software_ = false, onlyChanges_ = false;
    std::optional<SDL_Rect> clip_; // as set on the renderer while a list is drawn
    bool clipEmpty_ = false;
    std::optional<SDL_Rect> limit_; // the rectangle being redrawn
    PixelRect commandClip_;         // while summarizing: the clip in force
    std::size_t current_ = 0;       // the command being played
};

} // namespace engine
