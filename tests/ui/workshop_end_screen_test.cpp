// The Workshop played through the harness to its last find on a phone-sized screen: three
// seconds later the end screen opens with the score and stars of points scoring, stores the
// finish and opens the help tour over the card.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "harness/engine_harness.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "progress/end_screen_controller.h"
#include "ui/popup_info_bubble_manager.h"

#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class WorkshopEndScreenTest : public ::testing::Test {
public:
    testing_support::EngineHarness h{testing_support::DemoContent()};
    ~WorkshopEndScreenTest() override { engine::ScreenSize::Set(800, 600, 96); }

    // Warnings and errors about the end screen's content or code.
    std::string OwnProblems() {
        std::string out;
        for (const auto& line : h.log().Lines()) {
            if (line.level == engine::LogLevel::Info) continue;
            for (const char* topic : {"EndScreen", "Templates/Hud", "Images/Hud", "Bubble", "EndGame",
                                      "InfoPanel", "StarsCounter", "Localization"})
                if (line.text.find(topic) != std::string::npos) out += line.text + "\n";
        }
        return out;
    }

    // Taps every object the task panel asks for (through its button, as a tap does) until none is
    // left; false when the search does not end.
    bool FindEverything(game::GameLogicFind& logic) {
        for (int round = 0; round < 60 && !logic.isNullItems; ++round) {
            for (const auto& item : std::vector<engine::Ref<GameObject>>(logic.activeItems))
                if (item)
                    if (auto* pick = item->GetComponent<game::PickItem>(); pick && !pick->isPick)
                        pick->Pick();
            h.StepSeconds(2);
        }
        return logic.isNullItems;
    }
};

TEST_F(WorkshopEndScreenTest, TheLastFindOpensTheEndScreenWithTheScoreAndStarsItEarned) {
    engine::ScreenSize::Set(2340, 1080, 400);
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    game::Debuger::EnableLog() = true;
    h.Step(3);
    auto* logic = game::GameLogicFind::Instance.Get();
    ASSERT_NE(logic, nullptr);
    auto* app = game::AppController::Instance.Get();
    ASSERT_EQ(app->CurrentStep(), "arrival");
    auto* endScreen = GameObject::Find("EndScreenCanvas")->FindChild("EndScreen");
    ASSERT_NE(endScreen, nullptr);

    ASSERT_TRUE(FindEverything(*logic));
    EXPECT_FALSE(endScreen->activeSelf());
    h.StepSeconds(3.1);
    ASSERT_TRUE(endScreen->activeSelf()) << "three seconds after the last find";
    EXPECT_TRUE(h.log().Contains("event: didSceneCompleted, actor: ")) << "the scene's rules hear of it";

    // Points scoring with the Workshop's numbers: base score 12000, base time 300.
    const float points = static_cast<float>(app->ScoreValue());
    const float timeSpend = logic->timeSpend;
    ASSERT_GT(points, 0);
    ASSERT_GT(timeSpend, 0);
    const float sceneScore = 300.0f * 10000.0f / (timeSpend + 300.0f) + points;
    const double m = game::GameSettings::scoreStarsMultiplier;
    const int stars = sceneScore > 12000 * 2.75 * m ? 3 : sceneScore > 12000 * 1.4 * m ? 2 : 1;
    auto* screen = endScreen->GetComponent<game::EndScreenController>();
    EXPECT_EQ(screen->score, static_cast<int>(std::trunc(sceneScore)));
    EXPECT_EQ(
        GameObject::Find("EndScreenCanvas/EndScreen/Panel/ScoreText")->GetComponent<engine::Text>()->text,
        std::to_string(screen->score));
    EXPECT_EQ(PlayerPrefs::GetInt("Stars_L2", -1), stars);
    EXPECT_EQ(PlayerPrefs::GetInt("starsCount", -1), stars);
    EXPECT_EQ(PlayerPrefs::GetInt("FindGameWorkshop", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PassedLevelsCount", -1), 1) << "the route's first step is passed";
    EXPECT_EQ(PlayerPrefs::GetInt("MaxPlayedLevel", -1), 3) << "the Kitchen opens";
    EXPECT_EQ(app->CurrentStep(), "kettle");
    EXPECT_FALSE(PlayerPrefs::GetString("PlayedItems_2").empty()) << "the next play asks for other objects";
    EXPECT_EQ(PlayerPrefs::GetInt("PreviewHint", -1), 5)
        << "three to start with and two for the first finish";

    // The stars show one by one, each counted on the counter; the tour's first bubble points at the score.
    h.StepSeconds(3.5);
    EXPECT_EQ(
        GameObject::Find("EndScreenCanvas/EndScreen/Panel/Stars")->GetComponent<engine::Image>()->sprite,
        stars == 1   ? screen->oneStar
        : stars == 2 ? screen->twoStar
                     : screen->theerStar);
    EXPECT_EQ(PlayerPrefs::GetInt("startStarsCount", -1), stars);
    auto* bubble = GameObject::Find("EndScreenCanvas/ScoreInfo");
    ASSERT_NE(bubble, nullptr) << "the first bubble sits on the end screen's canvas";
    auto* layout = bubble->GetComponent<game::PopupInfoBubbleManager>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->thisText->text, "Your score: the faster you find everything, the higher it climbs.");
    EXPECT_TRUE(GameObject::Find("EndScreenCanvas/EndScreen/InfoPanel") != nullptr);
    EXPECT_EQ(OwnProblems(), "");
}

} // namespace
