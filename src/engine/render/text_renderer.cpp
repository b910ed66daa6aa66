#include "engine/render/text_renderer.h"

#include "engine/core/rect_transform.h"
#include "engine/render/texture_sweep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

const std::string kBoldFont = "Fonts/DejaVuSans-Bold";

// A run's colour without the text's own alpha: fades then need no new texture.
Color RelativeColor(const TextCommand& text, const TextRun& run) {
    Color c = run.color * text.runTint;
    const float base = text.ownAlpha;
    c.a = base > 0 ? std::clamp((run.color.a * text.runTint.a) / base, 0.0f, 1.0f) : 1.0f;
    return c;
}

std::string FontOf(const TextCommand& text, const TextRun& run) {
    if (run.bold && (text.font.empty() || text.font == "Fonts/DejaVuSans")) return kBoldFont;
    return std::string(text.font);
}

// Where a run's line box lies on the target (pixels from the top) and the run's own font.
struct RunBox {
    TTF_Font* font;
    float top;
    float height;
};

bool IsBold(TTF_Font* font) {
    const char* face = TTF_FontFaceStyleName(font);
    return face && std::string_view(face).find("Bold") != std::string_view::npos;
}

// Draws one piece of a run with its left edge at x; its width. A piece in the run's font is
// centred in the line box; a fallback piece sits on the run font's baseline.
int BlitPiece(const FontLibrary::Piece& piece, const RunBox& box, const TextRun& run, Color color,
              SDL_Surface* target, int x) {
    int style = run.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    // The fallback font has one weight: runs in bold (or a bold font) are emboldened by SDL_ttf.
    if (piece.fallback && (run.bold || IsBold(box.font))) style |= TTF_STYLE_BOLD;
    TTF_SetFontStyle(piece.font, style);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), ToSdlColor(color));
    TTF_SetFontStyle(piece.font, TTF_STYLE_NORMAL);
    if (!glyphs) return 0;
    // Runs do not overlap: their pixels are copied as they are, alpha and all.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    const float glyphsHeight = static_cast<float>(piece.fallback ? TTF_FontHeight(box.font) : glyphs->h);
    int y = static_cast<int>(std::lround(box.top + (box.height - glyphsHeight) / 2));
    if (piece.fallback) y += TTF_FontAscent(box.font) - TTF_FontAscent(piece.font);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    // The pen moves by the advance the layout measured, not by the glyphs' ink.
    int width = 0, height = 0;
    if (TTF_SizeUTF8(piece.font, piece.text.c_str(), &width, &height) != 0) width = glyphs->w;
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
    return width;
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

std::string TextRenderer::KeyOf(const TextCommand& text, int pixelSize, float scale) {
    std::ostringstream key;
    key << text.font << '|' << pixelSize << '|' << scale << '|';
    for (const TextLine& line : *text.lines) {
        key << '\n' << line.x << ',' << line.y << ':';
        for (const TextRun& run : line.runs) {
            const SDL_Color c = ToSdlColor(RelativeColor(text, run));
            key << run.x << '/' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << '/'
                << run.bold << run.italic << '/' << run.text.size() << ':' << run.text;
        }
    }
    return key.str();
}

SDL_Surface* TextRenderer::RenderLines(const TextCommand& text, int pixelSize, float scale, Rect& local) {
    const auto& lines = *text.lines;
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const TextLine& line : lines) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
        top = std::max(top, line.y);
        bottom = std::min(bottom, line.y - line.height);
    }
    if (lines.empty() || right <= left) return nullptr;
    // Glyphs reach a little past their advance (italics, accents): room on each side.
    const int pad = std::max(2, pixelSize / 4);
    const int w = static_cast<int>(std::ceil((right - left) * scale)) + 2 * pad;
    const int h = static_cast<int>(std::ceil((top - bottom) * scale)) + 2 * pad;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (const TextLine& line : lines) {
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            TTF_Font* font = fonts_.Get(FontOf(text, run), pixelSize);
            if (!font) continue;
            const RunBox box{font, static_cast<float>(pad) + (top - line.y) * scale, line.height * scale};
            int x = pad + static_cast<int>(std::lround((line.x + run.x - left) * scale));
            for (const auto& piece : fonts_.Split(font, pixelSize, run.text))
                x += BlitPiece(piece, box, run, RelativeColor(text, run), target, x);
        }
    }
    const float padLocal = static_cast<float>(pad) / scale;
    local = {left - padLocal, top + padLocal - static_cast<float>(h) / scale, static_cast<float>(w) / scale,
             static_cast<float>(h) / scale};
    return target;
}

bool TextRenderer::Render(const TextCommand& text, int pixelSize, float scale, Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    ++renders_;
    SDL_Surface* surface = RenderLines(text, pixelSize, scale, e.local);
    if (!surface) return false;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e.texture != nullptr;
}

TextRenderer::Prepared TextRenderer::Prepare(const TextCommand& text) {
    if (!text.lines || text.lines->empty()) return {};
    const float scale = std::max(0.01f, std::sqrt(std::abs(text.placement.toWorld.Determinant())));
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    Entry& e = entries_[text.id];
    e.used = true;
    std::string key = KeyOf(text, pixelSize, scale);
    if (key != e.key || !e.texture) {
        e.keyHash = std::hash<std::string>{}(key);
        e.key = std::move(key);
        if (!Render(text, pixelSize, scale, e)) return {};
    }
    Rect local = e.local;
    local.x += text.offset.x;
    local.y += text.offset.y;
    return {e.texture, local, e.keyHash};
}

QuadSource TextRenderer::SourceOf(const Prepared& p) {
    int w = 1, h = 1;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h);
    return {p.texture,
            {static_cast<float>(w), static_cast<float>(h)},
            {0, 0, static_cast<float>(w), static_cast<float>(h)}};
}

void TextRenderer::Draw(const TextCommand& text, QuadBatch& batch) {
    const Prepared p = Prepare(text);
    if (p.texture) batch.DrawQuad(SourceOf(p), p.local, text.placement, text.color);
}

void TextRenderer::Sweep() {
    SweepUnusedTextures(entries_);
}

} // namespace engine
