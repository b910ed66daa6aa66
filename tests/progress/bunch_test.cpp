// The bunch: one button for several locations, and the panel it opens.
#include "progress/map_fixture.h"

#include "engine/graphics/image.h"

namespace progress_test {
namespace {

using engine::Rect;
using engine::Vector2;

struct PanelCase {
    Rect box;
    float aspect;
    Vector2 size;
};

class BunchPanelSize : public ::testing::TestWithParam<PanelCase> {};

TEST_P(BunchPanelSize, KeepsTheBunchButtonsShape) {
    // The panel covers the whole box and only one side grows to reach the aspect, which is width
    // over height. A 400 by 200 box at aspect 3 keeps its height and widens to 600; a 300 by 100
    // box at 0.5 keeps its width and grows to 600 high. Where the box lies makes no difference.
    const PanelCase& c = GetParam();
    EXPECT_EQ(game::BunchButtonManager::PanelSize(c.box, c.aspect), c.size);
}

INSTANTIATE_TEST_SUITE_P(Map, BunchPanelSize,
                         ::testing::Values(PanelCase{{0, 0, 400, 200}, 1.0f, {400, 400}},
                                           PanelCase{{0, 0, 200, 400}, 1.0f, {400, 400}},
                                           PanelCase{{10, 10, 400, 200}, 3.0f, {600, 200}},
                                           PanelCase{{0, 0, 300, 100}, 0.5f, {300, 600}}));

TEST(BunchBox, SurroundsTheButtonsWithAMargin) {
    // The buttons together span 0 to 140 across and 0 to 60 the other way. The margin of 10 is
    // added on both sides, giving 160 by 80 from -10, -10.
    EXPECT_EQ(game::BunchButtonManager::BoxAround({{0, 0, 40, 40}, {100, 20, 40, 40}}, 10),
              (Rect{-10, -10, 160, 80}));
}

TEST_F(MapFixture, OpeningTheBunchShowsItsButtonsOnThePanel) {
    Start();
    auto* house = engine::GameObject::Find("MapPanel/Map/House");
    // The picture is set before the bunch opens, so that the panel has something to take over.
    house->GetComponent<engine::Image>()->sprite = starSprites[0];
    auto* bunch = house->GetComponent<game::BunchButtonManager>();
    ASSERT_EQ(bunch->itemsButtonsList.size(), 2u);
    auto& zoom = Zoom();
    // Both rectangles are measured before OpenBunch, so the expected size does not depend on
    // anything that opening changes.
    const Rect first = zoom.MapRect(*ButtonObject(1)->rectTransform());
    const Rect second = zoom.MapRect(*ButtonObject(2)->rectTransform());
    bunch->OpenBunch();
    auto* panelObject = MapObject()->FindChild("BunchPanel");
    ASSERT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(ButtonObject(1)->activeSelf());
    EXPECT_TRUE(ButtonObject(2)->activeSelf());
    auto* back = panelObject->FindChild("Back");
    EXPECT_EQ(back->GetComponent<engine::Image>()->sprite, starSprites[0]) << "the bunch's own picture";
    // Two buttons side by side, widened by a quarter of a button: a square panel as wide.
    const float margin = first.width / 4;
    const float width = second.xMax() - first.xMin() + 2 * margin;
    EXPECT_NEAR(back->rectTransform()->size().x, width, 1e-3f);
    EXPECT_NEAR(back->rectTransform()->size().y, width, 1e-3f);
    // The margin is the same on both sides, so the panel's middle is the middle between the
    // buttons' outer edges.
    EXPECT_NEAR(back->rectTransform()->anchoredPosition.x, (first.xMin() + second.xMax()) / 2, 1e-3f);
    // The map is centred on the bunch, as far as its edges allow.
    const Vector2 at = zoom.MapPoint(*house->rectTransform());
    // Moving the map by minus the bunch's point, times the scale, brings that point to the centre:
    // at scale 2 a bunch at 100 needs a shift of -200.
    EXPECT_NEAR(MapObject()->rectTransform()->anchoredPosition.x, -at.x * zoom.currentScale, 1e-3f);
}

TEST_F(MapFixture, TheBunchsButtonsFadeInOverSixtySteps) {
    Start();
    auto* bunch = engine::GameObject::Find("MapPanel/Map/House")->GetComponent<game::BunchButtonManager>();
    auto* picture = ButtonObject(1)->GetComponent<engine::Image>();
    // One picture is given a sprite and the lock's is left without, to show both branches of the
    // fade.
    picture->sprite = starSprites[1];
    auto* noSprite = Part(1, "Lock")->GetComponent<engine::Image>();
    bunch->OpenBunch();
    EXPECT_FLOAT_EQ(picture->color.a, 0);
    EXPECT_FLOAT_EQ(noSprite->color.a, 1) << "only pictures with a sprite fade";
    // Ten steps land partway through the fade; the further 1.1 seconds carry it past its end.
    h.Step(10);
    EXPECT_GT(picture->color.a, 0);
    EXPECT_LT(picture->color.a, 1);
    h.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(picture->color.a, 1);
}

TEST_F(MapFixture, AHiddenLocationStaysOffTheBunchAndClosingHidesTheRest) {
    Write({.buttonFields = {{2, "levelIsHidden=\"true\""}}});
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    ReloadMenu();
    auto* bunch = engine::GameObject::Find("MapPanel/Map/House")->GetComponent<game::BunchButtonManager>();
    bunch->OpenBunch();
    auto* panelObject = MapObject()->FindChild("BunchPanel");
    auto* panel = panelObject->GetComponent<game::BunchPanelManager>();
    // Only the shown location's button is on the panel, although the bunch names two.
    ASSERT_EQ(panel->items.size(), 1u);
    EXPECT_FALSE(ButtonObject(2)->activeSelf());
    // Closing hides the buttons, empties the panel's list and hides the panel itself.
    panel->CloseBunch();
    EXPECT_FALSE(ButtonObject(1)->activeSelf());
    EXPECT_TRUE(panel->items.empty());
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(MapFixture, ThePointerShowsWhenTheRoutesLocationIsInTheBunch) {
    // The first step's location belongs to the house's bunch and the second's does not. The menu
    // is loaded again after each jump so that the pointer is worked out for the new step.
    const char* route =
        R"(<routePoint step="start" location="Workshop"/><routePoint step="boxes" location="Attic"/>)";
    Start({.route = route});
    App().JumpToStep("start");
    ReloadMenu();
    EXPECT_TRUE(engine::GameObject::Find("MapPanel/Map/House")->FindChild("Pointer")->activeSelf());
    App().JumpToStep("boxes");
    ReloadMenu();
    EXPECT_FALSE(engine::GameObject::Find("MapPanel/Map/House")->FindChild("Pointer")->activeSelf());
}

TEST_F(MapFixture, ABunchNamingAMissingButtonSaysSo) {
    Write({});
    // This small scene replaces the usual Kitchen and lists one button that exists and one that
    // does not. The unknown name is left out of itemsButtonsList with a warning, so the list has
    // one entry and no empty place.
    h.WriteContent("Scenes/Kitchen.xml", R"(<scene name="Kitchen"><object name="Canvas"><Canvas/>
  <object name="House"><BunchButtonManager itemsList="Level1Button, Nowhere"/></object>
  <object name="Level1Button"/></object></scene>)");
    ASSERT_TRUE(h.LoadScene("PreMenu"));
    h.Step();
    ASSERT_TRUE(h.LoadScene("Kitchen"));
    auto* bunch = engine::GameObject::Find("House")->GetComponent<game::BunchButtonManager>();
    EXPECT_EQ(bunch->itemsButtonsList.size(), 1u);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "names \"Nowhere\", which is not on the map"));
}

} // namespace
} // namespace progress_test
