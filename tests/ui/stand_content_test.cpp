// The demo's stand as the content lays it out: the rows written from the stand file match it
// (a reward per entry, the in-time reward's limit, one row per location), the main menu's panel
// locks what a fresh player has not reached, and the Workshop's end screen keeps only its own
// row, first, where the help tour points at its rewards.
#include "app/stand_file.h"
#include "harness/engine_harness.h"
#include "progress/info_panel_manager.h"
#include "progress/stand_item_controller.h"
#include "progress/stand_row_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/graphics/screen_size.h"
#include "engine/widgets/button.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using engine::GameObject;

// gtest builds a new fixture object for each test, so each one gets its own engine harness, and
// OwnProblems reads only that run's log.
class StandContentTest : public ::testing::Test {
public:
    testing_support::EngineHarness h{testing_support::DemoContent()};
    // The screen size is set through a static call and so belongs to no single test. It goes back
    // to 800, 600, 96 here, while the harness still exists, because members are destroyed after
    // this body.
    ~StandContentTest() override { engine::ScreenSize::Set(800, 600, 96); }

    // Goes through the pre-menu first, with one frame after each load, so the Workshop starts as
    // it would after the splash. It returns void because gtest's ASSERT macros need that.
    void StartWorkshop() {
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
        h.Step();
    }
    // Warnings and errors about the stand's content.
    std::string OwnProblems() {
        std::string out;
        for (const auto& line : h.log().Lines()) {
            if (line.level == engine::LogLevel::Info) continue;
            // A line is added once for each topic it contains, so one naming both "Templates/Hud"
            // and "EndScreen" appears twice. The callers only compare the result with an empty
            // string, so repeats don't matter.
            for (const char* topic : {"Stand", "Reward", "EndScreen", "Templates/Hud"})
                if (line.text.find(topic) != std::string::npos) out += line.text + "\n";
        }
        return out;
    }
    // Every row under `parent` agrees with the stand file.
    static void ExpectRowsMatchTheStandFile(GameObject* parent) {
        // Loads its own copy of the stand file, so the rows are measured against the file and not
        // against anything the scene has already read.
        game::StandFile stand;
        ASSERT_TRUE(stand.Load());
        std::set<std::string> locations, names;
        // The first test calls this while its panel is still inactive, so the search has to take
        // in inactive children too.
        for (auto* row : parent->GetComponentsInChildren<game::StandRowManager>(true)) {
            SCOPED_TRACE(row->levelName);
            locations.insert(row->levelName);
            auto rewards = row->gameObject()->GetComponentsInChildren<game::StandItemController>(true);
            EXPECT_EQ(static_cast<int>(rewards.size()), stand.CountFor(row->levelName));
            for (auto* reward : rewards) {
                // The set is shared by all rows under the parent, so a name used twice fails even
                // when the two rewards belong to different locations: insert returns false in
                // second for a name already held.
                EXPECT_TRUE(names.insert(reward->gameObject()->name()).second)
                    << reward->gameObject()->name() << ": the sparkle is remembered by this name";
                // Only in-time rewards carry a limit to compare; the other kinds are skipped.
                if (reward->currentType == game::StandItemController::KindInTime) {
                    EXPECT_EQ(reward->time, stand.TimeoutFor(row->levelName));
                }
            }
        }
        std::set<std::string> inFile;
        for (auto reward : stand.Rewards())
            inFile.insert(reward.attribute("location").value());
        // Comparing sets works both ways: a location without a row fails, and so does a row for a
        // location the file lacks. A location with three rewards still counts once, and order
        // plays no part.
        EXPECT_EQ(locations, inFile);
    }
};

TEST_F(StandContentTest, TheStandPanelHasARowPerLocationAndLocksWhatAFreshPlayerHasNotReached) {
    StartWorkshop();
    GameObject* panel =
        engine::InstantiateTemplate("Templates/Map/StandPanel", GameObject::Find("GUIPanelCanvas"));
    ASSERT_NE(panel, nullptr) << h.Problems();
    EXPECT_EQ(panel->name(), "MainStandPanel");
    EXPECT_FALSE(panel->activeSelf()) << "the menu opens it";
    ExpectRowsMatchTheStandFile(panel);
    ASSERT_NE(panel->FindChild("Panel/CloseButton"), nullptr) << "the back action presses it";

    // The layout above is checked on the closed panel; the locks are read only once it has been
    // open for two frames.
    panel->SetActive(true);
    h.Step(2);
    const std::string content = "Panel/Scroll/Content/";
    // Builds the path from the location, so "Kitchen" gives
    // "Panel/Scroll/Content/KitchenRow/Picture", and tells whether that picture can be pressed.
    auto plaque = [&](const char* location) {
        return panel->FindChild(content + location + "Row/Picture")
            ->GetComponent<engine::Button>()
            ->interactable;
    };
    EXPECT_TRUE(plaque("Workshop")) << "the route starts there";
    EXPECT_FALSE(plaque("Kitchen"));
    EXPECT_FALSE(plaque("ClockTower"));
    // The lock on a reward has to agree with its row's plaque: shown for the Kitchen, hidden for
    // the Workshop.
    EXPECT_TRUE(panel->FindChild(content + "KitchenRow/KitchenFirstPassReward/Lock")->activeSelf());
    EXPECT_FALSE(panel->FindChild(content + "WorkshopRow/WorkshopFirstPassReward/Lock")->activeSelf());
    EXPECT_EQ(OwnProblems(), "");
}

TEST_F(StandContentTest, TheWorkshopsEndScreenKeepsOnlyItsOwnRowWhereTheHelpTourLooks) {
    StartWorkshop();
    GameObject* content =
        GameObject::Find("EndScreenCanvas")
            ->FindChild(std::string("EndScreen/Panel/") + game::InfoPanelManager::standRowPath);
    ASSERT_NE(content, nullptr);
    ExpectRowsMatchTheStandFile(content);

    // The rows are compared with the file before this, as opening the screen leaves a single row
    // active.
    GameObject::Find("EndScreenCanvas")->FindChild("EndScreen")->SetActive(true);
    h.Step(2);
    // Rows that are not kept stay in the content as inactive children, so the active ones are
    // counted instead of relying on childCount.
    int shown = 0;
    for (int i = 0; i < content->childCount(); ++i)
        shown += content->GetChild(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // Since hidden rows keep their places among the children, the active row must also come first
    // for index 0 to reach it.
    GameObject* first = content->GetChild(0);
    EXPECT_EQ(first->name(), "WorkshopRow");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetChild(0)->name(), "WorkshopFirstPassReward");
    EXPECT_EQ(first->GetChild(1)->name(), "WorkshopSecondPassReward");
    EXPECT_EQ(OwnProblems(), "");
}

} // namespace
