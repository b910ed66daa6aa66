/*
 * Turns a font name and pixel size into an opened SDL_ttf font, and cuts text into runs that one
 * font can draw. Get resolves the name through FileOf and passes the file to Open; Split gets its
 * second font from Fallback, which ends in the same Open. Two caches back this, name to file and
 * file with size to font, and both remember failures too. The library owns the fonts it returns,
 * so such a pointer must not be used after Clear.
 */
#include "engine/text/font_library.h"

#include "engine/base/console.h"
#include "engine/io/resources.h"

#include <algorithm>

namespace engine {

namespace {

// The code point starting at `i` and the length of its bytes; a stray byte reads as itself.
std::pair<Uint32, size_t> DecodeUtf8(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || i + length > s.size()) return {lead, 1};
    // The mask keeps the lead byte's payload bits. For the bytes C3 A9 it is 0x3F >> 1 = 0x1F,
    // which leaves 3; the loop then gives (3 << 6) | 0x29 = 0xE9.
    Uint32 cp = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length};
}

} // namespace

FontLibrary::FontLibrary() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) Console::Error(std::string("TEXT: SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Clear();
    // SDL_ttf counts its users; this one leaves.
    if (ready_) TTF_Quit();
}

void FontLibrary::Clear() {
    // A null entry is a remembered failure to open. reported_ is not emptied here, so missing
    // names are not reported again.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    files_.clear();
}

std::string FontLibrary::FileOf(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    std::optional<std::filesystem::path> file;
    if (!name.empty() && name.find("..") == std::string::npos) {
        file = Resources::Locate(name, {".ttf", ".otf"});
        if (!file && name.find('/') == std::string::npos)
            file = Resources::Locate("Fonts/" + name, {".ttf", ".otf"});
    }
    std::string found = file ? file->string() : "";
    // The default font is left out because Get reports its absence as an error, using the same
    // set.
    if (!file && name != kDefaultFont && reported_.insert(name).second && !name.empty())
        Console::Warning("TEXT: no font \"" + name + "\"; the game's font stands in");
    return files_[name] = found;
}

TTF_Font* FontLibrary::Get(const std::string& name, int pixelSize) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    std::string file = FileOf(name);
    if (file.empty()) file = FileOf(kDefaultFont);
    if (file.empty()) {
        if (reported_.insert(kDefaultFont).second)
            Console::Error(std::string("TEXT: the game's font \"") + kDefaultFont + "\" is missing");
        return nullptr;
    }
    return Open(file, pixelSize);
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
    // Keyed by file, not name, so two names that lead to one file share a font.
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Console::Error("TEXT: " + file + ": the font cannot be opened: " + TTF_GetError());
    return fonts_[key] = font;
}

TTF_Font* FontLibrary::Fallback(int pixelSize) {
    if (!ready_) return nullptr;
    auto it = files_.find(kFallbackFont);
    if (it == files_.end()) {
        // Looked up here and not through FileOf, whose warning would say that the game's font
        // stands in.
        auto file = Resources::Locate(kFallbackFont, {".ttf", ".otf"});
        it = files_.emplace(kFallbackFont, file ? file->string() : "").first;
        if (!file && reported_.insert(kFallbackFont).second)
            Console::Warning(std::string("TEXT: no fallback font \"") + kFallbackFont +
                             "\"; characters the game's font lacks show as boxes");
    }
    return it->second.empty() ? nullptr : Open(it->second, std::clamp(pixelSize, 1, 1000));
}

std::vector<FontLibrary::Piece> FontLibrary::Split(TTF_Font* font, int pixelSize, std::string_view text) {
    std::vector<Piece> pieces;
    TTF_Font* fallback = nullptr;
    bool fallbackAsked = false;
    for (size_t i = 0; i < text.size();) {
        const auto [cp, length] = DecodeUtf8(text, i);
        bool useFallback = false;
        // ASCII is taken to be in `font` without asking. The fallback is fetched at the first
        // missing glyph and at most once a call.
        if (cp > 0x7F && !TTF_GlyphIsProvided32(font, cp)) {
            if (!fallbackAsked) fallback = Fallback(pixelSize);
            fallbackAsked = true;
            useFallback = fallback && TTF_GlyphIsProvided32(fallback, cp);
        }
        // Neighbours in the same font extend the last piece: Latin, Chinese, Latin gives three
        // pieces when only the fallback has the middle character.
        if (pieces.empty() || pieces.back().fallback != useFallback)
            pieces.push_back({useFallback ? fallback : font, {}, useFallback});
        pieces.back().text.append(text.substr(i, length));
        i += length;
    }
    return pieces;
}

} // namespace engine
