// The scroll view: a 200 x 200 viewport over a 200 x 1000 column of content anchored
// at its top.
#include "engine/widgets/scroll_rect.h"

#include "engine/events/event_system.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

const char* kScene = R"(<scene name="Main">
  <object name="EventSystem"><EventSystem/></object>
  <object name="C"><Canvas/>
    <object name="View"><RectTransform sizeDelta="200 200"/><Image/>
      <ScrollRect content="@C/View/Content" horizontal="false" movementType="Clamped" inertia="false"
                  scrollSensitivity="10"/>
      <object name="Content">
        <RectTransform anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" sizeDelta="0 1000"/>
      </object>
    </object>
  </object>
</scene>)";

struct ScrollTest : ui_test::UiTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        Load(kScene);
        scroll = Obj("C/View")->GetComponent<ScrollRect>();
        content = Rt("C/View/Content");
    }
};

TEST_F(ScrollTest, NormalisedPositionMapsTheHiddenLength) {
    // Top of the content at the top of the view: the vertical position is 1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    const struct { float normalized, wantY; } cases[] = {{0, 800}, {0.5f, 400}, {1, 0}, {0.25f, 600}};
    for (auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition.y, c.wantY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    // Horizontal is off: the content keeps its x, and as wide as the view it reads 0.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, ValueChangedReportsTheNewPosition) {
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
}

TEST_F(ScrollTest, ClampedDragStopsAtTheEdges) {
    MoveMouse({400, 300});
    InputState::Current().mouseDown[0] = InputState::Current().mouseHeld[0] = true;
    Frame();
    MoveMouse({400, 330}); // beyond the threshold: dragging up by 30
    MoveMouse({400, 350});
    // The drag starts where the threshold was crossed: the first 30 pixels only start it.
    EXPECT_NEAR(content->anchoredPosition.y, 20, 1e-3f);
    MoveMouse({400, 200}); // pulled down past the top: clamped at 0
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
    MoveMouse({400, 2000});
    EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3f);
    Release({400, 2000});
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterARelease) {
    scroll->movementType = MovementType::Elastic;
    MoveMouse({400, 300});
    Press({400, 300});
    MoveMouse({400, 250});
    MoveMouse({400, 200}); // pulled 50 past the top edge
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -50) << "the rubber band gives less than the pointer moved";
    Release({400, 200});
    h.StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollTest, InertiaKeepsTheContentMovingAndSlowsDown) {
    scroll->inertia = true;
    scroll->movementType = MovementType::Unrestricted;
    MoveMouse({400, 300});
    Press({400, 300});
    for (int y = 320; y <= 400; y += 20)
        MoveMouse({400, static_cast<float>(y)});
    Release({400, 400});
    float atRelease = content->anchoredPosition.y;
    float speed = scroll->velocity.y;
    EXPECT_GT(speed, 0);
    Frame();
    EXPECT_GT(content->anchoredPosition.y, atRelease);
    EXPECT_LT(scroll->velocity.y, speed);
}

TEST_F(ScrollTest, WheelScrollsBySensitivityAndIsClamped) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    MoveMouse({400, 300});
    InputState::Current().mouseScrollDelta = {0, -2}; // wheel down: show what is below
    Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 420, 1e-3f);
    scroll->SetVerticalNormalizedPosition(1);
    InputState::Current().mouseScrollDelta = {0, 3}; // up past the top
    Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

} // namespace
