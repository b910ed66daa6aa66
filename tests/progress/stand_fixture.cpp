/*
 * Writes and runs a small game whose reward stand appears in two places: a panel in the main menu
 * and the end screen of each location. The helpers build the XML from nested paths, so a row, its
 * rewards and the references between them always come from the same strings. A test calls Write
 * first and then Start with the scene it wants; Start passes through the pre-menu to get the
 * application object and sets the pictures before the scene's first frame. The lookups then reach
 * objects by path, whether active or not.
 */
#include "progress/stand_fixture.h"

#include "app/debuger.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <fstream>
#include <sstream>

namespace progress_test {

namespace {

// One reward: its indicator, lock and sparkle are children named Mark, Lock and Sparkle.
std::string RewardXml(const std::string& path, const std::string& name, int kind, bool timed) {
    // References need the leading "@", while the button's onClick takes the bare path. The four
    // indicator fields share the one Mark child, so a test looks at the same object whatever the
    // kind of reward.
    const std::string at = "@" + path + "/" + name;
    return "<object name=\"" + name + "\"><Image/><Button onClick=\"" + path + "/" + name +
           ":StandItemController." + (timed ? "LoadLevelWithTimer" : "LoadLevel") + "\"/>" +
           "<StandItemController currentType=\"" + std::to_string(kind) + "\" FirstPass=\"" + at +
           "/Mark:Image\" SecondPass=\"" + at + "/Mark:Image\" StarsImage=\"" + at +
           "/Mark:Image\" ClockImage=\"" + at + "/Mark:Image\" TimerText=\"" + at +
           "/Time:Text\" LockImage=\"" + at + "/Lock\" Particle=\"" + at + "/Sparkle\"/>" +
           "<object name=\"Mark\"><Image/></object><object name=\"Time\"><Text/></object>"
           "<object name=\"Lock\"/><object name=\"Sparkle\" active=\"false\"/></object>";
}

// The rewards of both kinds a row shows in these tests, named like the game names them.
std::string Rewards(const std::string& path, const std::string& location) {
    // The place in the array becomes currentType, so reordering it changes the kinds. For Kitchen
    // it yields Kitchen_FirstPass with 0 up to Kitchen_Clock with 3, and only the clock starts its
    // level with the timer.
    std::string xml;
    const char* kinds[] = {"FirstPass", "SecondPass", "Stars", "Clock"};
    for (int kind = 0; kind < 4; ++kind)
        xml += RewardXml(path, location + "_" + kinds[kind], kind, kind == 3);
    return xml;
}

// For Kitchen this makes KitchenRow and, beside it rather than inside it, KitchenSplit. The panel
// must be the full path from the root, since the row's references are built on it.
std::string MapRow(const std::string& panel, const std::string& location, int index) {
    const std::string path = panel + "/" + location + "Row";
    return "<object name=\"" + location + "Row\"><StandRowManager levelName=\"" + location +
           "\" levelIndex=\"" + std::to_string(index) + "\" levelImage=\"@" + path +
           "/Picture:Button\" levelImageLock=\"@" + path + "/PictureLock\" split=\"@" + panel + "/" +
           location + "Split\"/>" + "<object name=\"Picture\"><Image/><Button onClick=\"" + path +
           ":StandRowManager.LoadLevel\"/></object><object name=\"PictureLock\"/>" + Rewards(path, location) +
           "</object><object name=\"" + location + "Split\"/>";
}

// Unlike a map row this has no level number, picture or picture lock, so StandRowManager runs here
// with those fields unset.
std::string EndScreenRow(const std::string& content, const std::string& location) {
    const std::string path = content + "/" + location + "Row";
    return "<object name=\"" + location + "Row\"><StandRowManager levelName=\"" + location + "\" split=\"@" +
           content + "/" + location + "Split\"/>" + Rewards(path, location) + "</object><object name=\"" +
           location + "Split\"/>";
}

std::string LocationScene(const std::string& name) {
    // Has to match the nesting written below it; a renamed or added level would break the rows'
    // references.
    const std::string content = "EndScreenCanvas/EndScreen/StandInLinePanel/ViewportPanel/ContentPanel";
    return "<scene name=\"" + name +
           R"("><object name="EndScreenCanvas"><Canvas/><object name="EndScreen" active="false">
      <object name="StandInLinePanel"><object name="ViewportPanel"><object name="ContentPanel">)" +
           EndScreenRow(content, "Workshop") + EndScreenRow(content, "Kitchen") +
           "</object></object></object></object></object></scene>";
}

} // namespace

// The log switch is global, so it is set at both ends: a test may turn it off without affecting
// itself or the next one.
StandGame::StandGame() {
    game::Debuger::EnableLog() = true;
}

StandGame::~StandGame() {
    game::Debuger::EnableLog() = true;
}

// Start does not call this, so a test has to do so before loading anything.
void StandGame::Write(const StandSetup& setup) {
    h.WriteBuildList({"PreMenu", "MainMenu", "Workshop", "Kitchen", "LoadScreen"});
    h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
    const std::string panel = "DialogCanvas/MainStandPanel";
    h.WriteContent("Scenes/MainMenu.xml", "<scene name=\"MainMenu\"><object name=\"DialogCanvas\"><Canvas/>"
                                          "<object name=\"MainStandPanel\" active=\"false\">" +
                                              MapRow(panel, "Workshop", 1) + MapRow(panel, "Kitchen", 2) +
                                              "</object></object></scene>");
    h.WriteContent("Scenes/Workshop.xml", LocationScene("Workshop"));
    h.WriteContent("Scenes/Kitchen.xml", LocationScene("Kitchen"));
    h.WriteContent("Scenes/LoadScreen.xml", R"(<scene name="LoadScreen"><object name="Root"/></scene>)");
    h.WriteContent("Resources/Images/Map/gamemap.xml",
                   R"(<gamemap><location name="Workshop" file="Workshop.xml"/>
                      <location name="Kitchen" file="Kitchen.xml"/></gamemap>)");
    h.WriteContent("Resources/Levels/Workshop.xml",
                   R"(<scene name="Workshop" baseScore="10000" itemScore="100" baseTime="300"/>)");
    h.WriteContent("Resources/Levels/Kitchen.xml",
                   R"(<scene name="Kitchen" baseScore="10000" itemScore="100" baseTime="300"/>)");
    // The stand file is written even when there are no rewards, whereas the route file exists only
    // if the setup has a route.
    h.WriteContent("Resources/Images/Map/stand.xml", "<stand>" + setup.standRewards + "</stand>");
    if (!setup.route.empty())
        h.WriteContent("Resources/Images/Map/route.xml", "<route>" + setup.route + "</route>");
}

// The scene can be the main menu or either location. The pre-menu has to come first because the
// application object is created there.
void StandGame::Start(const std::string& scene) {
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    ASSERT_NE(game::AppController::Instance.Get(), nullptr);
    game::Debuger::EnableLog() = true;
    ASSERT_TRUE(h.LoadScene(scene)) << h.Problems();
    // Done between load and first step so that the rewards already have their pictures when they
    // first run.
    GivePictures();
    h.Step();
}

// Changes only the objects of the scene active now. After another scene is loaded its rewards are
// new objects and need this call again.
void StandGame::GivePictures() const {
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    for (const auto& root : scene.roots())
        for (auto* reward : root->GetComponentsInChildren<game::StandItemController>(true)) {
            reward->CompletedItemSprite = itemSprite;
            // One picture serves the four indicators and another the item, so a test can tell item
            // from indicator but not one kind of indicator from another.
            reward->CompletedFirstPassSprite = reward->CompletedSecondPassSprite = indicatorSprite;
            reward->CompletedStarsSprite = reward->CompletedClockSprite = indicatorSprite;
        }
}

// Needs the main menu as the active scene, because the panel exists only there.
void StandGame::OpenStand() {
    Object("DialogCanvas/MainStandPanel")->SetActive(true);
    h.Step(2);
}

void StandGame::CloseStand() {
    Object("DialogCanvas/MainStandPanel")->SetActive(false);
    h.Step();
}

// The part before the first slash names a root and the rest is searched below it:
// "DialogCanvas/MainStandPanel" finds root DialogCanvas, then its child. A path without a slash
// returns the root itself, and an unknown root gives null.
engine::GameObject* StandGame::Object(const std::string& path) {
    // Inactive objects too: the stand panel and the end screen start hidden.
    const auto slash = path.find('/');
    auto* root = engine::SceneManager::Get().GetActiveScene().FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

// The path must lead to an object carrying the component, for example one ending in
// "KitchenRow/Kitchen_Clock".
game::StandItemController& StandGame::Reward(const std::string& path) {
    return *Object(path)->GetComponent<game::StandItemController>();
}

game::StandRowManager& StandGame::Row(const std::string& path) {
    return *Object(path)->GetComponent<game::StandRowManager>();
}

std::string StandGame::ActiveScene() const {
    return engine::SceneManager::Get().GetActiveScene().name();
}

// Returns the whole record so far, one string for a test to search. If the file does not exist yet
// the result is empty, which reads the same as no events.
std::string StandGame::AnalyticsRecord() const {
    std::ifstream record(h.dataDir() / "analytics.jsonl");
    std::stringstream text;
    text << record.rdbuf();
    return text.str();
}

} // namespace progress_test
