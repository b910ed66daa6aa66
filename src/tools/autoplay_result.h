#pragma once
// What autoplay reports of one location, and its line:
//   autoplay: Workshop: finished in 2412 frames, score 4350, stars 3
//   autoplay: Kitchen: stuck after 1980 frames: waiting for honey_jar (hidden)
//   autoplay: Attic: skipped: no autoplay for pairs locations yet
// Stars are the ones the game stored for the location ("-" when it stored none: a run
// without an end screen).
#include <cstdint>
#include <string>

namespace game {

struct AutoplayResult {
    enum class Outcome { Finished, Stuck, Skipped };

    std::string location;
    Outcome outcome = Outcome::Stuck;
    std::uint64_t frames = 0;
    int score = 0;
    int stars = -1;     // -1: none stored
    std::string detail; // Stuck: what it was waiting for; Skipped: why

    std::string Line() const;
};

} // namespace game
