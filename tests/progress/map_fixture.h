#pragma once
// A small game with a town map: the pre-menu with the application object, the main menu with
// a map panel (MapZoom) holding one button per location under SelectLevels and a bunch button
// for the first two, the locations themselves and the loading screen. Location N of the game
// map is "Level<N>Button" and starts level number N + 1, as in the demo's map.
#include "app/app_controller.h"
#include "harness/engine_harness.h"
#include "progress/bunch_button_manager.h"
#include "progress/bunch_panel_manager.h"
#include "progress/map_zoom.h"
#include "progress/select_level.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/io/player_prefs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace progress_test {

// The game map's locations, in order: level numbers 2 to 7.
inline const std::vector<std::string> kMapLocations = {"Workshop", "Kitchen", "Attic",
                                                       "Library",  "Garden",  "Tower"};

struct MapSetup {
    // The route file's points; none: no route.
    std::string route;
    // Extra attributes of a button's SelectLevel, by 1-based map position.
    std::vector<std::pair<int, std::string>> buttonFields;
    // The level file's scene attributes of "Tower" (the others score by points).
    std::string towerLevel = R"(baseScore="10000" itemScore="100" baseTime="300")";
};

class MapGame {
public:
    testing_support::EngineHarness h;
    // The star pictures every button gets, by stars shown.
    engine::SpriteRef starSprites[4];

    MapGame();
    void Write(const MapSetup& setup);
    // Loads the pre-menu, then the main menu with the map, and runs its first frame.
    void Start(const MapSetup& setup = {});
    // The main menu again (the buttons are made anew), after the store changed.
    void ReloadMenu();

    game::AppController& App() const { return *game::AppController::Instance.Get(); }
    // The button of 1-based map position `n` (found also while hidden).
    static engine::GameObject* ButtonObject(int n);
    static game::SelectLevel& Button(int n);
    static engine::GameObject* Part(int n, const std::string& part);
    static game::MapZoom& Zoom();
    static engine::GameObject* MapObject();
    std::string ActiveScene() const { return engine::SceneManager::Get().GetActiveScene().name(); }
    // Records of the analytics file so far.
    std::string Analytics() const;
    // The messages the dialog template was asked to show, "title|info".
    static std::vector<std::string>& Dialogs();
};

class MapFixture : public ::testing::Test, public MapGame {};

void RegisterMapFixtureTypes(engine::ComponentRegistry& registry);

} // namespace progress_test
