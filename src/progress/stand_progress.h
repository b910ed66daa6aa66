#pragma once
// What the stand's rows and rewards ask of the player's progress: whether a location is open
// to them, whether the end screen's row of a location is due, and how a location is started
// again from the stand (the replay event, then the scene change).
#include <string>

namespace game {

class StandProgress {
public:
    // 1-based game-map position of the location (the number of locations when it is not on
    // the map); its level number is one more.
    static int MapPosition(const std::string& levelName);
    static int LevelNumber(const std::string& levelName) { return MapPosition(levelName) + 1; }

    // A reward or a map row of a location the player has not reached cannot be used: with a
    // route until the route opens it, without one while its level number is above the
    // highest reached. Without the application object everything is locked.
    static bool IsLocked(const std::string& levelName);
    // The end screen shows a location's row only once the player got that far (its level
    // number is below the highest reached, or the route has opened it).
    static bool IsReachedForEndScreen(const std::string& levelName);

    // "From" of the replay event: the main menu's stand or the end screen's row.
    static std::string ReplaySource();
    // The "ReplayLevel" event, unless the location is the route's current one.
    static void LogReplay(const std::string& levelName, int levelIndex);
    // Moves to the location (an advert may come first outside the menus).
    static void StartLocation(const std::string& levelName);
    static void PlayMenuButton();
};

} // namespace game
