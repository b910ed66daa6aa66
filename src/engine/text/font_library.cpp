#include "engine/text/font_library.h"

#include "engine/base/console.h"
#include "engine/io/resources.h"

#include <algorithm>

namespace engine {

FontLibrary::FontLibrary() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) Console::Error(std::string("TEXT: SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    Clear();
    // SDL_ttf counts its users; this one leaves.
    if (ready_) TTF_Quit();
}

void FontLibrary::Clear() {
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
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Console::Error("TEXT: " + file + ": the font cannot be opened: " + TTF_GetError());
    return fonts_[key] = font;
}

} // namespace engine
