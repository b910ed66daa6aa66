/*
 * Builds a small location as level and scene XML, loads it by way of the pre-menu and hands the
 * test its running game logic. PlayPairs and PlayDifferences put the pictures together with Canvas
 * and Object, then pass them to Enter, which writes the files and loads the scenes; after that
 * they start the logic found through its Instance. extraRoots is read while Enter writes the
 * scene, so a test must fill it before either call. Halves and Twin search the loaded scene and
 * therefore need one of those calls first.
 */
#pragma once
// Small locations for the pairs and differences games, on the find game's fixture (its
// pre-menu, menu and loading screen, and the location "Kitchen" at build index 2): the pairs
// location has objects named like their word with a group each; the differences location has
// two pictures, LeftPicture and RightPicture, with the same differences in both.
#include "engine/graphics/outline.h"
#include "engine/graphics/text.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find_pair.h"
#include "play/text_panel_worker.h"
#include "play_fixture.h"

#include <utility>

namespace play_test {

class VariantsFixture : public PlayFixture {
public:
    // More root objects of the location (the in-scene controls of a hint test).
    std::string extraRoots;

    // --- pairs: (object name, group) in scene order ---
    game::GameLogicFindPair& PlayPairs(const std::vector<std::pair<std::string, int>>& objects, int pairs) {
        // The objects stand in one row, each 0.05 wide and starting 0.08 after the one before.
        // Twelve fit: the twelfth runs from 0.93 to 0.98, and a thirteenth would start outside the
        // picture.
        std::string items;
        float x = 0.05f;
        for (const auto& [name, group] : objects) {
            items +=
                Object(name, x, " group=\"" + std::to_string(group) + "\" pickSelf=\"true\"", "<Outline/>");
            x += 0.08f;
        }
        Enter("pairs", "items_to_find=\"" + std::to_string(pairs) + "\"",
              Canvas("<object name=\"BackgroundArt\">" + Full() + "<Image/>" + items + "</object>"),
              "GameLogicFindPair", "");
        // Instance is empty when the scene made no logic. Throwing here gives the test the
        // collected problems instead of a reference to nothing.
        auto* logic = game::GameLogicFindPair::Instance.Get();
        if (!logic) throw std::runtime_error("no pairs logic: " + h.Problems());
        logic->InitGameLogic();
        h.Step();
        return *logic;
    }

    // The pairs location's objects of one name, in scene order.
    static std::vector<game::PickItem*> Halves(const std::string& name) {
        // The search takes in inactive objects as well, so a half that has been hidden is still
        // listed and keeps its place in the order.
        std::vector<game::PickItem*> out;
        for (auto* pick : Art()->GetComponentsInChildren<game::PickItem>(true))
            if (pick->gameObject()->name() == name) out.push_back(pick);
        return out;
    }

    // --- differences: the names of the differences, in both pictures ---
    game::GameLogicDifference& PlayDifferences(const std::vector<std::string>& names, int itemsToFind,
                                               const std::string& logicAttributes = "") {
        // left and right become the logic's two lists of references, such as "
        // @LevelCanvas/LeftPicture/cup". Both are filled by the same walk over names, so entries
        // at the same position are the same difference in the two pictures.
        std::string pictures, left, right;
        for (const char* side : {"Left", "Right"}) {
            std::string items;
            float x = 0.1f;
            for (const auto& name : names) {
                items += Object(name, x, " pickSelf=\"true\"", "");
                (std::string(side) == "Left" ? left : right) +=
                    " @LevelCanvas/" + std::string(side) + "Picture/" + name;
                x += 0.12f;
            }
            // Each picture covers one half of the canvas, and its objects are anchored inside that
            // half. An object at 0.1 of its picture thus starts at 0.05 of the canvas on the left
            // and at 0.55 on the right.
            const bool isLeft = std::string(side) == "Left";
            pictures += "<object name=\"" + std::string(side) + "Picture\" tag=\"" + side +
                        "Background\"><RectTransform anchorMin=\"" + (isLeft ? "0" : "0.5") +
                        " 0\" anchorMax=\"" + (isLeft ? "0.5" : "1") + " 1\" sizeDelta=\"0 0\"/><Image/>" +
                        items + "</object>";
        }
        // The ring lies beside the pictures, directly under LevelCanvas, because the circle
        // attribute below refers to it by that path.
        pictures += R"(<object name="Ring" active="false"><Image/></object>)";
        Enter("differences", "items_to_find=\"" + std::to_string(itemsToFind) + "\"", Canvas(pictures),
              "GameLogicDifference",
              "levelLeft=\"" + left + "\" levelRight=\"" + right + "\" circle=\"@LevelCanvas/Ring\" " +
                  logicAttributes);
        auto* logic = game::GameLogicDifference::Instance.Get();
        if (!logic) throw std::runtime_error("no differences logic: " + h.Problems());
        logic->InitGameLogic();
        h.Step();
        return *logic;
    }

    // side is "Left" or "Right". The whole path is needed because both pictures hold an object of
    // the same name.
    static engine::GameObject* Twin(const char* side, const std::string& name) {
        return engine::GameObject::Find("LevelCanvas/" + std::string(side) + "Picture/" + name);
    }
    // A missing panel, a missing text and a text that is switched off all give the empty string,
    // so a hidden message reads like none.
    static std::string Message(const game::GameLogicFind& logic) {
        auto* text = logic.Panel() ? logic.Panel()->MessageText() : nullptr;
        return text && text->enabled() ? text->text : "";
    }

private:
    static std::string Full() {
        return R"(<RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>)";
    }
    static std::string Canvas(const std::string& inside) {
        return R"(<object name="LevelCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1"/><Canvas/>)" +
               inside + "</object>";
    }
    static std::string Object(const std::string& name, float x, const std::string& pickExtra,
                              const std::string& extra) {
        // The size comes from the anchors alone, as sizeDelta is zero, so the object scales with
        // its picture. pickExtra is appended straight after a closing quote and must begin with a
        // space.
        std::ostringstream o;
        o << "<object name=\"" << name << "\" tag=\"Items\"><RectTransform anchorMin=\"" << x
          << " 0.2\" anchorMax=\"" << x + 0.05f << " 0.3\" sizeDelta=\"0 0\"/><Image/><Button/>" << extra
          << "<PickItem itemName=\"" << name << "\" type=\"active\"" << pickExtra << "/></object>";
        return o.str();
    }

    void Enter(const std::string& gameType, const std::string& level, const std::string& canvas,
               const std::string& logicType, const std::string& logicAttributes) {
        Location loc;
        loc.level = "itemScore=\"100\" " + level;
        // The level and scene files below are written after this call, so that the Kitchen
        // described here is the one that gets loaded.
        Write(loc);
        h.WriteContent("Resources/Levels/Kitchen.xml",
                       "<scene name=\"Kitchen\" game_type=\"" + gameType + "\" " + loc.level + "/>");
        // The "@" references in the logic's attributes are paths to the objects of this same text.
        // Renaming or moving one of the panel's objects means changing its reference too.
        h.WriteContent(
            "Scenes/Kitchen.xml",
            R"(<scene name="Kitchen">)" + canvas + R"(
  <object name="GUIPanelCanvas"><Canvas sortingOrder="5"/>
    <object name="Hud"><RectTransform anchorMin="0 0.85" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="ScoreHolder"><object name="Score"><Text/></object></object>
      <object name="Multi"><Text/></object>
      <object name="TimerBar"><Image type="Filled"/></object>
      <object name="TextPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
        <TextPanelWorker wordTemplate="Templates/TaskWord"/><Text/></object>
    </object>
    <object name="Black" active="false"><Image/></object>
  </object>
  <object name="GameController"><GamePlayManager/>
    <)" + logicType +
                R"( TextPanel="@GUIPanelCanvas/Hud/TextPanel" score="@GUIPanelCanvas/Hud/ScoreHolder/Score"
      multi="@GUIPanelCanvas/Hud/Multi" timerBar="@GUIPanelCanvas/Hud/TimerBar" black="@GUIPanelCanvas/Black" )" +
                logicAttributes + R"(/>
  </object>
)" + extraRoots +
                "</scene>");
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        // Logging is switched on between the two loads, so messages from the location's own start
        // can be checked.
        game::Debuger::EnableLog() = true;
        EXPECT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
        // Each object gets a sprite of its own, named after the object and its parent, for
        // instance "cup_LeftPicture" and "cup_RightPicture". A test can then tell from a sprite
        // which picture it came from.
        for (auto* pick :
             engine::GameObject::Find("LevelCanvas")->GetComponentsInChildren<game::PickItem>(true)) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = pick->gameObject()->name() + "_" + pick->gameObject()->parent()->name();
            pick->GetComponent<engine::Image>()->sprite = sprite;
        }
        if (auto* rules = game::GamePlayManager::Instance.Get())
            rules->LoadRulesForScene("Kitchen", "Kitchen");
    }
};

} // namespace play_test
