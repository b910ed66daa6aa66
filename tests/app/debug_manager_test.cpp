// The diagnostics panel: shown in development builds, gone elsewhere, and its route buttons.
#include "app_fixture.h"

#include "app/debug_manager.h"
#include "app/load_route_script.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/toggle.h"

using app_test::AppFixture;
using engine::GameObject;
using game::DebugManager;

namespace {

// There are three route buttons for a route of two steps, so one is left over and must stay
// hidden. The panel, its buttons and the notices start inactive; whatever is found active later
// was switched on by the manager.
const char* kPanelScene = R"(<scene name="MainMenu">
  <object name="Debug">
    <DebugManager debugPanel="@Debug/Panel" closeButton="@Debug/Close" openButton="@Debug/Open"
                  showButton="@Debug/Panel/Show" chooseRoutePanel="@Debug/Panel/Routes"
                  text1="@Debug/Notice1" text2="@Debug/Notice2"
                  TestDialogMode="@Debug/Panel/TestDialog:Toggle" ShowAllItemsMode="@Debug/Panel/AllItems:Toggle"
                  routes="@Debug/Panel/Routes/R0 @Debug/Panel/Routes/R1 @Debug/Panel/Routes/R2"/>
    <object name="Panel" active="false">
      <object name="Show"><Text/></object>
      <object name="TestDialog"><Toggle isOn="false"/></object>
      <object name="AllItems"><Toggle isOn="false"/></object>
      <object name="Routes" active="false">
        <object name="R0" active="false"><LoadRouteScript/><object name="Label"><Text/></object></object>
        <object name="R1" active="false"><LoadRouteScript/><object name="Label"><Text/></object></object>
        <object name="R2" active="false"><LoadRouteScript/><object name="Label"><Text/></object></object>
      </object>
    </object>
    <object name="Close" active="false"/>
    <object name="Open" active="false"/>
    <object name="Notice1" active="false"><Text/></object>
    <object name="Notice2" active="false"><Text/></object>
  </object>
</scene>)";

struct DebugManagerTest : AppFixture {
    void SetUp() override {
        AppFixture::SetUp();
        Scenes({"X", "Y"});
        GameMap(R"(<gamemap><location name="X"/><location name="Y"/></gamemap>)");
        SceneLevel("X", R"(game_type="list")");
        SceneLevel("Y", R"(game_type="list")");
        // The route visits X and then Y, so "second" has index 1 and leads to a scene other than
        // the first step's.
        RouteXml(
            R"(<route><routePoint step="first" location="X"/><routePoint step="second" location="Y"/></route>)");
        h.WriteContent("Scenes/MainMenu.xml", kPanelScene);
    }
    // The path is relative to the Debug object. The root is looked up anew on each call and may be
    // gone, so null can mean either a removed panel or a wrong path.
    GameObject* Object(const char* path) {
        auto* root = h.engine().scenes().GetActiveScene().FindRoot("Debug");
        return root ? root->FindChild(path) : nullptr;
    }
    DebugManager* Manager() {
        auto* root = h.engine().scenes().GetActiveScene().FindRoot("Debug");
        return root ? root->GetComponent<DebugManager>() : nullptr;
    }
};

TEST_F(DebugManagerTest, AReleaseBuildOnAnOrdinaryDeviceRemovesThePanel) {
    Boot();
    Enter("MainMenu");
    h.Step();
    ASSERT_NE(Manager(), nullptr) << h.Problems();
    // The manager is still there after its first frame; the removal comes about a second later, so
    // the test steps slightly past that.
    h.StepSeconds(1.1);
    EXPECT_EQ(h.engine().scenes().GetActiveScene().FindRoot("Debug"), nullptr);
    // Looking for a comma is enough, because merged lists end each identifier with one, even a
    // single identifier.
    EXPECT_NE(engine::PlayerPrefs::GetString("testDevicesID").find(","), std::string::npos)
        << "the advertising test devices are remembered";
}

TEST_F(DebugManagerTest, ADevelopmentBuildShowsTheNoticeAndLabelsTheRouteButtons) {
    auto& app = Boot();
    // Comes before the scene is entered, so that the manager already finds a development build
    // when it starts and picks its branch.
    Develop();
    Enter("MainMenu");
    h.Step();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr) << h.Problems();
    EXPECT_TRUE(Object("Notice1")->activeSelf());
    EXPECT_EQ(Object("Notice1")->GetComponent<engine::Text>()->text, DebugManager::testAdUnitsNotice);
    // The button objects are renamed from R0 and R1 to their steps, so they can no longer be found
    // under their names in the scene. The unused R2 keeps its name.
    EXPECT_NE(Object("Panel/Routes/first"), nullptr) << "buttons are named after the steps";
    EXPECT_NE(Object("Panel/Routes/second"), nullptr);
    EXPECT_FALSE(Object("Panel/Routes/R2")->activeSelf()) << "more buttons than steps stay hidden";
    EXPECT_EQ(Object("Panel/Routes/second/Label")->GetComponent<engine::Text>()->text, "second");
    // The same wait that removes the panel in a release build; here it must end with the open
    // button showing.
    h.StepSeconds(1.1);
    ASSERT_NE(Manager(), nullptr) << "the panel stays";
    EXPECT_TRUE(Object("Open")->activeSelf());

    manager->CloseOrOpenDebugPanelButton(true);
    EXPECT_TRUE(Object("Panel")->activeSelf());
    EXPECT_TRUE(Object("Close")->activeSelf());
    EXPECT_FALSE(Object("Open")->activeSelf());
    manager->HideOrShowRoutePanel();
    EXPECT_TRUE(Object("Panel/Routes")->activeSelf());
    EXPECT_EQ(Object("Panel/Show")->GetComponent<engine::Text>()->text, "Hide Route");
    // The route panel is still open at this point. Closing must also reset its flag and the
    // button's text, or the next opening would offer "Hide Route" for a panel that is hidden.
    manager->CloseOrOpenDebugPanelButton(false);
    EXPECT_FALSE(Object("Panel/Routes")->activeSelf()) << "closing hides the route panel";
    EXPECT_TRUE(manager->isRoutePanelHidden);
    EXPECT_EQ(Object("Panel/Show")->GetComponent<engine::Text>()->text, "Show Route");

    // Setting a toggle from code must reach the application's flags just as a click would, and it
    // does so even after the panel was closed.
    Object("Panel/TestDialog")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Object("Panel/AllItems")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(app.isTestDialogMode);
    EXPECT_TRUE(app.showAllItemsMode);
}

TEST_F(DebugManagerTest, ARouteButtonJumpsToItsStepAndOpensItsLocation) {
    auto& app = Boot();
    Develop();
    Enter("MainMenu");
    h.Step();
    auto* button = Object("Panel/Routes/second");
    ASSERT_NE(button, nullptr) << h.Problems();
    button->GetComponent<game::LoadRouteScript>()->OpenRouteLocation();
    // The step changes as soon as the button's method returns, before the scene has loaded. The
    // index counts from 0.
    EXPECT_EQ(app.CurrentStep(), "second");
    EXPECT_EQ(app.CurrentStepIndex(), 1);
    // The load waits a moment for the activity indicator, then takes a frame.
    h.StepSeconds(0.25);
    // X belongs to the first step, so arriving in Y shows that the location was taken from the
    // step just chosen.
    EXPECT_EQ(h.engine().scenes().GetActiveScene().name(), "Y");
    EXPECT_FALSE(app.loadSceneInProgress);
}

TEST(TestDeviceListTest, NewIdentifiersAreAddedOnce) {
    // The result keeps the order of first appearance and ends each identifier with a comma, so it
    // can be passed back in as the stored list.
    EXPECT_EQ(DebugManager::MergeTestDevices("", "AA,BB"), "AA,BB,");
    EXPECT_EQ(DebugManager::MergeTestDevices("AA,", "AA,BB"), "AA,BB,");
    // The comma at the end of the new list must not add an empty identifier, and the order of the
    // stored list wins over that of the new one.
    EXPECT_EQ(DebugManager::MergeTestDevices("AA,BB,", "BB,AA,"), "AA,BB,");
}

} // namespace
