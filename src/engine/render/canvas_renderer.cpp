#include "engine/render/canvas_renderer.h"

#include "engine/graphics/canvas_walker.h"
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {

namespace {

SDL_Rect ToSdlRect(Rect r, float screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    const int y0 = static_cast<int>(std::lround(screenHeight - r.yMax()));
    const int y1 = static_cast<int>(std::lround(screenHeight - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts)
    : renderer_(renderer), textures_(textures), texts_(texts) {}

void CanvasRenderer::DrawFrame(Color background) {
    const SDL_Color bg = ToSdlColor(background);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    list_.Clear();
    CanvasWalker::Submit(list_);
    Draw(list_);
    if (texts_) texts_->Sweep();
}

void CanvasRenderer::Draw(const DrawList& list) {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &screenHeight_);
    QuadBatch batch(renderer_, screenHeight_);
    clip_.reset();
    clipEmpty_ = false;
    for (const DrawCommand& command : list.commands())
        std::visit([&](const auto& c) { Play(c, list, batch); }, command);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void CanvasRenderer::Play(const ClipCommand& clip, const DrawList&, QuadBatch&) {
    const SDL_Rect rect = ToSdlRect(clip.screen, static_cast<float>(screenHeight_));
    if (clip_ && SDL_RectEquals(&rect, &*clip_)) return;
    SDL_RenderSetClipRect(renderer_, &rect);
    clip_ = rect;
    clipEmpty_ = rect.w <= 0 || rect.h <= 0;
}

void CanvasRenderer::Play(const QuadCommand& quad, const DrawList&, QuadBatch& batch) {
    if (clipEmpty_) return;
    batch.DrawQuad(SourceOf(quad), quad.local, quad.placement, quad.color);
}

void CanvasRenderer::Play(const FanCommand& fan, const DrawList& list, QuadBatch& batch) {
    if (clipEmpty_) return;
    batch.DrawFan(SourceOf(fan.quad), fan.quad.local, list.FanPoints(fan), fan.quad.placement,
                  fan.quad.color);
}

void CanvasRenderer::Play(const TextCommand& text, const DrawList&, QuadBatch& batch) {
    if (clipEmpty_ || !texts_) return;
    texts_->Draw(text, batch);
}

QuadSource CanvasRenderer::SourceOf(const QuadCommand& quad) {
    QuadSource s;
    if (!quad.texture.empty()) s.texture = textures_.Texture(quad.texture);
    if (!s.texture) {
        // No picture: a plain rectangle of the quad's colour.
        s.texture = textures_.White();
        return s;
    }
    int w = 1, h = 1;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
    s.textureSize = {static_cast<float>(w), static_cast<float>(h)};
    s.pixels = quad.pixels;
    return s;
}

} // namespace engine
