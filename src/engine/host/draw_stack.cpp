/*
 * Builds the render target first, then the caches and renderers that work on its renderer; drawing
 * a frame ends by presenting the rectangles the canvas renderer reports.
 */
#include "engine/host/draw_stack.h"

namespace engine {

std::unique_ptr<DrawStack> DrawStack::Open(bool headless, int width, int height, FontLibrary& fonts) {
    std::unique_ptr<DrawStack> s(new DrawStack());
    s->target_ = headless ? RenderTarget::OpenOffscreen(width, height)
                          : RenderTarget::OpenWindow("The Clockmaker's House", width, height, true);
    if (!s->target_) return nullptr;
    s->textures_ = std::make_unique<TextureCache>(s->target_->renderer());
    s->texts_ = std::make_unique<TextRenderer>(s->target_->renderer(), fonts);
    // Made after the textures and texts because it is given both.
    s->canvases_ = std::make_unique<CanvasRenderer>(s->target_->renderer(), *s->textures_, s->texts_.get());
    s->canvases_->SetSoftware(s->target_->software());
    s->canvases_->SetTargetFormat(s->target_->pixelFormat());
    return s;
}

void DrawStack::Draw() {
    // Drawn before presenting, which reads drawnRects.
    canvases_->DrawFrame();
    target_->Present(canvases_->drawnRects());
}

} // namespace engine
