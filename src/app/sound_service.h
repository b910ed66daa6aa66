#pragma once
// What the find game asks of the game's sound ("Found", "Penalty"): the application's audio
// manager provides it while it lives.
#include <string>

namespace game {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void PlaySound(const std::string& sound) = 0;
};

} // namespace game
