// The --dev overlay: F2 outlines every findable object and names it; a tap shows the
// catcher's tolerance circle around it, of the catcher's own radius; hidden, it draws nothing.
#include "dev_fixture.h"

#include "engine/graphics/canvas_walker.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text.h"
#include "play/back_catcher.h"
#include "tools/dev_outline_graphic.h"
#include "tools/dev_overlay.h"

#include <cmath>

namespace tools_test {
namespace {

// What one pass over the canvases leaves in a draw list. Quads are just counted, while a fan keeps
// its local rectangle, because the circle test checks a size and the outline test a number.
struct Drawn {
    int quads = 0;
    std::vector<engine::Rect> fans;
};

// Submits the canvases into a fresh list without stepping a frame, so it shows the state the last
// Frame(), Tap() or StepSeconds() left behind.
Drawn DrawFrame() {
    engine::DrawList list;
    engine::CanvasWalker::Submit(list);
    Drawn d;
    for (const auto& c : list.commands()) {
        if (std::holds_alternative<engine::QuadCommand>(c)) ++d.quads;
        if (auto* fan = std::get_if<engine::FanCommand>(&c)) d.fans.push_back(fan->quad.local);
    }
    return d;
}

std::vector<std::string> LabelTexts(const game::DevOverlay& overlay) {
    std::vector<std::string> out;
    for (auto* text : overlay.labels->GetComponentsInChildren<engine::Text>())
        out.push_back(text->text);
    return out;
}

TEST_F(DevFixture, F2OutlinesAndNamesEveryFindableObject) {
    engine::GameObject* tools = StartWorkshop();
    auto* overlay = tools->GetComponent<game::DevOverlay>();
    ASSERT_NE(overlay, nullptr);
    // The scene draws quads of its own, so the overlay is measured as the difference from this
    // baseline.
    const Drawn hidden = DrawFrame();
    EXPECT_FALSE(overlay->shown());

    PressKey("F2");
    ASSERT_TRUE(overlay->shown());
    Frame();
    const auto findables = game::DevOverlay::Findables();
    // The Workshop's findable objects, the latent ones behind the doors too; not the doors.
    EXPECT_GE(findables.size(), 40u);
    const auto names = LabelTexts(*overlay);
    for (const char* name : {"pendulum", "skeleton_key", "music_box"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " has no label";
    EXPECT_EQ(std::find(names.begin(), names.end(), "drawer"), names.end()) << "a door is not findable";
    const Drawn shown = DrawFrame();
    // A lower bound, as labels may add quads too: 40 findable objects need at least 160 more than
    // the baseline.
    EXPECT_GE(shown.quads - hidden.quads, static_cast<int>(4 * findables.size())) << "four lines per outline";

    PressKey("F2");
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(DrawFrame().quads, hidden.quads) << "hidden, the overlay draws nothing";
}

TEST_F(DevFixture, ATapShowsTheCatchersToleranceCircle) {
    engine::GameObject* tools = StartWorkshop();
    PressKey("F2");
    EXPECT_TRUE(DrawFrame().fans.empty()) << "no circle before a tap";
    Tap("LevelCanvas/LevelPanel/BackgroundArt/drawer");
    const Drawn d = DrawFrame();
    // Stops here because fans[0] is read below. An ASSERT that fails inside Tap() leaves only
    // Tap(), so a tap that never happened would also end up here.
    ASSERT_EQ(d.fans.size(), 1u);
    auto* catcher =
        engine::GameObject::Find("LevelCanvas/LevelPanel/BackgroundArt")->GetComponent<game::BackCatcher>();
    // Without a catcher on the background, the static form gives the radius for 96 dpi.
    const float radius = catcher ? catcher->TolerancePixels() : game::BackCatcher::TolerancePixels(96, false);
    // Half a centimetre at 96 dpi.
    EXPECT_NEAR(radius, 96 / 2.54f * 0.5f, 0.01f);
    // The fan's rectangle encloses the circle, so its side is the diameter: 96 / 2.54 * 0.5 = 18.9
    // pixels of radius make about 37.8.
    EXPECT_NEAR(d.fans[0].width, 2 * radius, 0.01f);
    EXPECT_NEAR(d.fans[0].height, 2 * radius, 0.01f);
    // A tenth of a second past the limit, so the check doesn't fall on the very frame where the
    // circle ends.
    h->StepSeconds(game::DevOverlay::tapShownSeconds + 0.1);
    EXPECT_TRUE(DrawFrame().fans.empty()) << "the circle stays only a moment";
    (void)tools;
}

} // namespace
} // namespace tools_test
