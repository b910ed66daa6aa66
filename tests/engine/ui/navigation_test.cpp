// Gamepad navigation over a 2 x 2 grid of buttons, and the buttons' click paths.
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/events/event_system.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// The buttons sit at x 300 and 500, y 400 and 200, with Far in the top row at x 700. TL is named
// as the first selection, so the tests start from it after one frame.
const char* kGrid = R"(<scene name="Main">
  <object name="EventSystem"><EventSystem firstSelectedGameObject="@C/TL"/></object>
  <object name="C"><Canvas/>
    <object name="TL"><RectTransform anchoredPosition="-100 100"/><Image/><Button/></object>
    <object name="TR"><RectTransform anchoredPosition="100 100"/><Image/><Button/></object>
    <object name="BL"><RectTransform anchoredPosition="-100 -100"/><Image/><Button/></object>
    <object name="BR"><RectTransform anchoredPosition="100 -100"/><Image/><Button/></object>
    <object name="Far"><RectTransform anchoredPosition="300 100"/><Image/><Button/></object>
  </object>
</scene>)";

struct NavigationTest : ui_test::UiTest {
    void SetUp() override { Load(kGrid); }
    // Gives an empty string when nothing is selected, so a check then fails with a readable
    // mismatch.
    std::string Selected() {
        auto* s = EventSystem::current()->currentSelectedGameObject();
        return s ? s->name() : "";
    }
    // Holds an axis for one frame, then lets go for one.
    void Nudge(const char* axis, float value) {
        InputState::Current().axes[axis] = value;
        Frame();
        // The frame at zero ends the push. Without it the next nudge in the same direction would
        // count as a held axis and wait for the repeat delay.
        InputState::Current().axes[axis] = 0;
        Frame();
    }
};

TEST_F(NavigationTest, MovesToTheNearestSelectableInTheDirection) {
    // The first selection is in place once this frame has run.
    Frame();
    EXPECT_EQ(Selected(), "TL");
    const struct {
        const char* axis;
        float value;
        const char* want;
    } steps[] = {
        {"Horizontal", 1, "TR"},  {"Horizontal", 1, "Far"}, {"Horizontal", 1, "Far"}, // nothing further right
        {"Horizontal", -1, "TR"}, {"Vertical", -1, "BR"},   {"Horizontal", -1, "BL"}, {"Vertical", 1, "TL"},
    };
    // Each step starts where the one before ended, so the order of the rows matters. From Far, a
    // push left finds TR before the more distant TL.
    for (auto& s : steps) {
        Nudge(s.axis, s.value);
        EXPECT_EQ(Selected(), s.want) << s.axis << " " << s.value;
    }
}

TEST_F(NavigationTest, ExplicitLinksOverrideAndDisabledButtonsAreSkipped) {
    Frame();
    auto* tl = Obj("C/TL")->GetComponent<Button>();
    // A search to the right would find TR; the link wins over it. Only this one direction is
    // linked, so the way back from BR is still searched for.
    tl->selectOnRight = Obj("C/BR")->GetComponent<Button>();
    Nudge("Horizontal", 1);
    EXPECT_EQ(Selected(), "BR");
    Obj("C/BL")->GetComponent<Button>()->SetInteractable(false);
    // With BL out, TL is the one left that lies to the left of BR, although it is also higher up.
    Nudge("Horizontal", -1);
    EXPECT_EQ(Selected(), "TL") << "the disabled button on the way is passed over";
    Nudge("Horizontal", 1);
    EXPECT_EQ(Selected(), "BR");
    Obj("C/BL")->GetComponent<Button>()->SetInteractable(true);
    // The button itself is interactable again by now, so only the group can be what keeps it from
    // being selected.
    Obj("C/BL")->AddComponent<CanvasGroup>()->interactable = false;
    Nudge("Horizontal", -1);
    EXPECT_EQ(Selected(), "TL") << "a group that is not interactable disables it too";
}

TEST_F(NavigationTest, HeldAxisRepeatsAfterTheDelay) {
    Frame();
    InputState::Current().axes["Horizontal"] = 1;
    Frame();
    EXPECT_EQ(Selected(), "TR");
    h.StepSeconds(0.4); // within the repeat delay
    EXPECT_EQ(Selected(), "TR");
    h.StepSeconds(0.2);
    EXPECT_EQ(Selected(), "Far");
}

TEST_F(NavigationTest, SubmitClicksTheSelectedButton) {
    Frame();
    int clicks = 0;
    // The listener counts calls, so a second click from the same press would be noticed.
    Obj("C/TL")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    InputState::Current().buttonsDown.insert("Submit");
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(NavigationTest, ToggleAndSliderFollowClicksAndDrags) {
    // The fixture has already loaded the grid, so this test writes a scene of its own and switches
    // to it. The build list is written before it is read.
    h.WriteContent("Scenes/Widgets.xml", R"(<scene name="Widgets">
      <object name="EventSystem"><EventSystem/></object>
      <object name="C"><Canvas/>
        <object name="Box"><RectTransform anchoredPosition="0 200" sizeDelta="50 50"/><Image/><Toggle isOn="false"/></object>
        <object name="Bar"><RectTransform sizeDelta="200 20"/><Image/>
          <Slider minValue="0" maxValue="10" wholeNumbers="true" fillRect="@C/Bar/Fill"/>
          <object name="Fill"/>
        </object>
      </object>
    </scene>)");
    h.WriteBuildList({"Main", "Widgets"});
    ASSERT_TRUE(h.engine().scenes().LoadBuildList());
    ASSERT_TRUE(h.engine().scenes().LoadSceneNow("Widgets")) << h.Problems();
    auto* toggle = Obj("C/Box")->GetComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // Box is centred 200 above the middle of the canvas, at 400,500. Each tap flips the toggle and
    // notifies once.
    Tap({400, 500});
    Tap({400, 500});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    auto* slider = Obj("C/Bar")->GetComponent<Slider>();
    // The bar spans x 300 to 500, and pressing alone sets the value: 40 / 200 * 10 = 2.
    Press({340, 300}); // 40 of 200 pixels: 2
    EXPECT_FLOAT_EQ(slider->value, 2);
    MoveMouse({487, 300}); // 187 of 200: 9.35, whole numbers round to 9
    Release({487, 300});
    EXPECT_FLOAT_EQ(slider->value, 9);
    // The fill follows the rounded value, 9 / 10, and not the pointer, which is at 0.935 of the
    // bar.
    EXPECT_FLOAT_EQ(Rt("C/Bar/Fill")->anchorMax.x, 0.9f);
}

} // namespace
