/*
 * Plays a draw list into SDL, either in one pass or once for each changed rectangle. DrawFrameOf
 * queues picture decoding and then picks the path: the full one clears the target and calls Draw,
 * the other has Summarize build one item per command, gets the rectangles from DirtyRegions and
 * calls Draw for each with limit_ set. Draw counts commands in current_, which Skipped uses as an
 * index into items_, so under a limit both must come from the same list. Sweeping the texts and
 * scaled pictures ends the frame.
 */
#include "engine/render/canvas_renderer.h"

#include "engine/graphics/canvas_walker.h"
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <variant>

namespace engine {

namespace {

// Flips y, as Rect counts up from the bottom and SDL down from the top. The edges are rounded
// rather than the size, so that neighbours sharing an edge meet without a gap: x 0.4 with width
// 10.2 gives edges 0 and 11, hence width 11.
SDL_Rect ToSdlRect(Rect r, float screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    const int y0 = static_cast<int>(std::lround(screenHeight - r.yMax()));
    const int y1 = static_cast<int>(std::lround(screenHeight - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect ToPixels(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// FNV-1a over the values that decide a command's pixels.
class Key {
public:
    explicit Key(std::uint64_t seed = 1469598103934665603ull) : h_(seed) {}
    Key& Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8)
            h_ = (h_ ^ (v & 0xff)) * 1099511628211ull;
        return *this;
    }
    // Hashes the bits, so 0.0 and -0.0 give different keys, which costs at most a needless redraw.
    Key& Add(float v) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(v)}); }
    Key& Add(std::string_view s) {
        for (unsigned char c : s)
            h_ = (h_ ^ c) * 1099511628211ull;
        // The length closes the string, so "ab" then "c" does not feed the same bytes as "a" then
        // "bc".
        return Add(std::uint64_t{s.size()});
    }
    Key& Add(Rect r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    Key& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Key& Add(const DrawPlacement& p) {
        const Affine2D& m = p.toWorld;
        return Add(m.a)
            .Add(m.b)
            .Add(m.c)
            .Add(m.d)
            .Add(m.tx)
            .Add(m.ty)
            .Add(p.screenOrigin.x)
            .Add(p.screenOrigin.y);
    }
    Key& Add(PixelRect r) {
        // The step through 32 unsigned bits keeps a negative coordinate from spreading its sign
        // over the other half of the word.
        return Add(std::uint64_t{static_cast<std::uint32_t>(r.x)} << 32 | static_cast<std::uint32_t>(r.y))
            .Add(std::uint64_t{static_cast<std::uint32_t>(r.w)} << 32 | static_cast<std::uint32_t>(r.h));
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_;
};

std::uint64_t QuadKey(const QuadCommand& q, std::uint64_t seed) {
    return Key(seed).Add(q.texture).Add(q.pixels).Add(q.local).Add(q.placement).Add(q.color).value();
}

// Compares colours at the depth SDL draws them: a background change too small to alter the
// SDL_Color does not force a full redraw.
std::uint32_t Packed(Color c) {
    const SDL_Color s = ToSdlColor(c);
    return (std::uint32_t{s.r} << 24) | (std::uint32_t{s.g} << 16) | (std::uint32_t{s.b} << 8) | s.a;
}

// A turned copy may reach a pixel past its corners once SDL has rounded it.
constexpr int kBoundsMargin = 2;

} // namespace

// The renderer, the cache and the text renderer are held, not owned, and must outlive this object.
// `texts` may be null; text commands then draw nothing.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer* texts)
    : renderer_(renderer), textures_(textures), texts_(texts), scaled_(renderer) {}

void CanvasRenderer::SetSoftware(bool on, bool onlyChanges) {
    software_ = on;
    // Partial redraws rely on the one-to-one copies, so they are never on without software mode.
    onlyChanges_ = on && onlyChanges;
    // Frames drawn whole are not recorded in regions_, so its last list may not describe the
    // target after a switch of mode.
    regions_.Invalidate();
}

void CanvasRenderer::SetTargetFormat(Uint32 format) {
    // Formats other than these two get copies in ARGB order.
    const bool abgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
    scaled_.SetFormat(abgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888);
}

void CanvasRenderer::DrawFrame(Color background) {
    list_.Clear();
    CanvasWalker::Submit(list_);
    DrawFrameOf(list_, background);
}

void CanvasRenderer::DrawFrameOf(const DrawList& list, Color background) {
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    WillDraw(list);
    if (onlyChanges_) {
        DrawChanges(list, background);
    } else {
        const SDL_Color bg = ToSdlColor(background);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(renderer_);
        Draw(list);
        drawnRects_.assign(1, PixelRect{0, 0, screenWidth_, screenHeight_});
    }
    graphics_ = list.graphicCount();
    // Sweeping waits until summing up and drawing have asked for the texts and copies this frame
    // needs.
    if (texts_) texts_->Sweep();
    scaled_.Sweep();
}

// Each changed rectangle is filled with the background and drawn again by every command
// that touches it, inside it.
void CanvasRenderer::DrawChanges(const DrawList& list, Color background) {
    Summarize(list);
    drawnRects_ = regions_.Update(items_, screenWidth_, screenHeight_, Packed(background));
    const SDL_Color bg = ToSdlColor(background);
    for (const PixelRect& r : drawnRects_) {
        const SDL_Rect area = ToSdl(r);
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
        // Without blending the fill replaces the old pixels even when the background is
        // translucent; blending them would let the last frame show through.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        limit_ = area;
        Draw(list);
    }
    // A later direct call to Draw must not stay confined to the last rectangle.
    limit_.reset();
}

// Summing up also keeps the scaled pictures of commands no rectangle will redraw.
void CanvasRenderer::Summarize(const DrawList& list) {
    items_.clear();
    QuadBatch keeper(renderer_, screenHeight_, &scaled_);
    const PixelRect screen{0, 0, screenWidth_, screenHeight_};
    commandClip_ = screen;
    for (const DrawCommand& command : list.commands()) {
        // The clip in force starts every key, so a command counts as changed when only its clip
        // did.
        const std::uint64_t seed = Key().Add(commandClip_).value();
        if (const auto* clip = std::get_if<ClipCommand>(&command)) {
            // A clip replaces the one before it instead of narrowing it; only the screen bounds
            // both.
            commandClip_ =
                Intersection(ToPixels(ToSdlRect(clip->screen, static_cast<float>(screenHeight_))), screen);
            // A clip dirties nothing by itself: the commands under it do, through their seed. Its
            // item keeps items_ in step with the command indices.
            items_.push_back({{}, Key(seed).Add(commandClip_).value()});
        } else if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            items_.push_back(Summary(*quad, seed));
        } else if (const auto* fan = std::get_if<FanCommand>(&command)) {
            items_.push_back(Summary(*fan, list, seed));
        } else {
            items_.push_back(Summary(std::get<TextCommand>(command), seed, keeper));
        }
    }
    KeepCopies(list, keeper);
}

// The copies of pictures already decoded are made first, those still decoding after them: a
// new scene's first frame does its other work while its large background still decodes.
void CanvasRenderer::KeepCopies(const DrawList& list, QuadBatch& keeper) {
    for (bool ready : {true, false})
        for (const DrawCommand& command : list.commands()) {
            // Fans are passed over here, and texts were already kept while they were summed up.
            const auto* quad = std::get_if<QuadCommand>(&command);
            if (!quad || (quad->texture.empty() || textures_.Ready(quad->texture)) != ready) continue;
            keeper.Keep(SourceOf(*quad), quad->local, quad->placement, quad->color);
        }
}

PixelRect CanvasRenderer::Bounds(Rect local, const DrawPlacement& at) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are placed, since under a rotation any of them can be the outermost.
    for (Vector2 corner :
         {local.min(), local.max(), Vector2{local.x, local.yMax()}, Vector2{local.xMax(), local.y}}) {
        const Vector2 p = at.toWorld.Apply(corner) + at.screenOrigin;
        const float y = static_cast<float>(screenHeight_) - p.y;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Far outside the screen the box only needs to cover the screen.
    const auto clamp = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    // Floor on the near edges and ceil on the far ones take in partly covered pixels: x from 10.2
    // to 20.5 becomes 8 to 23 with the margin. Clamping comes first because a float beyond the
    // range of int has no defined conversion.
    const int left = static_cast<int>(std::floor(clamp(x0))) - kBoundsMargin;
    const int top = static_cast<int>(std::floor(clamp(y0))) - kBoundsMargin;
    const int right = static_cast<int>(std::ceil(clamp(x1))) + kBoundsMargin;
    const int bottom = static_cast<int>(std::ceil(clamp(y1))) + kBoundsMargin;
    return Intersection({left, top, right - left, bottom - top}, commandClip_);
}

DrawnItem CanvasRenderer::Summary(const QuadCommand& quad, std::uint64_t seed) const {
    // An invisible quad gets no bounds and the bare seed, so its item stays equal while it moves
    // or changes texture unseen.
    if (quad.local.width <= 0 || quad.local.height <= 0 || quad.color.a <= 0) return {{}, seed};
    return {Bounds(quad.local, quad.placement), QuadKey(quad, seed)};
}

DrawnItem CanvasRenderer::Summary(const FanCommand& fan, const DrawList& list, std::uint64_t seed) const {
    // The bounds are those of the fan's whole quad; the points enter only the key, so moving one
    // point redraws the quad's full area.
    DrawnItem item = Summary(fan.quad, seed);
    Key key(item.key);
    for (Vector2 p : list.FanPoints(fan))
        key.Add(p.x).Add(p.y);
    // The closing value keeps a fan without points from sharing the key of its plain quad.
    item.key = key.Add(std::uint64_t{0xfa}).value();
    return item;
}

DrawnItem CanvasRenderer::Summary(const TextCommand& text, std::uint64_t seed, QuadBatch& keeper) {
    if (!texts_) return {{}, seed};
    // Only preparing a text yields its rectangle and key, so this happens even for texts that no
    // changed rectangle will touch.
    const TextRenderer::Prepared p = texts_->Prepare(text);
    if (!p.texture) return {{}, seed};
    keeper.Keep(TextRenderer::SourceOf(p), p.local, text.placement, text.color);
    return {Bounds(p.local, text.placement),
            Key(seed).Add(p.key).Add(text.color).Add(text.placement).value()};
}

void CanvasRenderer::Draw(const DrawList& list) {
    // Read again because Draw can also be called without DrawFrameOf.
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    QuadBatch batch(renderer_, screenHeight_, software_ ? &scaled_ : nullptr);
    clip_.reset();
    clipEmpty_ = false;
    // Commands ahead of the first clip command have to be held inside the limit too.
    if (limit_) SDL_RenderSetClipRect(renderer_, &*limit_);
    current_ = 0;
    for (const DrawCommand& command : list.commands()) {
        std::visit([&](const auto& c) { Play(c, list, batch); }, command);
        ++current_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// A command wholly outside the rectangle being redrawn is passed over.
bool CanvasRenderer::Skipped() const {
    // Items are consulted only under a limit; in a plain Draw they may belong to another list.
    // Clip commands do not ask this function, since their empty bounds would get them passed over.
    return clipEmpty_ ||
           (limit_ && current_ < items_.size() && !Overlap(items_[current_].bounds, ToPixels(*limit_)));
}

void CanvasRenderer::Play(const ClipCommand& clip, const DrawList&, QuadBatch&) {
    SDL_Rect rect = ToSdlRect(clip.screen, static_cast<float>(screenHeight_));
    // SDL holds a single clip, so the limit is folded in: a clip from x 60 to 200 under a limit
    // from 0 to 100 becomes 60 to 100. Otherwise it would open up pixels outside the rectangle
    // being redrawn.
    if (limit_) rect = ToSdl(Intersection(ToPixels(rect), ToPixels(*limit_)));
    // Returning early leaves clipEmpty_ right, as it was set together with this same clip.
    if (clip_ && SDL_RectEquals(&rect, &*clip_)) return;
    SDL_RenderSetClipRect(renderer_, &rect);
    clip_ = rect;
    clipEmpty_ = rect.w <= 0 || rect.h <= 0;
}

void CanvasRenderer::Play(const QuadCommand& quad, const DrawList&, QuadBatch& batch) {
    if (Skipped()) return;
    batch.DrawQuad(SourceOf(quad), quad.local, quad.placement, quad.color);
}

void CanvasRenderer::Play(const FanCommand& fan, const DrawList& list, QuadBatch& batch) {
    if (Skipped()) return;
    batch.DrawFan(SourceOf(fan.quad), fan.quad.local, list.FanPoints(fan), fan.quad.placement,
                  fan.quad.color);
}

void CanvasRenderer::Play(const TextCommand& text, const DrawList&, QuadBatch& batch) {
    if (Skipped() || !texts_) return;
    texts_->Draw(text, batch);
}

void CanvasRenderer::WillDraw(const DrawList& list) {
    for (const DrawCommand& command : list.commands()) {
        const auto* quad = std::get_if<QuadCommand>(&command);
        // A fan's picture is that of the quad it carries.
        if (const auto* fan = std::get_if<FanCommand>(&command)) quad = &fan->quad;
        if (quad && !quad->texture.empty()) textures_.QueueDecoding(quad->texture);
    }
}

QuadSource CanvasRenderer::SourceOf(const QuadCommand& quad) {
    QuadSource s;
    if (!quad.texture.empty()) s.texture = textures_.Texture(quad.texture);
    if (!s.texture) {
        // No picture: a plain rectangle of the quad's colour.
        s.texture = textures_.White();
        return s;
    }
    // The starting values leave a size of 1 by 1 if the query fails.
    int w = 1, h = 1;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
    s.textureSize = {static_cast<float>(w), static_cast<float>(h)};
    s.pixels = quad.pixels;
    return s;
}

} // namespace engine
