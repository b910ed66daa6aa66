// The one-time zoom notice: its pages' timing, the close button that works only after a
// while, taps held back while it shows, and a second visit that hides it at once.
#include "objects/zoom_info_manager.h"

#include "harness/engine_harness.h"

#include "app/scene_game_logic.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using game::ZoomInfoManager;

// The scene's logic as far as the notice needs it: whether taps are held back.
class TapGate : public game::SceneGameLogic {
public:
    // The last value the notice passed to IgnoreClicking; the tests read it to see whether taps
    // are held back.
    bool ignoring = false;
    void SetCancelStandardLogic(bool) override {}
    void PauseGame(bool) override {}
    void IgnoreClicking(bool value) override { ignoring = value; }
    void SetPrescriptEnd() override {}
};

// Keeps the notice's panel in a reference from the moment it loads, so its parts and state can
// still be read after it hides itself. The gate stands in as the scene's logic and records whether
// taps are held back.
class ZoomInfoTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    TapGate gate;

    // Writes and loads the scene, then runs one frame. With scrollPage false the notice has the
    // zoom page alone; with true the scroll page follows it.
    void Load(bool scrollPage) {
        h.WriteBuildList({"Street"});
        // The key is the text the scroll page asks for; its translation differs from it, so the
        // test can tell that the lookup took place.
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en" name="English">
  <text key="This is a 360 panorama, you can scroll it">Drag the street</text>
</language>)");
        h.WriteContent("Scenes/Street.xml", std::string(R"(<scene name="Street">
  <object name="Canvas"><Canvas/>
    <object name="ZoomInfoPanel">
      <Image/>
      <ZoomInfoManager showScrollPage=")") + (scrollPage ? "true" : "false") +
                                                R"(" zoomImage="@Canvas/ZoomInfoPanel/Zoom:Image"
        scrollImage="@Canvas/ZoomInfoPanel/Scroll:Image" zoomText="@Canvas/ZoomInfoPanel/Text:Text"
        nextButton="@Canvas/ZoomInfoPanel/Next:Button" closeButton="@Canvas/ZoomInfoPanel/Close:Button"/>
      <object name="Zoom"><Image/></object>
      <object name="Scroll" active="false"><Image/></object>
      <object name="Text"><Text text="Pinch to zoom"/></object>
      <object name="Next" active="false"><Image/><Button onClick="Canvas/ZoomInfoPanel:ZoomInfoManager.NextButton"/></object>
      <object name="Close" active="false"><Image/><Button onClick="Canvas/ZoomInfoPanel:ZoomInfoManager.CloseButton"/></object>
    </object>
  </object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Street")) << h.Problems();
        panel = GameObject::Find("Canvas/ZoomInfoPanel");
        ASSERT_TRUE(panel);
        // Provided before the first frame, because the notice already holds taps back when that
        // frame is over.
        engine::ProvideService<game::SceneGameLogic>(&gate);
        h.Step();
    }
    // Held, since a hidden panel is found by no name.
    engine::Ref<GameObject> panel;
    GameObject* Panel() { return panel.Get(); }
    // Looks below the held panel, so it also reaches parts that are inactive, as Next and Close
    // are at the start.
    GameObject* Part(const char* name) { return Panel()->FindChild(name); }
    engine::Button* Close() { return Part("Close")->GetComponent<engine::Button>(); }
};

// The close button starts to work between 1.4 and 1.6 s. At about 5 s the notice begins to close
// and the button stops working, and the panel is hidden about a second later.
TEST_F(ZoomInfoTest, WithoutTheScrollPageItClosesByItselfFiveSecondsAfterItWasSetUp) {
    Load(false);
    // Stored as soon as the notice shows, not when it closes, so a visit cut short counts too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZoomInfoManager::shownKey, 0), 1);
    EXPECT_TRUE(gate.ignoring) << "taps wait while the notice shows";
    struct {
        double at; // seconds since it was set up
        bool closeWorks, closing, shown;
    } timeline[] = {{1.4, false, false, true}, {1.6, true, false, true}, {4.9, true, false, true},
                    {5.1, false, true, true},  {5.9, false, true, true}, {6.2, false, true, false}};
    double now = 0;
    for (const auto& t : timeline) {
        // The table holds moments, but StepSeconds takes a duration: from 1.6 to 4.9 it runs 3.3
        // s.
        h.StepSeconds(t.at - now);
        now = t.at;
        auto* manager = Panel()->GetComponent<ZoomInfoManager>();
        EXPECT_EQ(Close()->interactable, t.closeWorks) << "at " << t.at;
        EXPECT_EQ(manager->isClosing, t.closing) << t.at;
        EXPECT_EQ(Panel()->activeSelf(), t.shown) << t.at;
    }
    EXPECT_FALSE(gate.ignoring) << "taps go through again once it is gone";
}

// The checks fall at 1.1, 5.1, 9.5 and 10.7 s. The page turns by itself before 5.1 s, and the
// notice is still up at 9.5 s, when the single page would be long gone.
TEST_F(ZoomInfoTest, TheScrollPageFollowsTheZoomPageAndClosesLater) {
    Load(true);
    h.StepSeconds(1.1);
    EXPECT_TRUE(Part("Next")->activeSelf());
    EXPECT_TRUE(Part("Zoom")->activeSelf());
    h.StepSeconds(4);
    EXPECT_FALSE(Part("Next")->activeSelf());
    EXPECT_FALSE(Part("Zoom")->activeSelf());
    EXPECT_TRUE(Part("Scroll")->activeSelf());
    EXPECT_TRUE(Part("Close")->activeSelf());
    EXPECT_EQ(Part("Text")->GetComponent<engine::Text>()->text, "Drag the street");
    h.StepSeconds(4.4);
    EXPECT_TRUE(Panel()->activeSelf());
    h.StepSeconds(1.2);
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(ZoomInfoTest, TheCloseButtonClosesOnceAndALaterVisitHidesTheNoticeAtOnce) {
    Load(true);
    h.StepSeconds(1.1);
    // Turns the page at 1.1 s, well before it would turn by itself.
    Part("Next")->GetComponent<engine::Button>()->onClick.Invoke();
    h.StepSeconds(0.6);
    Close()->onClick.Invoke();
    // A second press while closing must change nothing: the panel is still gone 1.1 s later.
    Close()->onClick.Invoke();
    EXPECT_TRUE(Panel()->GetComponent<ZoomInfoManager>()->isClosing);
    h.StepSeconds(1.1);
    EXPECT_FALSE(Panel()->activeSelf());
    ASSERT_TRUE(h.LoadScene("Street"));
    // The reload replaced the old panel, so it is looked up again, and before the frame below,
    // which hides it and so puts it out of reach by name.
    panel = GameObject::Find("Canvas/ZoomInfoPanel");
    ASSERT_TRUE(panel);
    h.Step();
    EXPECT_FALSE(Panel()->activeSelf()) << "shown once: the store remembers it";
}

} // namespace
