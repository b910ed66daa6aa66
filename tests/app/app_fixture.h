#pragma once
// A small game for the application object: a build list of the pre-menu, the main menu,
// the given locations and the loading screen, with the game map, level files, route and
// stand each test writes.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/prefs_tools.h"
#include "harness/engine_harness.h"

#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app_test {

// Each test is a run of its own: the log switches, the build flag and what scenes carry start
// at their defaults with the harness's engine.
class AppFixture : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    // Scenes: 0 PreMenu (the application object), 1 MainMenu, the locations, LoadScreen.
    void Scenes(const std::vector<std::string>& locations) {
        std::vector<std::string> all{"PreMenu", "MainMenu"};
        all.insert(all.end(), locations.begin(), locations.end());
        all.push_back("LoadScreen");
        std::string build = "<build>\n";
        for (auto& name : all) {
            build += "  <scene name=\"" + name + "\" file=\"Scenes/" + name + "\"/>\n";
            if (name != "PreMenu")
                h.WriteContent("Scenes/" + name + ".xml",
                               "<scene name=\"" + name + "\"><object name=\"Root\"/></scene>");
        }
        h.WriteContent("build.xml", build + "</build>\n");
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu">
  <object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
  </object>
</scene>)");
    }
    void GameMap(const std::string& xml) { h.WriteContent("Resources/Images/Map/gamemap.xml", xml); }
    void Level(const std::string& name, const std::string& xml) {
        h.WriteContent("Resources/Levels/" + name + ".xml", xml);
    }
    // A level file holding only a scene element with these attributes.
    void SceneLevel(const std::string& name, const std::string& attributes) {
        Level(name, "<scene name=\"" + name + "\" " + attributes + "/>");
    }
    void RouteXml(const std::string& xml) { h.WriteContent("Resources/Images/Map/route.xml", xml); }
    void Stand(const std::string& xml) { h.WriteContent("Resources/Images/Map/stand.xml", xml); }

    // Loads the pre-menu and answers the application object it created.
    game::AppController& Boot() {
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        auto* app = game::AppController::Instance.Get();
        if (!app) throw std::runtime_error("no AppController after the pre-menu: " + h.Problems());
        return *app;
    }
    // What a development run with --verbose shows from now on.
    void Develop() {
        game::AppController::isDebugBuild() = true;
        game::Debuger::EnableLog() = true;
    }
    void Enter(const std::string& scene) { ASSERT_TRUE(h.LoadScene(scene)) << h.Problems(); }
    bool Logged(const std::string& text) { return h.log().Contains(text); }
};

} // namespace app_test
