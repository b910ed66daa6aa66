#pragma once
// The player's hints, the lock of a location on the map, and the values that carry a choice
// from one scene to the next (kept in memory only, by the run; a new run starts with none).
#include <cstdint>
#include <string>

namespace game {

class PrefsTools {
public:
    // The location picked on the map (0 and empty at the start of a run).
    static std::int32_t& SceneLevelIndex();
    static std::string& CurrentLevelName();
    // A closed location is being tried after a rewarded video; its end returns to the map.
    static bool& IsTryPlayGame();
    // The running location's time limit, kept for a restart of its timer.
    static std::int32_t& Timer_min();
    static float& Timer_sec();

    // Hints the player holds; 3 in a fresh game.
    static int GetHint();
    static bool CanHintByNum();
    // Adds `num` hints (negative spends them), saves, and tells the UpdateHint listeners.
    static void AddHint(int num);
    // Opens the location on the map for good.
    static void SetLevelLocked(const std::string& name);
};

} // namespace game
