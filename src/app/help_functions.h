#pragma once
// Small routines every part of the game uses: where the game is (the scene predicates),
// game-map variables, coloured texts, and the per-location stars and played items.
#include "engine/base/math_types.h"

#include <string>
#include <vector>

namespace game {

class HelpFunctions {
public:
    // --- where the game is (the active scene's build position) ---
    static bool IsPreMenu();
    // Level number 1, or a scene named "MainMenu".
    static bool IsMenu();
    // A location: 2 <= level number < scene count - 1.
    static bool IsPlayLevel();
    static bool IsLoadingScreen();
    // A resource of any kind exists at the resource path ("Levels/Workshop").
    static bool CheckForExist(const std::string& path);

    // --- the scene's game logic (nothing happens in a scene without one) ---
    // Stops (true) or restarts the score timer of the find game (and the pairs and
    // differences games built on it); the puzzle keeps its own.
    static void PauseGame(bool value);
    // The opening script is over: the game logic's clocks may start.
    static void SetPrescriptEnd();

    // The back action: closes the topmost dialog or panel, one per call, in the order the
    // main menu and the other scenes each keep.
    static void CloseDialogsIfNeeded();

    // --- taps on a location (the play logics answer through PlayLogicService) ---
    // Whether a screen point is on the play area: inside the main camera's viewport (the
    // screen without one) away from the side and top edges (2 %) and above the bottom HUD
    // bar (the share of the height left to play is GUIParameters::minZoom).
    static bool IsPlayArea(engine::Vector2 point);
    // Whether the pointer is over an object the player can find now (always true while a
    // virtual cursor drives the interface). Reads the mouse pointer's hover list, not `point`.
    static bool IsActiveItem(engine::Vector2 point);
    // Switches the counting of background misses off (true) or on for every play logic there
    // is, while dialogs and scripts cover the scene.
    static void IgnoreClicking(bool value);

    // A value holding "#" names a game-map variable ("#title#" and "#title" both name title):
    // its value, or the value unchanged when the map has no such variable.
    static std::string GetVarFromGamemap(const std::string& value);
    // The text of `key` with "##...##" turned into <color=...>...</color>.
    static std::string GetText(const std::string& key, const std::string& color);
    // "a ##b## c" with "red" gives "a <color=red>b</color> c"; an unpaired "##" is removed.
    static std::string ApplyColorMarkers(std::string text, const std::string& color);
    // The text of a localisation key. Until the language files arrive this is the key itself.
    static std::string LocalizedText(const std::string& key);

    // --- the store's products ---
    // The feature tags a product grants ("FastHint:Ever, Skip:Ever"); empty, with an error,
    // for an id outside the table (ids compare exactly).
    static std::string GetDefaultTagsForProductId(const std::string& productId);

    // --- per location; n is the level number ---
    // -1 when the location was never finished.
    static int GetStarsForLevel(int n);
    // Stars never go down; a first three-star finish counts toward AchivMaxStarsLevels.
    static void SetStarsForLevel(int n, int stars);
    static int GetPlayedItemsCountForLevel(int n);
    // -1 when the location was never played.
    static int GetMaxPlayedItemsCountForLevel(int n);
    static void SetMaxPlayedItemsCountForLevel(int n, int count);
    // The items already asked for, in the order they were first asked for.
    static std::vector<std::string> GetPlayedItemsForLevel(int n);
    // Adds the names not yet stored; the list only grows.
    static void SetPlayedItemsForLevel(int n, const std::vector<std::string>& names);
};

} // namespace game
