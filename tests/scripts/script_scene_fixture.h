#pragma once
// Script scenes on the scene flow's small game (locations A..F, level numbers 2..7, the
// loading screen 8): a script panel (builder, player and templates) in any scene, script
// files, and a rule dispatcher whose global rules mark what the scripts raise.
#include "app/flow_fixture.h"

#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/io/player_prefs.h"
#include "objects/animated_item_controller.h"
#include "rules/game_play_manager.h"
#include "scripts/load_scene_animation_controller.h"
#include "scripts/setup_loadscreen_scene_manager.h"

#include <string>

namespace scripts_test {

struct ScriptSceneFixture : app_test::FlowFixture {
    void SetUp() override {
        FlowFixture::SetUp();
        game::Debuger::EnableLog() = true;
        engine::InputState::Current() = engine::InputState{};
        h.WriteContent(
            "Resources/Images/Map/gameplay.xml",
            R"(<gameplay><rule event="didScriptFinished" item="" scene=""><action type="setflag"/></rule></gameplay>)");
    }

    // The panel: `filepath` set keeps it from choosing and building as it starts.
    static std::string Panel(const std::string& filepath = "", const std::string& extra = "") {
        const std::string file = filepath.empty() ? "" : " filepath=\"" + filepath + "\"";
        return R"(<object name="GameController"><GamePlayManager/></object>
<object name="Canvas"><Canvas/><CanvasScaler referenceWidth="800"/>
  <object name="Panel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
    <SetupLoadscreenSceneManager imageTemplate="@Canvas/Templates/Picture" textTemplate="@Canvas/Templates/Text"
        imageWithTextTemplate="@Canvas/Templates/Picture")" +
               file + R"(/>
    <LoadSceneAnimationController/>)" +
               extra + R"(
  </object>
  <object name="Templates" active="false">
    <object name="Picture"><Image/><AnimatedItemController isLooped="false" isImage="true"/></object>
    <object name="Text"><Text/><CanvasGroup/><AnimatedItemController isLooped="false" isText="true"/></object>
  </object>
</object>)";
    }
    void Script(const std::string& path, const std::string& xml) {
        h.WriteContent("Resources/" + path + ".xml", xml);
    }
    static game::SetupLoadscreenSceneManager& Builder() {
        return *Find<game::SetupLoadscreenSceneManager>("Canvas/Panel");
    }
    static game::LoadSceneAnimationController& Player() {
        return *Find<game::LoadSceneAnimationController>("Canvas/Panel");
    }
    static game::AnimatedItemController& Element(size_t index) {
        return *Player().activeElements.at(index)->GetComponent<game::AnimatedItemController>();
    }
    static bool Flag(const std::string& name) {
        auto* rules = game::GamePlayManager::Instance.Get();
        return rules && rules->isFlag(name);
    }
    // A press of "Fire1" (a tap or a click) in the next frame.
    void Tap() {
        engine::InputState::Current().buttonsDown.insert("Fire1");
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
};

} // namespace scripts_test
