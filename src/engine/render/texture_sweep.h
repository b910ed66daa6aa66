#pragma once
// The end-of-frame sweep of a cache of made textures: what this frame used stays (and is
// marked unused for the next one), the rest is destroyed.
#include <SDL.h>

namespace engine {

// `Map` maps a key to an entry with `bool used` and `SDL_Texture* texture`.
template <class Map> void SweepUnusedTextures(Map& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries.erase(it);
    }
}

} // namespace engine
