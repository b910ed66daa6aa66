// Screen metrics: the device class and its text sizes from the screen's physical size, and
// one size-change notification per change of the window.
#include "app/debuger.h"
#include "app/gui_parameters.h"
#include "engine/core/game_object.h"
#include "engine/graphics/screen_size.h"
#include "engine/platform/application.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GUIParameters;

// A notification kept for later checks. The listener gets its arguments by reference, so it copies
// the values together with the sender.
struct ScreenSizeEventArgsCopy {
    GUIParameters* sender;
    float width, height, dpi;
};

class GUIParametersTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    GUIParametersTest() {
        h.WriteBuildList({"Empty"});
        h.WriteContent("Scenes/Empty.xml", R"(<scene name="Empty"><object name="Root"/></scene>)");
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't
        // be used in a constructor.
        EXPECT_TRUE(h.LoadScene("Empty")) << h.Problems();
        // Some tests below read the log, so logging must be on before a component measures the
        // screen.
        game::Debuger::EnableLog() = true;
    }
    // Screen size and full-screen mode are global, so they are put back for the tests that follow.
    ~GUIParametersTest() override {
        engine::ScreenSize::Set(800, 600, 96);
        engine::ScreenSize::SetFullScreen(false);
    }

    // A fresh component measures the screen as it is now.
    GUIParameters* Measure(int width, int height, float dpi) {
        // The size must be set before the component is added: the tests read the metrics right
        // after this call, with no frame stepped.
        engine::ScreenSize::Set(width, height, dpi);
        auto* object = engine::GameObject::Create("Metrics");
        return object->AddComponent<GUIParameters>();
    }
};

TEST_F(GUIParametersTest, ClassifiesTheDeviceByItsDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        float widthInches, heightInches, diagonal;
        bool tablet;
        int words;
        float maxZoom;
    };
    // Inches are pixels over dpi: 1920 / 440 = 4.36 and 1080 / 440 = 2.45 give a diagonal of 5.01,
    // below 5.5 and so no tablet. That row expects text size 30 and zoom 3; the tablets expect
    // zoom 2 and text size 20, or 15 for the largest at 18.9 inches.
    const std::vector<Case> cases{
        {1920, 1080, 440, 4.3636f, 2.4545f, 5.0066f, false, 30, 3},
        {2048, 1536, 264, 7.7576f, 5.8182f, 9.6970f, true, 20, 2},
        {2560, 1600, 160, 16.f, 10.f, 18.868f, true, 15, 2},
        // 3.3 x 4.4 inches: a diagonal of exactly 5.5 counts as a tablet.
        {330, 440, 100, 3.3f, 4.4f, 5.5f, true, 20, 2},
    };
    for (const auto& c : cases) {
        auto* p = Measure(c.width, c.height, c.dpi);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(p->ScreenWidthInInchs(), c.widthInches, 1e-3) << at;
        EXPECT_NEAR(p->ScreenHeightInInchs(), c.heightInches, 1e-3) << at;
        EXPECT_NEAR(p->ScreenDiagonalInInchs(), c.diagonal, 1e-3) << at;
        EXPECT_EQ(p->IsTablet(), c.tablet) << at;
        EXPECT_EQ(p->TextParams.WordsTextSize, c.words) << at;
        EXPECT_EQ(p->TextParams.TaskPanelTextSize, c.words) << at;
        EXPECT_EQ(p->TextParams.ScopeSize, 20) << at;
        EXPECT_FLOAT_EQ(GUIParameters::maxZoom(), c.maxZoom) << at;
        EXPECT_EQ(p->StringsCount(), 2u) << at;
        EXPECT_NEAR(p->Aspect(), static_cast<float>(c.width) / static_cast<float>(c.height), 1e-5) << at;
        // The old component has to go before the next case, since a later one doesn't take over as
        // Instance while the first exists.
        engine::Destroy(p->gameObject());
        h.Step();
    }
}

TEST_F(GUIParametersTest, LogsTheDescriptionAndBecomesTheInstance) {
    auto* p = Measure(1920, 1080, 440);
    // Holds without a step, so the component registers itself while it is being added.
    EXPECT_EQ(GUIParameters::Instance.Get(), p);
    EXPECT_TRUE(h.log().Contains(
        "KIVO GUIParameters : InitGUIParameters \nGUIParameters:\nDPI: 440\nW+H: (1920:1080)\n"))
        << h.Problems();
    // The flag is written with a capital letter and the ratio with six decimals: 1920 / 1080 =
    // 1.777778.
    EXPECT_TRUE(h.log().Contains("\nIsTablet: False\nAspect: 1.777778\n"));
    // A second one leaves the first in place.
    auto* second = Measure(1920, 1080, 440);
    EXPECT_EQ(GUIParameters::Instance.Get(), p);
    engine::Destroy(p->gameObject());
    h.Step();
    // The second component still exists but does not move up: once the first is gone, Instance is
    // empty.
    EXPECT_EQ(GUIParameters::Instance.Get(), nullptr);
    engine::Destroy(second->gameObject());
}

TEST_F(GUIParametersTest, AScreenWithoutDensityIsMeasuredAtNinetySixDpi) {
    // A density of 0 would make the inches a division by zero. With 96 in its place, 960 pixels
    // are 10 inches, DPI() reports the substitute, and the log mentions it.
    auto* p = Measure(960, 480, 0);
    EXPECT_FLOAT_EQ(p->DPI(), 96);
    EXPECT_FLOAT_EQ(p->ScreenWidthInInchs(), 10);
    EXPECT_TRUE(h.log().Contains("reports 0 dpi"));
}

TEST_F(GUIParametersTest, StartSetsTheTargetFrameRate) {
    // Starts from another value, so the 45 below can only have been set during this test.
    engine::Application::SetTargetFrameRate(60);
    Measure(1920, 1080, 440);
    // The rate is set in Start, which runs with this frame and not when the component is added.
    h.Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
}

TEST_F(GUIParametersTest, EachChangeOfTheWindowRaisesOneNotification) {
    auto* p = Measure(1280, 720, 96);
    std::vector<ScreenSizeEventArgsCopy> seen;
    p->ScreenSizeChanged.AddListener([&seen](GUIParameters* sender, const game::ScreenSizeEventArgs& args) {
        seen.push_back({sender, args.width, args.height, args.dpi});
    });
    // Quiet frames first: the initial measurement must not count as a change.
    h.Step(3);
    EXPECT_TRUE(seen.empty());

    engine::ScreenSize::SetFullScreen(true); // windowed -> full screen, same size
    // Several frames, so a notification repeated on later ones would show up as a second entry.
    h.Step(5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sender, p);
    EXPECT_TRUE(p->fullScreenMode);

    // Now the size changes while the mode stays, and the list grows by exactly one again.
    engine::ScreenSize::Set(1920, 1080, 96);
    h.Step(5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1].width, 1920);
    EXPECT_FLOAT_EQ(seen[1].height, 1080);
    EXPECT_FLOAT_EQ(seen[1].dpi, 96);
    EXPECT_FLOAT_EQ(p->ScreenWidth(), 1920);
    // The last change has already been reported, so asking directly finds nothing new.
    EXPECT_FALSE(p->Recheck());
}

} // namespace
