/*
 * Writes a small game to disk as XML and drives it through the engine harness. Start writes the
 * files, loads the pre-menu so that the application object exists, and leaves it to ReloadMenu to
 * load the main menu and hand out the star pictures. The lookups by map position read the live
 * scene, so they need the main menu loaded. Texts sent to the message dialog end up in one static
 * list, which Start empties.
 */
#include "progress/map_fixture.h"

#include "app/message_dialog_panel.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"

#include <fstream>
#include <sstream>

namespace progress_test {

// Static because the engine creates the dialog component from a template, with no link to the
// MapGame of the running test. The list outlives a test, so messages stay in it until the next
// Start.
std::vector<std::string>& MapGame::Dialogs() {
    static std::vector<std::string> shown;
    return shown;
}

namespace {
// The message dialog's template component: records what it was asked to show.
class RecordingDialog : public engine::Behaviour, public game::MessageDialogPanel {
public:
    static void Describe(engine::Fields<RecordingDialog>&) {}
    void SetDialog(const std::string& title, const std::string& info) override {
        MapGame::Dialogs().push_back(title + "|" + info);
    }
};

std::string Anchor(int n) {
    // The house's two rooms side by side, the other places along a street below them.
    if (n <= 2) return n == 1 ? "0.25 0.6" : "0.35 0.6";
    // Place 3 lands at 0.1 + 0.13 x 1 = 0.23 of the map's width and place 6 at 0.62. A ninth place
    // would get 1.01 and fall off the map.
    return std::to_string(0.1 + 0.13 * (n - 2)) + " 0.3";
}

std::string ButtonXml(int n, const MapSetup& setup) {
    const std::string name = "Level" + std::to_string(n) + "Button";
    // The references below are full paths from the scene's root, so they must follow the nesting
    // that MenuXml builds around the buttons.
    const std::string at = "MapPanel/Map/SelectLevels/" + name;
    // These two must be the buttons that the house lists in its itemsList.
    std::string extra = n <= 2 ? " levelInBunch=\"true\"" : "";
    // Several entries for one button are added one after another. An attribute written below must
    // not be repeated in them, as XML allows each name once per element.
    for (auto& [button, fields] : setup.buttonFields)
        if (button == n) extra += " " + fields;
    return "<object name=\"" + name + "\"><RectTransform anchorMin=\"" + Anchor(n) + "\" anchorMax=\"" +
           Anchor(n) +
           "\" sizeDelta=\"40 40\"/><Image/>\n"
           "  <SelectLevel isScrollMap=\"false\" whiteBackground=\"@" +
           at + "/Current\" backImage=\"@" + at + "\" lockImage=\"@" + at + "/Lock\" starsImage=\"@" + at +
           "/Stars\" countText=\"@" + at + "/Count\"" + extra +
           "/>\n"
           "  <object name=\"Current\" active=\"false\"/><object name=\"Lock\"><Image/></object>\n"
           "  <object name=\"Stars\"><Image/></object><object name=\"Count\"><Text/></object>\n"
           "</object>\n";
}

std::string MenuXml(const MapSetup& setup) {
    std::string buttons;
    for (int n = 1; n <= static_cast<int>(kMapLocations.size()); ++n)
        buttons += ButtonXml(n, setup);
    // The map is 1600 x 900, and the zoom tests calculate their expected scales from that 16:9
    // shape.
    return R"(<scene name="MainMenu">
<object name="MapPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
  <CanvasScaler referenceWidth="800"/>
  <object name="Map"><RectTransform sizeDelta="1600 900"/><MapZoom/>
    <object name="House"><RectTransform anchorMin="0.3 0.6" anchorMax="0.3 0.6" sizeDelta="50 50"/><Image/>
      <BunchButtonManager itemsList="Level1Button,Level2Button" bunchPanel="@MapPanel/Map/BunchPanel"
        currentLocationPointer="@MapPanel/Map/House/Pointer" parent="@MapPanel/Map"/>
      <object name="Pointer" active="false"/>
    </object>
    <object name="BunchPanel" active="false"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <BunchPanelManager backImage="@MapPanel/Map/BunchPanel/Back"/>
      <object name="Back"><Image/></object>
    </object>
    <object name="SelectLevels"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
)" + buttons +
           R"(    </object>
  </object>
</object>
<object name="DialogCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
  <object name="MainStandPanel" active="false"/>
</object>
</scene>)";
}

// Searches depth first by name rather than by path, so a button is found wherever it hangs below
// the map. The first match wins, and a null root gives null.
engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (auto& child : root->children())
        if (auto* found = FindBelow(child.get(), name)) return found;
    return nullptr;
}
} // namespace

// Outside the unnamed namespace because linked_types.cpp calls it.
void RegisterMapFixtureTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<RecordingDialog>(registry, "RecordingDialog");
}

MapGame::MapGame() {
    // A test that needs another screen size has to report it after constructing the MapGame, as
    // this call replaces an earlier one.
    engine::Screen::Report(1280, 720, 96, false);
    for (int i = 0; i < 4; ++i)
        starSprites[i] = engine::Sprite::Create("Images/stars_" + std::to_string(i), {0, 0, 30, 10});
}

void MapGame::Write(const MapSetup& setup) {
    // Counted from 0, the places in this list are the level numbers: Workshop is 2 and Tower 7. A
    // location added to kMapLocations has to be added here too, in the same order.
    h.WriteBuildList(
        {"PreMenu", "MainMenu", "Workshop", "Kitchen", "Attic", "Library", "Garden", "Tower", "LoadScreen"});
    h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController messageDialogTemplate="Templates/Dialog"/><KivoPlayer/><GUIParameters/><TAGsManager/>
  <KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
    h.WriteContent("Templates/Dialog.xml", R"(<object name="Dialog"><RecordingDialog/></object>)");
    h.WriteContent("Scenes/MainMenu.xml", MenuXml(setup));
    h.WriteContent("Scenes/LoadScreen.xml", R"(<scene name="LoadScreen"><object name="Root"/></scene>)");
    std::string map = "<gamemap><map skip_map=\"false\"/><locations>";
    for (auto& name : kMapLocations) {
        map += "<location name=\"" + name + "\" file=\"" + name + ".xml\"/>";
        h.WriteContent("Scenes/" + name + ".xml",
                       "<scene name=\"" + name + "\"><object name=\"Root\"/></scene>");
        const std::string level =
            name == "Tower" ? setup.towerLevel : R"(baseScore="10000" itemScore="100" baseTime="300")";
        h.WriteContent("Resources/Levels/" + name + ".xml", "<scene name=\"" + name + "\" " + level + "/>");
    }
    h.WriteContent("Resources/Images/Map/gamemap.xml", map + "</locations></gamemap>");
    if (!setup.route.empty())
        h.WriteContent("Resources/Images/Map/route.xml", "<route>" + setup.route + "</route>");
}

void MapGame::Start(const MapSetup& setup) {
    Dialogs().clear();
    Write(setup);
    // The pre-menu has to come first, since it creates the AppController that is checked below. A
    // failed assertion ends Start, not the test that called it.
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    ASSERT_NE(game::AppController::Instance.Get(), nullptr);
    ReloadMenu();
}

void MapGame::ReloadMenu() {
    ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
    // Done between loading and the first step, so the first frame already has the pictures. The
    // argument true includes buttons that are inactive.
    for (auto* level : MapObject()->GetComponentsInChildren<game::SelectLevel>(true)) {
        level->oneStar = starSprites[1];
        level->twoStar = starSprites[2];
        level->threeStar = starSprites[3];
    }
    h.Step();
}

engine::GameObject* MapGame::MapObject() {
    return engine::GameObject::Find("MapPanel/Map");
}

engine::GameObject* MapGame::ButtonObject(int n) {
    return FindBelow(MapObject(), "Level" + std::to_string(n) + "Button");
}

game::SelectLevel& MapGame::Button(int n) {
    return *ButtonObject(n)->GetComponent<game::SelectLevel>();
}

engine::GameObject* MapGame::Part(int n, const std::string& part) {
    return ButtonObject(n)->FindChild(part);
}

game::MapZoom& MapGame::Zoom() {
    return *MapObject()->GetComponent<game::MapZoom>();
}

std::string MapGame::Analytics() const {
    // Read anew on each call, so records added since the last one are seen. A file that does not
    // exist yet gives an empty string.
    std::ifstream record(h.dataDir() / "analytics.jsonl");
    std::stringstream text;
    text << record.rdbuf();
    return text.str();
}

} // namespace progress_test
