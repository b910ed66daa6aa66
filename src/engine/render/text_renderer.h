#pragma once
// Texts as textures: each Text widget's lines are rendered with SDL_ttf at the pixel size
// it shows at, into one texture kept until its lines, colours or scale change. Fades of
// the text or its groups only change the alpha the texture is drawn with.
#include "engine/base/math_types.h"
#include "engine/render/quad_batch.h"
#include "engine/text/font_library.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class Text;
struct TextLine;

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text's lines, moved by `offset` local units, with `tint` over their colours
    // (white keeps them; an outline passes its colour).
    void Draw(const Text& text, QuadBatch& batch, Vector2 offset = {}, const Color* tint = nullptr);
    // Texts rendered since the start (a text drawn unchanged is not rendered again).
    int renderCount() const { return renders_; }
    // Forgets the textures of texts that were not drawn since the last call.
    void Sweep();

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        Rect local; // where the texture lies in the text's local space
        bool used = false;
    };
    static std::string KeyOf(const Text& text, int pixelSize, float scale);
    bool Render(const Text& text, int pixelSize, float scale, Entry& entry);
    SDL_Surface* RenderLines(const Text& text, int pixelSize, float scale, Rect& local);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<std::uint64_t, Entry> entries_;
    int renders_ = 0;
};

} // namespace engine
