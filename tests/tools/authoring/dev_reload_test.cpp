// Hot reload in a development session: an edit of the running location's files reloads it in
// place within a second, the new content acts, the stored progress stays, errors show on screen.
#include "dev_fixture.h"

#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "play/game_logic_find.h"
#include "tools/dev_error_panel.h"
#include "tools/dev_reloader.h"

namespace tools_test {
namespace {

using game::GameLogicFind;

// True when an active item of the running logic has this name. The instance is looked up on each
// call, so no pointer from before a reload is used; without an instance the answer is false, and
// empty entries are skipped.
bool Listed(const char* name) {
    const GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (!logic) return false;
    for (const auto& item : logic->activeItems)
        if (item && item->name() == name) return true;
    return false;
}

// Relative to the content folder, as Edit() takes it; the reloader's log message names the file
// the same way.
constexpr const char* rules = "Resources/Images/Workshop/gameplay.xml";
constexpr const char* drawer = "LevelCanvas/LevelPanel/BackgroundArt/drawer";

// The drawer's rule as shipped shows the skeleton key; edited, it shows the music box.
struct DrawerCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // False makes the control case: same steps, untouched file, no reload expected.
    bool edit;
    const char* shown;
    const char* notShown;
};

// Adds the parameter through WithParamInterface, because DevFixture already derives from
// ::testing::Test and TestWithParam would bring in a second one.
class DevReloadTest : public DevFixture, public ::testing::WithParamInterface<DrawerCase> {};

TEST_P(DevReloadTest, AnEditedRuleActsWithoutARestart) {
    const DrawerCase& c = GetParam();
    engine::GameObject* tools = StartWorkshop();
    auto* reloader = tools->GetComponent<game::DevReloader>();
    ASSERT_NE(reloader, nullptr);
    engine::PlayerPrefs::SetInt("Stars_L7", 3); // progress of another location
    if (c.edit) {
        // Both edits are written before another frame runs, so one reload has to cover them and
        // reloads() is expected to be 1, not 2. The searched text must match the file to the
        // letter, or Edit() fails.
        Edit(rules, "<action type=\"show\" actor=\"skeleton_key\" delay=\"0.3\" duration=\"0.4\"/>",
             "<action type=\"show\" actor=\"music_box\" delay=\"0.3\" duration=\"0.4\"/>");
        Edit(rules, "<action type=\"activate\" actor=\"skeleton_key\" delay=\"0.8\"/>",
             "<action type=\"activate\" actor=\"music_box\" delay=\"0.8\"/>");
    }
    h->StepSeconds(1);
    EXPECT_EQ(reloader->reloads(), c.edit ? 1 : 0) << h->Problems();
    if (c.edit) {
        EXPECT_TRUE(
            h->log().Contains("DEV: Resources/Images/Workshop/gameplay.xml changed; reloading Workshop"));
    }
    ASSERT_NE(GameLogicFind::Instance.Get(), nullptr);
    Tap(drawer);
    // The rule's show action spans 0.3 to 0.7 and its activate action waits 0.8, so one and a half
    // seconds leave room for both.
    h->StepSeconds(1.5);
    EXPECT_TRUE(Listed(c.shown)) << c.shown << " should have joined the search";
    EXPECT_FALSE(Listed(c.notShown)) << c.notShown << " should still be hidden";
    // The default of -1 tells a lost entry from a changed one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Stars_L7", -1), 3) << "the reload touched stored progress";
    // The tools came through the reload.
    EXPECT_EQ(engine::GameObject::Find(game::DevTools::objectName), tools);
}

INSTANTIATE_TEST_SUITE_P(Drawer, DevReloadTest,
                         ::testing::Values(DrawerCase{"AsShipped", false, "skeleton_key", "music_box"},
                                           DrawerCase{"Edited", true, "music_box", "skeleton_key"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DevFixture, AContentErrorShowsOnScreenWithItsFileAndLine) {
    engine::GameObject* tools = StartWorkshop();
    auto* panel = tools->GetComponent<game::DevErrorPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->text);
    EXPECT_FALSE(panel->text->gameObject()->activeSelf()) << "an empty panel shows nothing";
    // Adds an element whose type value is invalid. The inserted text starts with its own line
    // break, so the later edit can take out exactly this piece and restore the file.
    Edit("Scenes/Workshop.xml", "<GamePlayManager/>",
         "<GamePlayManager/>\n    <PickItem itemName=\"x\" type=\"sometimes\"/>");
    h->StepSeconds(1);
    ASSERT_FALSE(panel->lines().empty()) << h->Problems();
    // A copy, since the panel's text changes with the next reload.
    const std::string shown = panel->text->text;
    EXPECT_NE(shown.find("Scenes/Workshop.xml:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("sometimes"), std::string::npos) << shown;
    EXPECT_TRUE(panel->text->gameObject()->activeSelf());
    // Fixed again, the next reload clears it.
    Edit("Scenes/Workshop.xml", "\n    <PickItem itemName=\"x\" type=\"sometimes\"/>", "");
    h->StepSeconds(1);
    // Empty lines show that a reload replaces the earlier errors instead of adding to them.
    EXPECT_TRUE(panel->lines().empty()) << panel->text->text;
}

TEST_F(DevFixture, AnotherScenesFileReloadsNothing) {
    engine::GameObject* tools = StartWorkshop();
    auto* reloader = tools->GetComponent<game::DevReloader>();
    using game::DevReloader;
    // The decision depends on the path: the running scene, a template and the location's rules
    // count; another scene, a picture and the build list do not.
    EXPECT_TRUE(DevReloader::ReloadsRunningScene(content.path() / "Scenes/Workshop.xml"));
    EXPECT_TRUE(DevReloader::ReloadsRunningScene(content.path() / "Templates/Hud/GuiPanel.xml"));
    EXPECT_TRUE(DevReloader::ReloadsRunningScene(content.path() / rules));
    EXPECT_FALSE(DevReloader::ReloadsRunningScene(content.path() / "Scenes/Kitchen.xml"));
    EXPECT_FALSE(DevReloader::ReloadsRunningScene(content.path() / "Resources/Images/Workshop/bell.png"));
    EXPECT_FALSE(DevReloader::ReloadsRunningScene(content.path() / "build.xml"));
    // Replacing "<" by itself keeps the content and only moves the modification time, so a reload
    // could come from nothing but the file's date.
    Edit("Resources/Images/Workshop/layout.xml", "<", "<");
    h->StepSeconds(1);
    EXPECT_EQ(reloader->reloads(), 0) << "a file the scene never read reloads nothing";
}

} // namespace
} // namespace tools_test
