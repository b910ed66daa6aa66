// The demo's map panel template as the main menu holds it: one button per location of
// the game map, under SelectLevels, numbered by map position, the house's rooms behind its
// bunch, and the Workshop's button starting build index 2.
#include "app/app_controller.h"
#include "harness/engine_harness.h"
#include "progress/bunch_button_manager.h"
#include "progress/map_zoom.h"
#include "progress/select_level.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Each test calls Start first, because Levels and Button look the map up by path in the loaded
// scene. A new fixture, and with it a new harness, is made for each test, so nothing opened or
// zoomed in one test reaches the next.
struct MapPanelTemplate : ::testing::Test {
    testing_support::EngineHarness h{testing_support::DemoContent()};

    // The demo's main menu, which holds the application object and the map panel.
    void Start() {
        ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
        h.Step();
        h.Step();
    }
    static engine::GameObject* Levels() { return engine::GameObject::Find("MapPanel/Map/SelectLevels"); }
    // Locations count from 1, so n = 1 looks for "Level1Button". The result is null both when
    // there is no such child and when the child has no SelectLevel, which lets a caller report the
    // number that failed.
    static game::SelectLevel* Button(int n) {
        auto* button = Levels()->FindChild("Level" + std::to_string(n) + "Button");
        return button ? button->GetComponent<game::SelectLevel>() : nullptr;
    }
};

TEST_F(MapPanelTemplate, OneButtonPerLocationInGameMapOrder) {
    Start();
    auto& app = *game::AppController::Instance.Get();
    const int locations = app.LevelsData.Count();
    // The loop below runs up to this count, so a wrong count stops the test here instead of
    // checking too few buttons.
    ASSERT_EQ(locations, 10);
    EXPECT_EQ(static_cast<int>(Levels()->GetComponentsInChildren<game::SelectLevel>(true).size()), locations);
    for (int n = 1; n <= locations; ++n) {
        auto* button = Button(n);
        ASSERT_NE(button, nullptr) << "Level" << n << "Button";
        // A map position without a name becomes "?", so it fails as an ordinary mismatch instead
        // of reading an empty optional.
        EXPECT_EQ(button->currentLevelName, app.GetLevelNameByIndex(n).value_or("?")) << n;
        // The build index is one above the map position: location 1 starts index 2 and location 10
        // starts index 11. The Workshop test below follows the first of these through a real scene
        // load.
        EXPECT_EQ(button->sceneLevelIndex, n + 1) << n;
        EXPECT_FALSE(button->isScrollMap);
    }
    // Only problems that mention the map templates count here; others that the main menu logs do
    // not fail this test.
    EXPECT_EQ(h.Problems().find("Templates/Map"), std::string::npos) << h.Problems();
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Error, "SelectLevel")) << h.Problems();
}

TEST_F(MapPanelTemplate, TheHousesRoomsAreItsBunchAndEveryLocationShowsAsTheRouteSays) {
    Start();
    auto* house =
        engine::GameObject::Find("MapPanel/Map/HouseButton")->GetComponent<game::BunchButtonManager>();
    ASSERT_NE(house, nullptr);
    std::vector<std::string> rooms;
    // The names are gathered in list order, so the comparison below checks the order of the rooms
    // as well as which rooms they are.
    for (auto& button : house->itemsButtonsList) {
        auto* level = button->GetComponent<game::SelectLevel>();
        EXPECT_TRUE(level->levelInBunch) << level->currentLevelName;
        rooms.push_back(level->currentLevelName);
    }
    EXPECT_EQ(rooms, (std::vector<std::string>{"Workshop", "Kitchen", "Attic", "Library", "Cellar"}));
    // These five and the house's five rooms make up the ten locations; the numbers left for the
    // rooms are 1, 2, 3, 5 and 8.
    for (int n : {4, 6, 7, 9, 10})
        EXPECT_FALSE(Button(n)->levelInBunch) << Button(n)->currentLevelName << " has a button of its own";
    // Every location is real: each shows as the route says, locked until it reaches it.
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(Button(n)->levelIsHiddenDefault) << Button(n)->currentLevelName;
}

TEST_F(MapPanelTemplate, TheWorkshopsButtonStartsBuildIndexTwo) {
    Start();
    auto* workshop = Button(1);
    ASSERT_FALSE(workshop->levelIsClosed) << "the first location is open on a fresh store";
    workshop->OpenSelectedLevel();
    // Opening a level does not have to switch scenes at once, so the active scene is read only
    // after two simulated seconds.
    h.StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().buildIndex(), 2);
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name(), "Workshop");
}

TEST_F(MapPanelTemplate, TheMapCoversTheScreenAtItsSmallestScale) {
    Start();
    auto* map = engine::GameObject::Find("MapPanel/Map");
    auto& zoom = *map->GetComponent<game::MapZoom>();
    // The scale comes from the component itself, so the check still holds when the template's
    // smallest scale is changed.
    zoom.SetScale(zoom.minScale);
    const engine::Rect bounds = map->rectTransform()->WorldBounds();
    // Each side may miss the screen's edge by half a pixel, which absorbs rounding. On a screen
    // 800 wide, the map may start at 0.5 and end at 799.5, but no further in.
    EXPECT_LE(bounds.xMin(), 0.5f);
    EXPECT_LE(bounds.yMin(), 0.5f);
    EXPECT_GE(bounds.xMax(), static_cast<float>(engine::Screen::width()) - 0.5f);
    EXPECT_GE(bounds.yMax(), static_cast<float>(engine::Screen::height()) - 0.5f);
}

} // namespace
} // namespace ui_test
