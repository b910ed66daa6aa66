#pragma once
// Fonts by name and pixel size through SDL_ttf. A name is a resource path ("Fonts/DejaVuSans")
// or a bare font name looked up under Fonts/; an empty or unknown name falls back to the
// game's font (reported once per name). Characters a font has no glyph for (Chinese in the
// Latin fonts) are set in the fallback font, Fonts/DroidSansFallbackFull, at the same size.
#include <SDL_ttf.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";
    static constexpr const char* kFallbackFont = "Fonts/DroidSansFallbackFull";

    // A stretch of a text set in one font.
    struct Piece {
        TTF_Font* font = nullptr;
        std::string text;
        bool fallback = false; // set in the fallback font
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (at least 1); null only when not even the game's font opens.
    TTF_Font* Get(const std::string& name, int pixelSize);
    // The text cut where it changes between `font` and the fallback font: a character stays
    // in `font` when it has the glyph or the fallback has not. One piece when `font` has
    // every glyph, none for an empty text.
    std::vector<Piece> Split(TTF_Font* font, int pixelSize, std::string_view text);
    // The fallback font at `pixelSize`; null when the content has none (reported once).
    TTF_Font* Fallback(int pixelSize);
    // Closes every open font (the content folder changed).
    void Clear();

private:
    std::string FileOf(const std::string& name);
    TTF_Font* Open(const std::string& file, int pixelSize);
    std::map<std::string, std::string> files_; // name -> file, "" when unknown
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    bool ready_ = false;
};

} // namespace engine
