#pragma once
// A small play scene with a rule dispatcher, and helpers to write rule files and read back
// what the rules did through their flags.
#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"
#include "rules/game_play_manager.h"
#include "rules/rule_route.h"

#include <gtest/gtest.h>
#include <string>

namespace rules_test {

// Build order: 0 pre-menu, 1 the menu, then the locations Kitchen and Attic.
inline const char* kKitchen = R"(<scene name="Kitchen">
  <object name="GameController"><GamePlayManager/></object>
  <object name="box"/>
  <object name="cup"/>
  <object name="BackgroundArt"/>
</scene>)";

inline std::string Scene(const std::string& name) {
    return "<scene name=\"" + name + "\"><object name=\"GameController\"><GamePlayManager/></object></scene>";
}

// Stands in for the application object's route: the step and whether the player is on it.
struct StandInRoute : game::RouteService {
    std::string step;
    bool onRoute = false;
    std::string CurrentStep() const override { return step; }
    bool CheckOnRoute() const override { return onRoute; }
};

struct RulesFixture : ::testing::Test {
    // Declared before the engine: it outlives every call the run makes.
    StandInRoute route;
    testing_support::EngineHarness h;

    RulesFixture() {
        // The rules' information lines are part of what these tests read.
        game::Debuger::EnableLog() = true;
        h.WriteBuildList({"PreMenu", "MainMenu", "Kitchen", "Attic"});
        h.WriteContent("Scenes/PreMenu.xml", Scene("PreMenu"));
        h.WriteContent("Scenes/MainMenu.xml", Scene("MainMenu"));
        h.WriteContent("Scenes/Kitchen.xml", kKitchen);
        h.WriteContent("Scenes/Attic.xml", Scene("Attic"));
    }

    void GlobalRules(const std::string& body) {
        h.WriteContent("Resources/Images/Map/gameplay.xml", Wrap(body));
    }
    void SceneRules(const std::string& folder, const std::string& body) {
        h.WriteContent("Resources/Images/" + folder + "/gameplay.xml", Wrap(body));
    }
    static std::string Wrap(const std::string& body) { return "<gameplay>\n" + body + "\n</gameplay>\n"; }

    // Loads the scene and its rule file as scene flow does; returns the dispatcher.
    game::GamePlayManager& Load(const std::string& scene, const std::string& folder = "") {
        EXPECT_TRUE(h.LoadScene(scene)) << h.Problems();
        auto* manager = game::GamePlayManager::Instance.Get();
        EXPECT_NE(manager, nullptr);
        if (!folder.empty()) manager->LoadRulesForScene(scene, folder);
        return *manager;
    }
    static game::GamePlayManager& Manager() { return *game::GamePlayManager::Instance.Get(); }
    static bool Flag(const std::string& name) { return Manager().isFlag(name); }
    // An action that leaves a trace: a rule that ran sets the flag named by `mark`.
    static std::string Mark(const std::string& mark) {
        return "<action type=\"setflag\" actor=\"" + mark + "\"/>";
    }

    void OnRoute(const std::string& step) { StandIn(step, true); }
    void OffRoute(const std::string& step) { StandIn(step, false); }
    void StandIn(const std::string& step, bool onRoute) {
        route.step = step;
        route.onRoute = onRoute;
        engine::ProvideService<game::RouteService>(&route);
    }
};

} // namespace rules_test
