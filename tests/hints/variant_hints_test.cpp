// The plain hint in the pairs game (the partner of the half already tapped, never that half)
// and in the differences game (one difference, ringed in both pictures).
#include "play/variants_fixture.h"

#include "hints/game_buttons_panel.h"

#include <set>

namespace hints_test {
namespace {

using game::GameButtonsPanel;

// Checks which object the plain hint rings in the pairs game and in the differences game. The
// fixture adds a GUIControls root with the hint panel to the level, and PlayPairs or
// PlayDifferences then builds the scene. After one frame the panel knows its hintsType. The tests
// press OnHitButton, read the choice from hintObj, count the rings with Lassos and wait out
// lassoSeconds before the next hint.
class VariantHintsTest : public play_test::VariantsFixture {
public:
    // The template and the extra root are set here so that they are in place before a test's Play
    // call builds the scene.
    VariantHintsTest() {
        h.WriteContent("Templates/Lasso.xml",
                       R"(<object name="Lasso"><RectTransform sizeDelta="50 50"/></object>)");
        extraRoots = R"(<object name="GUIControls"><Canvas sortingOrder="8"/>
    <object name="GuiPanel"><GameButtonsPanel lassoTemplate="Templates/Lasso"/></object>
  </object>
)";
    }
    static GameButtonsPanel& Panel() { return *GameButtonsPanel::Instance.Get(); }
    // Lassos beside the objects under `parent` (a lasso is put beside a findable object).
    static int Lassos(const std::string& parent) {
        int n = 0;
        // Counts direct children only, and of these only rings that are switched on, so a ring
        // that was hidden after its time does not count.
        for (const auto& child : engine::GameObject::Find(parent)->children())
            n += child->name() == "HintLasso" && child->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(VariantHintsTest, APairsHintRingsThePartnerOfTheTappedHalfNeverTheHalfItself) {
    auto& logic = PlayPairs({{"anchor", 1}, {"bell", 2}, {"anchor", 1}, {"bell", 2}}, 2);
    h.Step();
    ASSERT_EQ(Panel().hintsType, GameButtonsPanel::HintsType::findpair) << h.Problems();
    auto bells = Halves("bell");
    // The second half is tapped, so the partner to ring is the first one, bells[0].
    bells[1]->Pick();
    ASSERT_EQ(logic.newItem.Get(), bells[1]->gameObject());
    // Repeated so that a choice that varied between the two halves would hardly pass by luck.
    for (int i = 0; i < 5; ++i) {
        Panel().OnHitButton();
        ASSERT_TRUE(Panel().hintObj);
        EXPECT_EQ(Panel().hintObj.Get(), bells[0]->gameObject()) << "the partner, never the tapped half";
        h.StepSeconds(GameButtonsPanel::lassoSeconds + 0.1);
    }
}

TEST_F(VariantHintsTest, APairsHintWithNothingTappedRingsTheFirstObjectLeft) {
    auto& logic = PlayPairs({{"anchor", 1}, {"bell", 2}, {"anchor", 1}, {"bell", 2}}, 2);
    h.Step();
    Panel().OnHitButton();
    ASSERT_TRUE(Panel().hintObj);
    EXPECT_EQ(Panel().hintObj.Get(), logic.activeItems.front().Get());
    EXPECT_EQ(Lassos("LevelCanvas/BackgroundArt"), 1);
}

TEST_F(VariantHintsTest, ADifferencesHintRingsEitherDifferenceLeftInBothPictures) {
    auto& logic = PlayDifferences({"clock", "vase", "book"}, 3);
    h.Step();
    ASSERT_EQ(Panel().hintsType, GameButtonsPanel::HintsType::difference) << h.Problems();
    // Picking the left twin settles the whole difference, so the right book must not be hinted
    // either.
    Twin("Left", "book")->GetComponent<game::PickItem>()->Pick();
    std::set<std::string> hinted;
    // The choice may fall on either of the two left, and both have to turn up. If each is equally
    // likely, twelve rounds miss one of them with a chance of 2 / 4096, about 1 in 2000.
    for (int i = 0; i < 12; ++i) {
        Panel().OnHitButton();
        ASSERT_TRUE(Panel().hintObj);
        hinted.insert(Panel().hintObj->name());
        EXPECT_EQ(Panel().hintObj->parent()->name(), "RightPicture");
        EXPECT_EQ(Lassos("LevelCanvas/LeftPicture"), 1) << "its twin is ringed too";
        EXPECT_EQ(Lassos("LevelCanvas/RightPicture"), 1);
        h.StepSeconds(GameButtonsPanel::lassoSeconds + 0.1);
    }
    EXPECT_EQ(hinted, (std::set<std::string>{"clock", "vase"}))
        << "either difference left, never a found one";
    // These are picked in the right picture, the book in the left: either side counts.
    for (const auto& name : {"clock", "vase"})
        Twin("Right", name)->GetComponent<game::PickItem>()->Pick();
    ASSERT_EQ(logic.selectedItemsCount, 0);
    Panel().OnHitButton();
    EXPECT_EQ(Lassos("LevelCanvas/LeftPicture") + Lassos("LevelCanvas/RightPicture"), 0)
        << "none left: no ring";
}

} // namespace
} // namespace hints_test
