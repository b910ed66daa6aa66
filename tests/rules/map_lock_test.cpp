// A rule's locklocation and unlocklocation, as the town map shows them afterwards.
#include "rules_fixture.h"

#include "app/app_controller.h"
#include "progress/select_level.h"

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"

namespace rules_test {
namespace {

using E = game::Rule::EventType;

// The menu's map: the buttons of the Kitchen (map position 1) and the Attic (position 2).
std::string MapButton(int n) {
    // The path is used to point lockImage at the button's own Lock child, so the names must agree
    // with the Map/SelectLevels nesting in the MainMenu scene below.
    const std::string at = "Map/SelectLevels/Level" + std::to_string(n) + "Button";
    return "<object name=\"Level" + std::to_string(n) +
           "Button\"><SelectLevel isScrollMap=\"false\" lockImage=\"@" + at +
           "/Lock\"/><object name=\"Lock\"/></object>";
}

// Writes a small game of two locations and starts it through PreMenu. The order of the locations
// in gamemap.xml matches the button numbers: Kitchen comes first and Attic second, so the Attic is
// Level2Button.
struct MapLockTest : RulesFixture {
    MapLockTest() {
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
        h.WriteContent("Scenes/MainMenu.xml",
                       "<scene name=\"MainMenu\"><object name=\"Map\"><object name=\"SelectLevels\">" +
                           MapButton(1) + MapButton(2) + "</object></object></scene>");
        h.WriteContent("Resources/Images/Map/gamemap.xml", R"(<gamemap><map skip_map="false"/><locations>
  <location name="Kitchen" file="Kitchen.xml"/><location name="Attic" file="Attic.xml"/></locations></gamemap>)");
        h.WriteContent("Resources/Levels/Kitchen.xml",
                       R"(<scene name="Kitchen" baseScore="100" itemScore="10" baseTime="60"/>)");
        h.WriteContent("Resources/Levels/Attic.xml",
                       R"(<scene name="Attic" baseScore="100" itemScore="10" baseTime="60"/>)");
        // A constructor can't use ASSERT_TRUE, which returns from the function it is in, so a
        // failed load is only recorded here.
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
    }

    // Plays the Kitchen, taps the box (its rule acts), and goes to the map.
    void TapAndGoToTheMap(const std::string& actions) {
        // The rule text must be in place before Load creates the dispatcher. The step after the
        // tap is needed as well, because the action has to run before the scene changes.
        GlobalRules("<rule event=\"tapped\" item=\"box\">" + actions + "</rule>");
        auto& rules = Load("Kitchen");
        rules.RiseEvent(E::ET_tapped, "Kitchen", "box");
        h.Step();
        EXPECT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
        h.Step();
    }

    // The button is looked up on every call, because each trip to the map loads MainMenu again and
    // a reference kept from the last visit would belong to the old scene.
    static game::SelectLevel& Attic() {
        return *engine::GameObject::Find("Map/SelectLevels/Level2Button")->GetComponent<game::SelectLevel>();
    }
    static bool AtticLockShown() {
        return engine::GameObject::Find("Map/SelectLevels/Level2Button")->FindChild("Lock")->activeSelf();
    }
};

TEST_F(MapLockTest, UnlockLocationOpensTheLocationsButton) {
    // A trip with no actions shows that the Attic starts out closed, so the open button below can
    // only be due to the unlock.
    TapAndGoToTheMap("");
    ASSERT_TRUE(Attic().levelIsClosed) << "not reached yet";
    ASSERT_TRUE(AtticLockShown());
    TapAndGoToTheMap(R"(<action type="unlocklocation" actor="Attic"/>)");
    EXPECT_FALSE(Attic().levelIsClosed);
    EXPECT_FALSE(AtticLockShown());
}

TEST_F(MapLockTest, LockLocationClosesItAgain) {
    TapAndGoToTheMap(R"(<action type="unlocklocation" actor="Attic"/>)");
    // Confirms that the unlock took effect; otherwise the final checks would also pass on a
    // location that had never been opened.
    ASSERT_FALSE(Attic().levelIsClosed);
    TapAndGoToTheMap(R"(<action type="locklocation" actor="Attic"/>)");
    EXPECT_TRUE(Attic().levelIsClosed);
    EXPECT_TRUE(AtticLockShown());
}

TEST_F(MapLockTest, LockingDoesNotCloseALocationWithStars) {
    // One star is stored before the trip. It outweighs the lock, so the button stays open although
    // the lock action has run.
    engine::PlayerPrefs::SetInt("Stars_L3", 1);
    TapAndGoToTheMap(R"(<action type="locklocation" actor="Attic"/>)");
    EXPECT_FALSE(Attic().levelIsClosed) << "what the player earned stays open";
}

} // namespace
} // namespace rules_test
