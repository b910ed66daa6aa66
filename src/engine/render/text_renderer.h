#pragma once
// Texts as textures: the lines of each text command are rendered with SDL_ttf at the pixel
// size they show at, into one texture per text (its id) kept until the lines, colours,
// font or scale change. Fades only change the alpha the texture is drawn with.
#include "engine/base/math_types.h"
#include "engine/graphics/draw_command.h"
#include "engine/render/quad_batch.h"
#include "engine/text/font_library.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // What a text command shows: where its texture lies in the text's local space (the
    // offset included) and a key of its rendered pixels.
    struct Prepared {
        SDL_Texture* texture = nullptr;
        Rect local;
        std::uint64_t key = 0;
    };
    // Renders the command's lines when they are new or changed, and keeps them through the
    // next Sweep; null texture when there is nothing to draw.
    Prepared Prepare(const TextCommand& text);
    // The whole texture of a prepared text, as a quad shows it.
    static QuadSource SourceOf(const Prepared& prepared);
    // Draws the command's lines, rendering them first when they are new or changed.
    void Draw(const TextCommand& text, QuadBatch& batch);
    // Texts rendered since the start (a text drawn unchanged is not rendered again).
    int renderCount() const { return renders_; }
    // Forgets the textures of texts that were not drawn since the last call.
    void Sweep();

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        Rect local; // where the texture lies in the text's local space
        std::uint64_t keyHash = 0;
        bool used = false;
    };
    static std::string KeyOf(const TextCommand& text, int pixelSize, float scale);
    bool Render(const TextCommand& text, int pixelSize, float scale, Entry& entry);
    SDL_Surface* RenderLines(const TextCommand& text, int pixelSize, float scale, Rect& local);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<std::uint64_t, Entry> entries_;
    int renders_ = 0;
};

} // namespace engine
