#include "engine/render/canvas_renderer.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/text.h"
#include "engine/render/radial_fill.h"
#include "engine/render/text_renderer.h"
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts)
    : renderer_(renderer), textures_(textures), texts_(texts) {}

void CanvasRenderer::DrawFrame(Color background) {
    drawn_ = 0;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Color bg = ToSdlColor(background);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    QuadBatch batch(renderer_, height);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        DrawCanvas(*canvas, batch, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (texts_) texts_->Sweep();
}

namespace {

SDL_Rect ToSdlRect(Rect r, float screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    const int y0 = static_cast<int>(std::lround(screenHeight - r.yMax()));
    const int y1 = static_cast<int>(std::lround(screenHeight - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen area a graphic may cover: its canvas's, narrowed by the viewport of every
// scroll view whose content holds it (the model has no masks; scroll views clip).
Rect ClipOf(const Graphic& graphic, Rect area) {
    const Camera* camera = graphic.canvasCamera();
    for (const GameObject* o = graphic.gameObject(); o; o = o->parent()) {
        const GameObject* above = o->parent();
        auto* scroll = above ? above->GetComponent<ScrollRect>() : nullptr;
        if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content) continue;
        if (!graphic.gameObject()->IsChildOf(scroll->content->gameObject()) &&
            graphic.gameObject() != scroll->content->gameObject())
            continue;
        const RectTransform* view = scroll->viewport ? scroll->viewport.Get() : scroll->rectTransform();
        const Rect bounds = view->WorldBounds();
        const Vector2 min = Camera::WorldToScreen(camera, bounds.min());
        area = Intersect(area, {min.x, min.y, bounds.width, bounds.height});
    }
    return area;
}

} // namespace

void CanvasRenderer::DrawCanvas(const Canvas& canvas, QuadBatch& batch, int screenHeight) {
    const float h = static_cast<float>(screenHeight);
    // A camera draws only inside its viewport.
    const Rect area = canvas.pixelRect();
    std::optional<SDL_Rect> current;
    for (Graphic* g : canvas.Drawables()) {
        const SDL_Rect clip = ToSdlRect(ClipOf(*g, area), h);
        if (!current || !SDL_RectEquals(&clip, &*current)) {
            SDL_RenderSetClipRect(renderer_, &clip);
            current = clip;
        }
        if (clip.w > 0 && clip.h > 0) DrawGraphic(*g, batch);
    }
}

void CanvasRenderer::DrawGraphic(Graphic& graphic, QuadBatch& batch) {
    const Color color = graphic.finalColor();
    if (color.a <= 0) return;
    ++drawn_;
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&graphic)) return DrawParticles(*emitter, batch);
    auto* outline = graphic.GetComponent<Outline>();
    if (outline && outline->enabled()) DrawOutline(graphic, *outline, batch, color);
    DrawPlain(graphic, batch, color, {}, nullptr);
}

void CanvasRenderer::DrawPlain(Graphic& graphic, QuadBatch& batch, Color color, Vector2 offset,
                               const Color* tint) {
    if (auto* image = dynamic_cast<Image*>(&graphic)) return DrawImage(*image, batch, color, offset);
    if (auto* text = dynamic_cast<Text*>(&graphic); text && texts_) texts_->Draw(*text, batch, offset, tint);
}

// The graphic four times in the outline's colour, shifted to each diagonal, beneath it.
void CanvasRenderer::DrawOutline(Graphic& graphic, const Outline& outline, QuadBatch& batch, Color color) {
    Color effect = outline.effectColor;
    if (outline.useGraphicAlpha) effect.a *= color.a;
    if (effect.a <= 0) return;
    const Vector2 d = outline.effectDistance;
    for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
        // A text's texture carries its own alpha: the effect's alpha is relative to it.
        Color tint = effect;
        if (color.a > 0) tint.a = effect.a / color.a;
        DrawPlain(graphic, batch, effect, offset, &tint);
    }
}

void CanvasRenderer::DrawParticles(ParticleEmitter& emitter, QuadBatch& batch) {
    QuadSource source;
    if (emitter.sprite) source.texture = textures_.Texture(emitter.sprite->texturePath);
    if (source.texture) {
        int w = 1, h = 1;
        SDL_QueryTexture(source.texture, nullptr, nullptr, &w, &h);
        source.textureSize = {static_cast<float>(w), static_cast<float>(h)};
        source.pixels = emitter.sprite->rect;
    } else {
        source.texture = textures_.White();
    }
    const Affine2D toWorld = emitter.rectTransform()->LocalToWorld();
    const Camera* camera = emitter.canvasCamera();
    for (const Particle& p : emitter.particles()) {
        const float size = emitter.ParticleSize(p);
        const Rect local{p.position.x - size / 2, p.position.y - size / 2, size, size};
        batch.DrawQuad(source, local, toWorld, camera, emitter.ParticleColor(p));
    }
}

QuadSource CanvasRenderer::SourceOf(const Image& image) {
    QuadSource s;
    if (image.sprite) s.texture = textures_.Texture(image.sprite->texturePath);
    if (!s.texture) {
        // No picture: a plain rectangle of the image's colour.
        s.texture = textures_.White();
        return s;
    }
    int w = 1, h = 1;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
    s.textureSize = {static_cast<float>(w), static_cast<float>(h)};
    return s;
}

void CanvasRenderer::DrawImage(Image& image, QuadBatch& batch, Color color, Vector2 offset) {
    QuadSource source = SourceOf(image);
    if (!source.texture) return;
    Rect local, pixels;
    image.FilledRects(local, pixels);
    if (image.sprite && source.textureSize.x > 1) source.pixels = pixels;
    local.x += offset.x;
    local.y += offset.y;
    const Affine2D toWorld = image.rectTransform()->LocalToWorld();
    const Camera* camera = image.canvasCamera();
    const bool radial = image.type == ImageType::Filled && image.fillMethod != FillMethod::Horizontal &&
                        image.fillMethod != FillMethod::Vertical;
    if (!radial || image.fillAmount >= 1) return batch.DrawQuad(source, local, toWorld, camera, color);
    auto polygon =
        RadialFillPolygon(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount);
    batch.DrawFan(source, local, polygon, toWorld, camera, color);
}

} // namespace engine
