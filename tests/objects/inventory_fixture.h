#pragma once
// A small location with an inventory for the inventory's, keys' and places' tests: a pre-menu
// with the application object, the location "Cellar" (build index 2) with a scene picture
// "BackgroundArt" and a board of places over it, a HUD with the inventory strip (eight slots,
// 100 units apart, each with a key item), and a GameController with the rule dispatcher and,
// when a test asks for it, a find game with one object still to find. The screen is the
// harness's; places are given in screen pixels.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "harness/engine_harness.h"
#include "objects/inventory_catcher.h"
#include "objects/key_transform.h"
#include "objects/place_keys_controller.h"
#include "rules/game_play_manager.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace objects_test {

struct Place {
    std::string name;
    float x = 0, y = 0; // screen pixels of its centre
    std::string waits;
    std::string accepts;
};

struct Cellar {
    std::vector<Place> places;
    bool hashed = false;
    bool findGame = false; // a find game with one object left to find
    std::string rules;     // body of the location's gameplay.xml
    bool clock = false;
};

class InventoryFixture : public ::testing::Test {
public:
    static constexpr int slotCount = 8;
    static constexpr float slotPitch = 100;
    testing_support::EngineHarness h;

    game::InventoryCatcher& Open(const Cellar& cellar) {
        Write(cellar);
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        game::Debuger::EnableLog() = true;
        EXPECT_TRUE(h.LoadScene("Cellar")) << h.Problems();
        if (auto* rules = game::GamePlayManager::Instance.Get()) rules->LoadRulesForScene("Cellar", "Cellar");
        h.Step();
        auto* inventory = game::InventoryCatcher::Instance();
        if (!inventory) throw std::runtime_error("no inventory: " + h.Problems());
        return *inventory;
    }

    void Write(const Cellar& cellar) {
        h.WriteBuildList({"PreMenu", "MainMenu", "Cellar", "LoadScreen"});
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
        h.WriteContent("Scenes/MainMenu.xml", R"(<scene name="MainMenu"><object name="Root"/></scene>)");
        h.WriteContent("Scenes/LoadScreen.xml", R"(<scene name="LoadScreen"><object name="Root"/></scene>)");
        h.WriteContent("Resources/Images/Map/gamemap.xml", R"(<gamemap><location name="Cellar"/></gamemap>)");
        h.WriteContent("Resources/Levels/Cellar.xml",
                       R"(<scene name="Cellar" game_type="list" items_to_find="1"/>)");
        h.WriteContent("Resources/Images/Cellar/gameplay.xml",
                       "<gameplay>\n" + cellar.rules + "\n</gameplay>\n");
        h.WriteContent("Scenes/Cellar.xml", Scene(cellar));
    }

    static std::string Scene(const Cellar& cellar) {
        std::ostringstream s;
        s << R"(<scene name="Cellar">
  <object name="LevelCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
    <object name="BackgroundArt"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="1000 500"/><Image/>
      <object name="lamp" tag="Items"><RectTransform anchorMin="0 0" anchorMax="0 0" anchoredPosition="900 450" sizeDelta="40 40"/><Image/><Button/><PickItem itemName="lamp" type="active"/></object>
      <object name="Board"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
)";
        std::string slots;
        for (const auto& p : cellar.places) {
            s << "        <object name=\"" << p.name
              << "\"><RectTransform anchorMin=\"0 0\" anchorMax=\"0 0\" "
              << "anchoredPosition=\"" << p.x << " " << p.y << "\" sizeDelta=\"40 40\"/><Image/>"
              << "<PlaceKeysController type=\"active\" waitID=\"" << p.waits << "\" acceptID=\"" << p.accepts
              << "\"/></object>\n";
            slots += (slots.empty() ? "@" : " @") + std::string("LevelCanvas/BackgroundArt/Board/") + p.name;
        }
        s << R"(      </object>
    </object>
  </object>
  <object name="GUIPanelCanvas"><Canvas sortingOrder="5"/>
    <object name="Hud"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="Repo"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="800 100"/><Image/>
        <InventoryCatcher isHashed=")"
          << (cellar.hashed ? "true" : "false") << "\" slots=\"" << slots << "\""
          << (cellar.clock ? " time=\"@Clock\"" : "") << " repoSlots=\"";
        for (int i = 0; i < slotCount; ++i)
            s << (i ? " " : "") << "@GUIPanelCanvas/Hud/Repo/S" << i;
        s << "\" repoItems=\"";
        for (int i = 0; i < slotCount; ++i)
            s << (i ? " " : "") << "@GUIPanelCanvas/Hud/Repo/S" << i << "/Item";
        s << "\"/>\n";
        for (int i = 0; i < slotCount; ++i)
            s << "        <object name=\"S" << i << "\" active=\"false\"><RectTransform anchorMin=\"0 0\" "
              << "anchorMax=\"0 0\" pivot=\"0 0\" anchoredPosition=\"" << i * slotPitch
              << " 0\" sizeDelta=\"100 100\"/><object name=\"Item\"><RectTransform anchorMin=\"0.1 0.1\" "
              << "anchorMax=\"0.9 0.9\" sizeDelta=\"0 0\"/><Image/><KeyTransform/></object></object>\n";
        s << R"(      </object>
    </object>
  </object>
  <object name="Clock"><Text/></object>
  <object name="GameController"><GamePlayManager/>)";
        if (cellar.findGame) s << R"(<GameLogicFind needItems="@LevelCanvas/BackgroundArt/lamp"/>)";
        s << "</object>\n</scene>";
        return s.str();
    }

    static engine::GameObject* PlaceObject(const std::string& name) {
        return engine::GameObject::Find("LevelCanvas/BackgroundArt/Board/" + name);
    }
    static game::PlaceKeysController* PlaceOf(const std::string& name) {
        auto* place = PlaceObject(name);
        return place ? place->GetComponent<game::PlaceKeysController>() : nullptr;
    }
    // The key item named after its identity (anywhere in the scene).
    static game::KeyTransform* Key(const std::string& id) {
        auto* item = engine::GameObject::Find(id);
        return item ? item->GetComponent<game::KeyTransform>() : nullptr;
    }
    // Slot i of the strip (found through the inventory: a hidden slot is not found by name).
    static engine::GameObject* Slot(int i) {
        auto* inventory = game::InventoryCatcher::Instance();
        return inventory ? inventory->repoSlots.at(static_cast<size_t>(i)).Get() : nullptr;
    }

    // Drags `id` out of the inventory and lets it go at screen point `at`, the pointer over
    // place `over` (empty: over none), then lets every flight end.
    void Drop(const std::string& id, engine::Vector2 at, const std::string& over) {
        game::KeyTransform* key = Key(id);
        ASSERT_NE(key, nullptr) << id;
        key->BeginKeyDrag();
        ASSERT_TRUE(key->checkPress) << id << " was not picked up";
        // The places report the pointer to the key as it passes over them.
        key->mouseOverPosition = over.empty() ? nullptr : PlaceObject(over);
        Release(*key, at);
    }

    void Release(game::KeyTransform& key, engine::Vector2 at) {
        key.rectTransform()->SetPosition(at);
        key.EndKeyDrag();
        h.StepSeconds(1.5);
    }

    static engine::Vector2 Centre(const std::string& place) {
        return PlaceObject(place)->rectTransform()->position();
    }

    bool Flag(const std::string& name) const {
        auto* rules = game::GamePlayManager::Instance.Get();
        return rules && rules->isFlag(name);
    }
};

} // namespace objects_test
