#pragma once
// A small find location for the find game's tests: a pre-menu with the application object,
// the location "Kitchen" (build index 2) with findable objects under BackgroundArt, a HUD
// with score, multiplier, timer bar, black overlay and task panel, and a GameController with
// the rule dispatcher and the find logic. Each test says which objects, lists and numbers.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/io/player_prefs.h"
#include "harness/engine_harness.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "rules/game_play_manager.h"
#include "stand_ins.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace play_test {

// "a b" -> "@LevelCanvas/BackgroundArt/a @LevelCanvas/BackgroundArt/b".
inline std::string Refs(const std::string& names) {
    std::istringstream in(names);
    std::string name, out;
    while (in >> name)
        out += (out.empty() ? "" : " ") + std::string("@LevelCanvas/BackgroundArt/") + name;
    return out;
}

struct Location {
    // Findable objects: object name (also the item name unless given as "object=item").
    std::vector<std::string> items{"a", "b", "c"};
    // Attributes of GameLogicFind (list fields as Refs(...)).
    std::string logic;
    // Child elements of GameLogicFind (lists whose entries hold commas: exclusiveGroup).
    std::string logicChildren;
    // Attributes of the level file's scene element.
    std::string level = R"(itemScore="100" items_to_find="3")";
    // Attributes of the game map's location element.
    std::string map;
    int timeout = 0;
    bool panel = true;
    // More root objects of the location (the parts of the game a test adds).
    std::string roots;
    // The time-over panel under GUIPanelCanvas (the scene timers' tests give it its buttons).
    std::string timerEndPanel = R"(<object name="TimerEndPanel"/>)";
};

class PlayFixture : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    void Write(const Location& loc) {
        h.WriteBuildList({"PreMenu", "MainMenu", "Kitchen", "LoadScreen"});
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
        h.WriteContent("Scenes/MainMenu.xml", R"(<scene name="MainMenu"><object name="Root"/></scene>)");
        h.WriteContent("Scenes/LoadScreen.xml", R"(<scene name="LoadScreen"><object name="Root"/></scene>)");
        h.WriteContent("Resources/Images/Map/gamemap.xml",
                       "<gamemap><location name=\"Kitchen\" " + loc.map + "/></gamemap>");
        h.WriteContent("Resources/Levels/Kitchen.xml",
                       "<scene name=\"Kitchen\" game_type=\"list\" " + loc.level + "/>");
        if (loc.timeout > 0)
            h.WriteContent("Resources/Images/Map/stand.xml",
                           "<stand><reward location=\"Kitchen\" timeout=\"" + std::to_string(loc.timeout) +
                               "\"/></stand>");
        h.WriteContent("Templates/TaskWord.xml", R"(<object name="Word">
  <RectTransform sizeDelta="60 20"/>
  <TaskObjectScript TextObject="@."/>
  <Text text="" fontSize="14"/>
</object>)");
        h.WriteContent("Templates/PopUp.xml", R"(<object name="PopUp"><Text text=""/></object>)");
        h.WriteContent("Scenes/Kitchen.xml", KitchenScene(loc));
    }

    static std::string KitchenScene(const Location& loc) {
        std::string items;
        float x = 0.05f;
        for (const auto& entry : loc.items) {
            auto eq = entry.find('=');
            std::string object = entry.substr(0, eq);
            std::string itemName = eq == std::string::npos ? object : entry.substr(eq + 1);
            std::ostringstream o;
            o << "      <object name=\"" << object << "\" tag=\"Items\"><RectTransform anchorMin=\"" << x
              << " 0.2\" anchorMax=\"" << x + 0.05f << " 0.3\" sizeDelta=\"0 0\"/>"
              << "<Image/><Button/><PickItem itemName=\"" << itemName
              << "\" type=\"active\" popUpScoreTemplate=\"Templates/PopUp\"/></object>\n";
            items += o.str();
            x += 0.08f;
        }
        std::string panel = loc.panel ? R"(<TextPanelWorker wordTemplate="Templates/TaskWord"/><Text/>)" : "";
        return R"(<scene name="Kitchen">
  <object name="LevelCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1"/><Canvas/>
    <object name="BackgroundArt"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Image/>
)" + items + R"(    </object>
  </object>
  <object name="GUIPanelCanvas"><Canvas sortingOrder="5"/>
    <object name="Hud"><RectTransform anchorMin="0 0.85" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="ScoreHolder"><object name="Score"><Text/></object></object>
      <object name="Multi"><Text/></object>
      <object name="TimerBar"><Image type="Filled"/></object>
      <object name="TextPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>)" +
               panel + R"(</object>
    </object>
    )" + loc.timerEndPanel +
               R"(
    <object name="Black" active="false"><Image/></object>
  </object>
  <object name="GameController"><GamePlayManager/>
    <GameLogicFind TextPanel="@GUIPanelCanvas/Hud/TextPanel" score="@GUIPanelCanvas/Hud/ScoreHolder/Score"
      multi="@GUIPanelCanvas/Hud/Multi" timerBar="@GUIPanelCanvas/Hud/TimerBar" black="@GUIPanelCanvas/Black" )" +
               loc.logic + ">" + loc.logicChildren + R"(</GameLogicFind>
  </object>
)" + loc.roots +
               "</scene>";
    }

    // Boots the pre-menu, enters the location, gives every findable object a sprite named
    // after it, loads the location's rules and builds the play.
    game::GameLogicFind& Play(const Location& loc, bool init = true) {
        Write(loc);
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        game::Debuger::EnableLog() = true;
        EXPECT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
        GiveSprites();
        if (auto* rules = game::GamePlayManager::Instance.Get())
            rules->LoadRulesForScene("Kitchen", "Kitchen");
        auto* logic = game::GameLogicFind::Instance.Get();
        if (!logic) throw std::runtime_error("no find logic: " + h.Problems());
        if (init) logic->InitGameLogic();
        h.Step();
        return *logic;
    }

    // Every findable object gets a sprite named after it.
    static void GiveSprites() {
        for (auto* pick : Art()->GetComponentsInChildren<game::PickItem>(true)) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = pick->gameObject()->name();
            pick->GetComponent<engine::Image>()->sprite = sprite;
        }
    }

    void Rules(const std::string& body) {
        h.WriteContent("Resources/Images/Kitchen/gameplay.xml", "<gameplay>\n" + body + "\n</gameplay>\n");
    }

    static engine::GameObject* Art() { return engine::GameObject::Find("LevelCanvas/BackgroundArt"); }
    static engine::GameObject* Item(const std::string& name) { return Art()->FindChild(name); }
    static game::PickItem* Pick(const std::string& name) {
        auto* item = Item(name);
        return item ? item->GetComponent<game::PickItem>() : nullptr;
    }
    static game::AppController& App() { return *game::AppController::Instance.Get(); }

    static std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& list) {
        std::vector<std::string> out;
        for (auto& r : list)
            if (r) out.push_back(r->name());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Everything chosen for this play: still waiting for the panel and already on it.
    static std::vector<std::string> Chosen(const game::GameLogicFind& logic) {
        auto all = logic.selectedItems;
        all.insert(all.end(), logic.activeItems.begin(), logic.activeItems.end());
        return Names(all);
    }
};

} // namespace play_test
