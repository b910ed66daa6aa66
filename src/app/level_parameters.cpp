/*
 * Takes the values as given, without checking them; callers such as LevelFile supply the defaults.
 */
#include "app/level_parameters.h"

#include <utility>

namespace game {

// The numbers share one type, so swapped arguments still compile: base score, base time, then item
// score.
LevelParameters::LevelParameters(std::int32_t levelIndex, std::string folderName, std::int32_t baseScore,
                                 std::int32_t baseTime, std::int32_t itemScore, std::int32_t itemsToFind,
                                 bool drawInactive)
    : folderName_(std::move(folderName)), levelIndex_(levelIndex), baseScore_(baseScore),
      itemScore_(itemScore), drawInactive_(drawInactive), baseTime_(baseTime), itemsToFind_(itemsToFind) {}

LevelParameters LevelParameters::Placeholder() {
    return LevelParameters(-1, "", -1, -1, -1, -1, false);
}

} // namespace game
