// The endless panorama on a small street: objects that drift past the limit move round by one
// street width, gaps in the list are skipped, the vertical scroll stays within the offset, the
// scene answers that it is a panorama while the scroller lives, and a second scroller removes
// itself.
#include "objects/level_controller.h"
#include "objects/panorama_scrolling_manager.h"

#include "harness/engine_harness.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "play/panorama_service.h"
#include "play/scene_view_service.h"
#include "rules/zoom_surface.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using game::PanoramaScrollingManager;

const char* kArt = "LevelCanvas/LevelPanel/ScrollPanel/BackgroundArt";

std::string Street(const std::string& extraRoots) {
    std::string objects;
    std::string refs;
    const std::pair<const char*, int> places[] = {
        {"far_left", -4001}, {"near_left", -3999}, {"far_right", 4001}, {"middle", 120}};
    for (auto [name, x] : places) {
        objects += std::string("<object name=\"") + name +
                   "\"><RectTransform anchorMin=\"0.5 0.5\" anchorMax=\"0.5 0.5\" "
                   "anchoredPosition=\"" +
                   std::to_string(x) + " 0\" sizeDelta=\"10 10\"/></object>\n";
        refs += std::string(refs.empty() ? "" : " ") + "@" + kArt + "/" + name;
    }
    return R"(<scene name="Street">
  <object name="LevelCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/><CanvasScaler referenceWidth="800"/>
    <object name="LevelPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <PanoramaScrollingManager scrollPanel="@LevelCanvas/LevelPanel/ScrollPanel" center="@LevelCanvas/LevelPanel/Center"
        sizeBG="7000 900" buttonsArray=")" +
           refs + R"("/>
      <object name="Center"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="0 0"/></object>
      <object name="ScrollPanel"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="0 0"/>
        <object name="BackgroundArt"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="0 0"/>
          <LevelController level="7000 900" resizePicture="false"/>
)" + objects +
           R"(        </object>
      </object>
    </object>
  </object>
)" + extraRoots +
           "</scene>";
}

class PanoramaScrollTest : public ::testing::Test {
public:
    testing_support::EngineHarness h;

    void Load(const std::string& extraRoots = "") {
        h.WriteBuildList({"Street"});
        h.WriteContent("Scenes/Street.xml", Street(extraRoots));
        ASSERT_TRUE(h.LoadScene("Street")) << h.Problems();
    }
    static PanoramaScrollingManager& Panorama() { return *PanoramaScrollingManager::Instance.Get(); }
    static float X(const char* name) {
        return GameObject::Find(std::string(kArt) + "/" + name)->rectTransform()->anchoredPosition.x;
    }
};

TEST_F(PanoramaScrollTest, ObjectsPastTheLimitMoveRoundByOneStreetWidth) {
    Load();
    h.Step();
    ASSERT_TRUE(PanoramaScrollingManager::Instance);
    const float k = Panorama().kZoom;
    ASSERT_GT(k, 0);
    EXPECT_NEAR(k, game::LevelController::Current()->cummulativeZoom, 1e-6);
    struct {
        const char* name;
        float x; // in unzoomed street units after the frame
    } expected[] = {
        {"far_left", -4001 + 7000}, {"near_left", -3999}, {"far_right", 4001 - 7000}, {"middle", 120}};
    for (const auto& e : expected)
        EXPECT_NEAR(X(e.name), e.x * k, 0.01f) << e.name;
    // Moved round, they are well inside the limit: the next frames leave them where they are.
    h.Step(3);
    EXPECT_NEAR(X("far_left"), 2999 * k, 0.01f);
    EXPECT_NEAR(X("far_right"), -2999 * k, 0.01f);
}

TEST_F(PanoramaScrollTest, ScrollingTheStreetBringsTheFarSideRound) {
    Load();
    h.Step();
    const float k = Panorama().kZoom;
    // Dragged 2000 units to the left, the middle object is 1880 units left of the centre and
    // the near one past the limit.
    Panorama().scrollPanel->anchoredPosition.x = -2000 * k;
    h.Step();
    EXPECT_NEAR(X("middle"), 120 * k, 0.01f);
    EXPECT_NEAR(X("near_left"), (-3999 + 7000) * k, 0.01f);
}

TEST_F(PanoramaScrollTest, AGapInTheListIsSkipped) {
    Load();
    engine::Destroy(GameObject::Find(std::string(kArt) + "/far_left"));
    h.Step(2);
    EXPECT_NEAR(X("far_right"), (4001 - 7000) * Panorama().kZoom, 0.01f);
    EXPECT_EQ(h.Problems(), "");
}

TEST_F(PanoramaScrollTest, TheVerticalScrollStaysWithinTheOffset) {
    Load();
    h.Step();
    const float k = Panorama().kZoom;
    const float limit = PanoramaScrollingManager::OffsetFor(900 * k, 1, 0.85f);
    ASSERT_GT(limit, 0);
    for (float y : {1000.0f, -1000.0f, limit / 2}) {
        Panorama().scrollPanel->anchoredPosition = {0, y};
        h.Step();
        EXPECT_NEAR(Panorama().scrollPanel->anchoredPosition.y, std::clamp(y, -limit, limit), 1e-3) << y;
    }
}

TEST_F(PanoramaScrollTest, TheHintsScrollCentresTheObjectVerticallyWithinTheOffset) {
    Load();
    h.Step();
    const float k = Panorama().kZoom;
    GameObject* middle = GameObject::Find(std::string(kArt) + "/middle");
    middle->rectTransform()->anchoredPosition.y = 5000; // far above what the zoom can show
    Panorama().ScrollToObject(middle, 0.5f, 0.2f);
    h.StepSeconds(0.15);
    EXPECT_NEAR(Panorama().scrollPanel->anchoredPosition.x, 0, 1e-3) << "it waits for its delay";
    h.StepSeconds(0.7);
    const engine::Vector2 at = Panorama().scrollPanel->anchoredPosition;
    // The move is not snapped onto its end: it stops a frame's step short of it.
    EXPECT_NEAR(at.x, -120 * k, 120 * k / 20);
    EXPECT_NEAR(at.y, -Panorama().offset, Panorama().offset / 20);
    EXPECT_GE(at.y, -Panorama().offset) << "never past the offset";
    EXPECT_GT(Panorama().offset, 0);
}

TEST_F(PanoramaScrollTest, TheSceneIsAPanoramaWhileTheScrollerLives) {
    Load();
    h.Step();
    auto* panorama = engine::FindService<game::PanoramaService>();
    auto* view = engine::FindService<game::SceneViewService>();
    ASSERT_NE(panorama, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(panorama->IsPanorama());
    EXPECT_TRUE(view->IsPanorama());
    // The rules' zoom moves the panel: toward an object it centres it.
    auto surface = game::ZoomSurface::Find(GameObject::Find("LevelCanvas"));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->easesFromCurrent());
    GameObject* middle = GameObject::Find(std::string(kArt) + "/middle");
    EXPECT_NEAR(surface->TargetFor(middle, {}).x, -120 * Panorama().kZoom, 0.01f);
    engine::Destroy(GameObject::Find("LevelCanvas"));
    h.Step();
    EXPECT_EQ(engine::FindService<game::PanoramaService>(), nullptr);
    EXPECT_EQ(engine::FindService<game::SceneViewService>(), nullptr);
    EXPECT_FALSE(PanoramaScrollingManager::Instance);
}

TEST_F(PanoramaScrollTest, ASecondScrollerRemovesItself) {
    Load(R"(<object name="Another"><PanoramaScrollingManager sizeBG="100 100"/></object>
)");
    h.Step();
    ASSERT_TRUE(PanoramaScrollingManager::Instance);
    EXPECT_EQ(PanoramaScrollingManager::Instance->gameObject()->name(), "LevelPanel");
    EXPECT_EQ(GameObject::Find("Another")->GetComponent<PanoramaScrollingManager>(), nullptr);
    // The one that stays still answers for the scene.
    EXPECT_NE(engine::FindService<game::PanoramaService>(), nullptr);
}

} // namespace
