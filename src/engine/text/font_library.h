#pragma once
// Fonts by name and pixel size through SDL_ttf. A name is a resource path ("Fonts/DejaVuSans")
// or a bare font name looked up under Fonts/; an empty or unknown name falls back to the
// game's font (reported once per name).
#include <SDL_ttf.h>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (at least 1); null only when not even the game's font opens.
    TTF_Font* Get(const std::string& name, int pixelSize);
    // Closes every open font (the content folder changed).
    void Clear();

private:
    std::string FileOf(const std::string& name);
    std::map<std::string, std::string> files_; // name -> file, "" when unknown
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    bool ready_ = false;
};

} // namespace engine
