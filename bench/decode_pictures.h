#pragma once
// The benchmarks' reference for pictures: decoding each one after another, as a program
// without decoding threads would, and what they take decoded.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>
#include <string>

namespace bench {

// Decodes every picture (resource paths under `content`/Resources); answers the bytes they
// take decoded (RGBA).
inline double DecodeAll(const std::filesystem::path& content, const std::set<std::string>& pictures) {
    double bytes = 0;
    for (auto& path : pictures) {
        auto file = content / "Resources" / (path + ".png");
        if (!std::filesystem::exists(file)) file.replace_extension(".svg");
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba) bytes += 4.0 * rgba->w * rgba->h;
        SDL_FreeSurface(rgba);
    }
    return bytes;
}

} // namespace bench
