// The end screen's star counter: three digit strips that jump to the cell of their digit,
// starting from the stars the last end screen showed and capped at 999.
#include "progress/stars_counter_manager.h"

#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace {

using game::StarsCounterManager;

// One run with one counter; a table makes one per case.
class CounterRun {
public:
    // Owns the engine in which the counter lives, so the pointer from Counter is good only while
    // this run exists.
    testing_support::EngineHarness h;

    // A counter whose strips are 130 high (a cell of 10): digit d sits at 10 (d + 1) + 5.
    StarsCounterManager* Counter(std::optional<int> startStars) {
        // Stored before the scene loads, as the counter reads it when it starts. Without a value
        // the key stays absent, which tests the start from zero.
        if (startStars) engine::PlayerPrefs::SetInt("startStarsCount", *startStars);
        h.WriteBuildList({"Counter"});
        h.WriteContent("Scenes/Counter.xml", R"(<scene name="Counter">
  <object name="Counter" active="false">
    <StarsCounterManager firstDigit="@Counter/H" secondDigit="@Counter/T" thirdDigit="@Counter/U"/>
    <object name="H"><RectTransform sizeDelta="20 130"/></object>
    <object name="T"><RectTransform sizeDelta="20 130"/></object>
    <object name="U"><RectTransform sizeDelta="20 130"/></object>
  </object>
</scene>)");
        // An expectation does not stop this helper, hence the separate null return below for a
        // scene that failed to load.
        EXPECT_TRUE(h.LoadScene("Counter")) << h.Problems();
        auto* root = engine::SceneManager::Get().GetActiveScene().FindRoot("Counter");
        if (!root) return nullptr;
        // The scene keeps the object inactive, so the counter starts here, when the strips and the
        // stored stars are both in place.
        root->SetActive(true);
        return root->GetComponent<StarsCounterManager>();
    }

    // Reads the digits back from the strips' positions, hundreds first, so 42 gives {0, 4, 2}.
    static std::array<int, 3> Shown(const StarsCounterManager& c) {
        return {StarsCounterManager::ShownDigit(*c.firstDigit),
                StarsCounterManager::ShownDigit(*c.secondDigit),
                StarsCounterManager::ShownDigit(*c.thirdDigit)};
    }
};

class StarsCounterTest : public ::testing::Test, public CounterRun {};

// A strip has 13 cells and a digit sits in the middle of its own. At height 260 a cell is 20, so
// digit 4 is at 20 * 5 + 10 = 110.
TEST_F(StarsCounterTest, AStripShowsADigitByItsCell) {
    EXPECT_FLOAT_EQ(StarsCounterManager::DigitPosition(130, 0), 15);
    EXPECT_FLOAT_EQ(StarsCounterManager::DigitPosition(130, 9), 105);
    EXPECT_FLOAT_EQ(StarsCounterManager::DigitPosition(260, 4), 110);
}

TEST_F(StarsCounterTest, ItStartsFromTheStarsTheLastEndScreenShowed) {
    struct Case {
        std::optional<int> start;
        std::array<int, 3> shown;
    };
    const Case cases[] = {
        {std::nullopt, {0, 0, 0}}, {7, {0, 0, 7}},   {42, {0, 4, 2}},
        {305, {3, 0, 5}},          {999, {9, 9, 9}}, {1234, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        // A run of its own for each start, as the counter takes its stars when it starts.
        CounterRun run;
        auto* counter = run.Counter(c.start);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(Shown(*counter), c.shown) << (c.start ? *c.start : -1);
    }
}

TEST_F(StarsCounterTest, EachStarCountsUpAndTheTotalBecomesTheNextStart) {
    auto* counter = Counter(8);
    // The level's new total, 8 + 2, which the two calls below have to reach.
    engine::PlayerPrefs::SetInt("starsCount", 10);
    counter->AddNewStars();
    EXPECT_EQ(Shown(*counter), (std::array<int, 3>{0, 0, 9}));
    counter->AddNewStars();
    // The step from 9 to 10 carries: the units strip returns to 0 while the tens strip moves on.
    EXPECT_EQ(Shown(*counter), (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(counter->starsCount, 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("startStarsCount"), 10);
}

// The cap concerns the strips alone: after 998 the count runs on through 999, 1000 and 1001 while
// 999 stays shown.
TEST_F(StarsCounterTest, PastNineHundredNinetyNineItStaysThere) {
    auto* counter = Counter(998);
    for (int star = 1; star <= 3; ++star) {
        counter->AddNewStars();
        EXPECT_EQ(Shown(*counter), (std::array<int, 3>{9, 9, 9})) << "star " << star;
        EXPECT_EQ(counter->starsCount, 998 + star);
    }
}

} // namespace
