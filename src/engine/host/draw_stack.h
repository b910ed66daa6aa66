#pragma once
// Everything that draws, made for one render target: the target, the picture cache on its
// renderer, the text renderer and the canvas renderer. A headless run that changes size
// makes a new stack.
#include "engine/render/canvas_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/font_library.h"

#include <memory>

namespace engine {

class DrawStack {
public:
    // Null (reported) when the target cannot be made.
    static std::unique_ptr<DrawStack> Open(bool headless, int width, int height, FontLibrary& fonts);

    RenderTarget& target() { return *target_; }
    TextureCache& textures() { return *textures_; }
    CanvasRenderer& canvases() { return *canvases_; }
    TextRenderer& texts() { return *texts_; }
    // Draws the frame and shows it.
    void Draw();

private:
    DrawStack() = default;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<CanvasRenderer> canvases_;
};

} // namespace engine
