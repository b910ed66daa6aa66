// Dialog panels: open by growing their content from 0.3 in fourteen frames, hide by fading (a
// canvas group at once, pictures within about fifteen frames and texts faster), and get their
// opacities back only when reset.
#include "ui/panel_fade_animation_script.h"

#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using game::PanelFadeAnimationScript;

// The tests set the panel's request flags (openPanel, hidePanel, resetPanel) and step frames,
// since the script acts on the flags during a frame. Timings are therefore counted in frames, not
// seconds.
class PanelFadeTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    // "Faded": pictures and texts of its own; "Grouped": a canvas group; "Inner" sits in Faded.
    void SetUp() override {
        h.WriteBuildList({"Main"});
        // The last two hex digits of a colour are its opacity: CC is 204 and 80 is 128, which the
        // tests expect back as 204/255 and 128/255. "Hidden" is inactive so that the tests can see
        // inactive pictures handled as well.
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Canvas"><Canvas/>
    <object name="Faded"><PanelFadeAnimationScript/>
      <object name="Content"><Image color="#FFFFFFFF"/>
        <object name="Title"><Text text="Title" color="#FFFFFFCC"/></object>
        <object name="Hidden" active="false"><Image color="#FFFFFF80"/></object>
        <object name="Inner"><PanelFadeAnimationScript/><object name="InnerContent"/></object>
      </object>
    </object>
    <object name="Grouped"><CanvasGroup alpha="0.9"/><PanelFadeAnimationScript/>
      <object name="Content"><Image/></object>
    </object>
  </object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    }

    PanelFadeAnimationScript& Panel(const char* name) {
        return *GameObject::Find(name)->GetComponent<PanelFadeAnimationScript>();
    }
    float ContentScale(const char* name) { return Panel(name).Content()->localScale.x; }
    // The path starts below the Canvas. An image is preferred to a text, and the object must have
    // one of the two, because the text is read without a null check.
    float Alpha(const char* path) {
        auto* o = GameObject::Find("Canvas")->FindChild(path);
        if (auto* image = o->GetComponent<engine::Image>()) return image->color.a;
        return o->GetComponent<engine::Text>()->color.a;
    }
};

TEST_F(PanelFadeTest, APanelStartsClosedAndRemembersItsOpacities) {
    EXPECT_FLOAT_EQ(ContentScale("Faded"), 0.3f);
    auto& faded = Panel("Faded");
    // The entries are the opaque Content picture and then Hidden's; the Title's opacity goes into
    // the separate text list.
    EXPECT_EQ(faded.imagesAlphaValue, (std::vector<float>{1, 128 / 255.0f})) << "inactive pictures too";
    EXPECT_EQ(faded.textAlphaValue, (std::vector<float>{204 / 255.0f}));
    EXPECT_TRUE(faded.applyScaling);
    EXPECT_FALSE(Panel("Inner").applyScaling) << "a panel inside an animated panel";
    EXPECT_FLOAT_EQ(Panel("Grouped").canvasGroupAlphaValue, 0.9f);
    // With a canvas group on the panel, only the group's alpha is remembered and the picture list
    // stays empty.
    EXPECT_TRUE(Panel("Grouped").imagesAlphaValue.empty());
}

TEST_F(PanelFadeTest, OpeningGrowsTheContentInFourteenFrames) {
    auto& panel = Panel("Faded");
    panel.openPanel = true;
    // This is the first of the fourteen frames. Growing from 0.3 to 1 covers 0.7, an average of
    // 0.05 a frame.
    h.Step();
    EXPECT_FALSE(panel.openPanel) << "cleared at the end of the frame it started";
    // Thirteen frames have now run, one short of the full size; the single step after the check is
    // the fourteenth.
    h.Step(12);
    EXPECT_LT(ContentScale("Faded"), 1);
    h.Step();
    EXPECT_GT(ContentScale("Faded"), 1);
    EXPECT_LT(ContentScale("Faded"), 1.001f) << "a hair above 1";
    // Further frames must not add to the scale, so the growth has to end by itself once it has
    // passed 1.
    h.Step(5);
    EXPECT_LT(ContentScale("Faded"), 1.001f) << "and there it stays";
}

TEST_F(PanelFadeTest, HidingFadesPicturesInAboutFifteenFramesAndTextsFaster) {
    auto& panel = Panel("Faded");
    panel.hidePanel = true;
    // The steps add up: the checks fall after 5, 8 and 15 frames. At 5 the text is still visible,
    // by 8 it is gone while the picture is not, and by 15 the picture has gone too.
    h.Step(5);
    EXPECT_FALSE(panel.hidePanel);
    EXPECT_GT(Alpha("Faded/Content/Title"), 0);
    h.Step(3);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content/Title"), 0) << "texts go three times faster";
    EXPECT_GT(Alpha("Faded/Content"), 0);
    h.Step(7);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content"), 0) << "pictures are gone within fifteen frames";
    // The panel was never opened in this test, so 0.3 is also the scale it started with.
    EXPECT_FLOAT_EQ(ContentScale("Faded"), 0.3f) << "the content stays open while it fades";
    h.Step(100);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content/Hidden"), 0);
    EXPECT_TRUE(GameObject::Find("Faded")->activeSelf()) << "hiding does not deactivate the panel";
}

TEST_F(PanelFadeTest, ACanvasGroupDisappearsAtOnce) {
    auto& panel = Panel("Grouped");
    panel.openPanel = true;
    // Twenty frames are more than the fourteen that opening takes, so the content is at full size
    // before the hide and the 0.3 checked below is a real change.
    h.Step(20);
    panel.hidePanel = true;
    h.Step();
    EXPECT_FLOAT_EQ(GameObject::Find("Grouped")->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(ContentScale("Grouped"), 0.3f);
    EXPECT_FLOAT_EQ(Alpha("Grouped/Content"), 1) << "the pictures under the group keep theirs";
}

TEST_F(PanelFadeTest, OpenAndHideInOneFrameHideFirstThenOpen) {
    auto& panel = Panel("Grouped");
    // Both requests are pending when the frame runs. The alpha of 0 shows that the hide acted, and
    // the growth checked afterwards shows that the open still took over.
    panel.hidePanel = true;
    panel.openPanel = true;
    h.Step();
    EXPECT_FLOAT_EQ(GameObject::Find("Grouped")->GetComponent<engine::CanvasGroup>()->alpha, 0)
        << "the hide's first step ran";
    EXPECT_FALSE(panel.hidePanel);
    h.Step(14);
    EXPECT_GT(ContentScale("Grouped"), 1) << "the open routine replaced the hide";
}

TEST_F(PanelFadeTest, AReopenedPanelNeedsResetToGetItsOpacitiesBack) {
    auto& faded = Panel("Faded");
    auto& grouped = Panel("Grouped");
    faded.hidePanel = grouped.hidePanel = true;
    // This is long enough for both kinds of hide to finish, so the opacities start from 0 before
    // the panels are opened again.
    h.Step(110);
    faded.openPanel = grouped.openPanel = true;
    h.Step(20);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content"), 0) << "opening alone leaves it transparent";
    // The reset is requested together with an open, and a single frame must bring the opacities
    // back, long before the content has finished growing. The expected numbers are those
    // remembered at the start: 1, 204/255, 128/255 and the group's 0.9.
    faded.resetPanel = grouped.resetPanel = true;
    faded.openPanel = grouped.openPanel = true;
    h.Step();
    EXPECT_FALSE(faded.resetPanel);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content"), 1);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content/Title"), 204 / 255.0f);
    EXPECT_FLOAT_EQ(Alpha("Faded/Content/Hidden"), 128 / 255.0f);
    EXPECT_FLOAT_EQ(GameObject::Find("Grouped")->GetComponent<engine::CanvasGroup>()->alpha, 0.9f);
}

} // namespace
