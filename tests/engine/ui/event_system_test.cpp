// Pointer delivery: what is hit, in which order, who gets the click, the drag and the
// hover. The canvas is an 800 x 600 overlay; boxes are 100 x 100 unless said otherwise.
#include "engine/events/event_system.h"

#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "event_recorder.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;
using ui_test::Journal;

namespace {

// Keeps the order of the hits, topmost first, so a comparison checks the order as well as the set.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits)
        out.push_back(h.gameObject->name());
    return out;
}

// The journal is a static that outlives a test, so each test here starts by emptying it.
struct EventSystemTest : ui_test::UiTest {
    void SetUp() override { Journal().clear(); }
};

// With the canvas centre at 400,300, Under and Over both span x 350 to 450, and Wide spans 200 to
// 600. Glass is centred at x 550 and Lid at 250, so each lies over a part of Wide that the small
// boxes leave free. Hidden and Ghost come after Over and would head the list if they counted.
const char* kStack = R"(<scene name="Main">
  <object name="EventSystem"><EventSystem/></object>
  <object name="Back"><Canvas sortingOrder="0"/>
    <object name="Wide"><RectTransform sizeDelta="400 400"/><Image/><Recorder/></object>
    <object name="Under"><Image/><Recorder/></object>
    <object name="Over"><Image/><Recorder/></object>
    <object name="Hidden" active="false"><Image/><Recorder/></object>
    <object name="Ghost"><Image raycastTarget="false"/></object>
  </object>
  <object name="Front"><Canvas sortingOrder="5"/>
    <object name="Glass"><RectTransform anchoredPosition="150 0"/><CanvasGroup blocksRaycasts="false"/>
      <Image/><Recorder/>
    </object>
    <object name="Lid"><RectTransform anchoredPosition="-150 0"/><CanvasGroup blocksRaycasts="true"/>
      <Image/><Recorder/>
    </object>
  </object>
</scene>)";

// Checks one point for each rule, then changes a sorting order at run time to show that the next
// raycast uses the new value.
TEST_F(EventSystemTest, RaycastOrdersByCanvasThenDrawOrderAndSkipsWhatDoesNotBlock) {
    Load(kStack);
    struct Case {
        Vector2 point;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {{400, 300}, {"Over", "Under", "Wide"}}, // later siblings on top; inactive and non-targets left out
        {{550, 300}, {"Wide"}},                  // the glass's group lets rays through
        {{250, 300}, {"Lid", "Wide"}},           // a higher sorting order is above
        {{100, 100}, {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(Names(EventSystem::RaycastAll(c.point)), c.hits) << c.point.x << "," << c.point.y;
    // 9 now beats the 5 of Front, so Wide comes before Lid at the same point.
    Obj("Back")->GetComponent<Canvas>()->sortingOrder = 9;
    EXPECT_THAT(Names(EventSystem::RaycastAll({250, 300})), ElementsAre("Wide", "Lid"));
}

// The outer group lets rays through for everything below it, except where a child's own group cuts
// itself off from its parents.
TEST_F(EventSystemTest, GroupThatIgnoresItsParentsBlocksAgain) {
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/><CanvasGroup blocksRaycasts="false"/>
        <object name="Passes"><Image/></object>
        <object name="Blocks"><RectTransform sizeDelta="50 50"/><CanvasGroup ignoreParentGroups="true"/><Image/></object>
      </object>
    </scene>)");
    EXPECT_THAT(Names(EventSystem::RaycastAll({400, 300})), ElementsAre("Blocks"));
    // Now both boxes are hit at the centre, and Blocks leads because it is the later sibling.
    Obj("C")->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_THAT(Names(EventSystem::RaycastAll({400, 300})), ElementsAre("Blocks", "Passes"));
}

// Both images are stretched over their whole canvas, so what is hit depends on the cameras and not
// on the boxes.
TEST_F(EventSystemTest, CameraCanvasesOrderByDepthAndOnlyCatchInsideTheirViewport) {
    Load(R"(<scene name="Main">
      <object name="CamA"><Camera rect="0 0 1 1" depth="0"/></object>
      <object name="CamB"><Camera rect="0 0 0.5 1" depth="1"/></object>
      <object name="OnA"><Canvas renderMode="ScreenSpaceCamera" worldCamera="@CamA"/>
        <object name="A"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Image/></object>
      </object>
      <object name="OnB"><Canvas renderMode="ScreenSpaceCamera" worldCamera="@CamB"/>
        <object name="B"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Image/></object>
      </object>
    </scene>)");
    // The viewport of CamB is the left half, x 0 to 400. The point at 100 is inside both and the
    // greater depth wins; the point at 600 is inside that of CamA only.
    EXPECT_THAT(Names(EventSystem::RaycastAll({100, 300})), ElementsAre("B", "A"));
    EXPECT_THAT(Names(EventSystem::RaycastAll({600, 300})), ElementsAre("A"));
    // Without its camera the canvas catches nothing, even inside the former viewport.
    Obj("CamB")->GetComponent<Camera>()->SetEnabled(false);
    EXPECT_THAT(Names(EventSystem::RaycastAll({100, 300})), ElementsAre("A"));
}

TEST_F(EventSystemTest, AlphaMaskLetsTransparentPixelsThrough) {
    FakeTextureInfo textures;
    // Ten texture pixels across a box 100 wide make each texture pixel 10 screen units wide.
    textures.sizes["Images/round"] = {10, 10};
    TextureInfo::SetCurrent(&textures);
    FakeAlphaMask mask;
    // Opaque only in the left half of the texture.
    mask.alpha = [](const std::string& path, Vector2 px) -> std::optional<float> {
        // Only the one texture has alpha data; any other path gets no value instead of an alpha of
        // zero.
        if (path != "Images/round") return std::nullopt;
        return px.x < 5 ? 1.0f : 0.0f;
    };
    AlphaMask::SetCurrent(&mask);
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="Back"><Image/></object>
        <object name="Round"><Image sprite="Images/round" alphaHitTestMinimumThreshold="0.5"/></object>
      </object>
    </scene>)");
    // Round starts at x 350, so 360 falls on texture pixel 1 with alpha 1, above the threshold of
    // 0.5. 440 falls on pixel 9 with alpha 0, and the hit goes to Back alone.
    EXPECT_THAT(Names(EventSystem::RaycastAll({360, 300})), ElementsAre("Round", "Back"));
    EXPECT_THAT(Names(EventSystem::RaycastAll({440, 300})), ElementsAre("Back"));
    // A threshold of zero turns the test off: the same transparent pixel is a hit again.
    Obj("C/Round")->GetComponent<Image>()->alphaHitTestMinimumThreshold = 0;
    EXPECT_THAT(Names(EventSystem::RaycastAll({440, 300})), ElementsAre("Round", "Back"));
}

// Panel spans x 100 to 700, Left 250 to 350, Right 450 to 550 and Icon 290 to 310. Icon is a
// raycast target without a recorder, so events that hit it have to climb to Left.
const char* kButtons = R"(<scene name="Main">
  <object name="EventSystem"><EventSystem/></object>
  <object name="C"><Canvas/>
    <object name="Panel"><RectTransform sizeDelta="600 400"/><Image/><Recorder/>
      <object name="Left"><RectTransform anchoredPosition="-100 0"/><Image/><Recorder/>
        <object name="Icon"><RectTransform sizeDelta="20 20"/><Image/></object>
      </object>
      <object name="Right"><RectTransform anchoredPosition="100 0"/><Image/><Recorder/></object>
    </object>
  </object>
</scene>)";

TEST_F(EventSystemTest, ClickGoesToTheHandlerWhenDownAndUpHitIt) {
    Load(kButtons);
    MoveMouse({300, 300});
    // The move has journalled its enter events; clearing here leaves only those of the press and
    // release.
    Journal().clear();
    Press({300, 300}); // the icon has no handler: its parent takes the press
    Release({305, 300});
    EXPECT_THAT(Journal(), ElementsAre("Left.down", "Left.up", "Left.click"));
    Journal().clear();
    // The pointer goes from 305 back to 300 and stays on the icon, so no enter or exit comes
    // before the down.
    Press({300, 300});
    Release({500, 300}); // released over another object: no click, the press still gets its up
    // The up is delivered before the hover changes. Panel is missing from the list because it is
    // an ancestor of both objects and stays entered.
    EXPECT_THAT(Journal(), ElementsAre("Left.down", "Left.up", "Left.exit", "Right.enter"));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
    // Panel begins at x 100, so this point is over nothing.
    MoveMouse({10, 10});
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    Load(kButtons);
    MoveMouse({300, 300});
    // The enter events run from the innermost object outwards, and Icon leaves no line as it has
    // no recorder.
    EXPECT_THAT(Journal(), ElementsAre("Left.enter", "Panel.enter"));
    Journal().clear();
    MoveMouse({500, 300}); // the panel stays entered: only the children change
    EXPECT_THAT(Journal(), ElementsAre("Left.exit", "Right.enter"));
    Journal().clear();
    MoveMouse({10, 10});
    EXPECT_THAT(Journal(), ElementsAre("Right.exit", "Panel.exit"));
}

// The resting pointer is not raycast every frame: what it was over going away, a move or a
// press makes it look again, and nothing else is needed for the events to stay right.
TEST_F(EventSystemTest, RestingPointerLooksAgainWhenWhatItIsOverGoesOrItPresses) {
    Load(kButtons);
    GameObject* left = Obj("C/Panel/Left");
    GameObject* icon = Obj("C/Panel/Left/Icon");
    GameObject* panel = Obj("C/Panel");
    // Reads the pointer data afresh at each call. The result is the topmost object hit, which may
    // have no handler itself, as with the icon.
    auto over = [] { return EventSystem::current()->GetPointerEventData(-1)->pointerEnter.Get(); };
    MoveMouse({300, 300});
    ASSERT_EQ(over(), icon);
    Journal().clear();
    // A frame without movement must not repeat the enter events.
    Frame();
    EXPECT_THAT(Journal(), ElementsAre());
    left->SetActive(false); // hidden under the resting pointer: the panel is what it is over
    Frame();
    EXPECT_EQ(over(), panel);
    left->SetActive(true); // back under the resting pointer: a press finds it
    Frame();
    // Cleared after the frame, so the Left.enter expected below can only come from the press.
    // Panel was never left and is not entered again.
    Journal().clear();
    Press({300, 300});
    EXPECT_THAT(Journal(), ElementsAre("Left.enter", "Left.down"));
    Release({300, 300});
    Journal().clear();
    icon->GetComponent<Image>()->raycastTarget = false; // no longer a target: left is under it
    Frame();
    EXPECT_EQ(over(), left);
    Destroy(panel); // destroyed (with its children) under the resting pointer
    Frame();
    Frame();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(-1));
}

// The list holds hits, not ancestors: C is a parent of all three, but has no image to hit and is
// absent.
TEST_F(EventSystemTest, HoverListHoldsEveryHitTopmostFirst) {
    Load(kButtons);
    MoveMouse({300, 300});
    auto* data = EventSystem::current()->GetPointerEventData(-1);
    ASSERT_NE(data, nullptr);
    std::vector<std::string> names;
    for (auto& o : data->hovered)
        names.push_back(o->name());
    EXPECT_THAT(names, ElementsAre("Icon", "Left", "Panel"));
    EXPECT_EQ(data->pointerEnter.Get(), Obj("C/Panel/Left/Icon"));
}

// Item takes presses but not drags, and List takes drags but not presses. A drag that begins on
// Item therefore has to climb to List.
const char* kDrag = R"(<scene name="Main">
  <object name="EventSystem"><EventSystem/></object>
  <object name="C"><Canvas/>
    <object name="List"><RectTransform sizeDelta="600 400"/><Image/><DragRecorder/>
      <object name="Item"><Image/><Recorder/></object>
    </object>
  </object>
</scene>)";

// Pins the order at the handover: the drag begins first, then the pressed object gets its up, then
// the first drag follows in the same move.
TEST_F(EventSystemTest, DragStartsAtTheThresholdAndTakesThePointerFromThePress) {
    Load(kDrag);
    MoveMouse({400, 300});
    Journal().clear();
    Press({400, 300});
    MoveMouse({409, 300}); // 9 pixels: still a press
    EXPECT_THAT(Journal(), ElementsAre("Item.down"));
    Journal().clear();
    MoveMouse({410, 300}); // 10 pixels: the list takes over
    MoveMouse({430, 300});
    Release({430, 300});
    // The two drags belong to the moves to 410 and 430. Releasing adds only the end, and Item gets
    // no click although the pointer is still over it.
    EXPECT_THAT(Journal(),
                ElementsAre("List.beginDrag", "Item.up", "List.drag", "List.drag", "List.endDrag"));
}

TEST_F(EventSystemTest, DragThresholdIsAField) {
    Load(kDrag);
    // The distance of the move below is exactly 3, so this also shows that reaching the threshold
    // is enough.
    EventSystem::current()->pixelDragThreshold = 3;
    MoveMouse({400, 300});
    Press({400, 300});
    Journal().clear();
    MoveMouse({403, 300});
    EXPECT_THAT(Journal(), ElementsAre("List.beginDrag", "Item.up", "List.drag"));
}

TEST_F(EventSystemTest, TouchesArePointersWithTheirFingerIds) {
    Load(kButtons);
    auto& in = InputState::Current();
    // The finger id 7 becomes the pointer id, while the mouse keeps -1 and its own state.
    in.touches.push_back({7, {300, 300}, {}, TouchPhase::Began});
    Frame();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(7));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(-1));
    // The touch stays in the list for this frame, so that its end can be seen and delivered.
    in.touches[0].phase = TouchPhase::Ended;
    Frame();
    // The journal covers the whole touch. Unlike the mouse, which goes on hovering after a
    // release, a lifted finger also exits what it was over.
    EXPECT_THAT(Journal(), ElementsAre("Left.enter", "Panel.enter", "Left.down", "Left.up", "Left.click",
                                       "Left.exit", "Panel.exit"));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(7));
}

TEST_F(EventSystemTest, WheelScrollsTheFirstHandlerUpTheChain) {
    Load(kButtons);
    MoveMouse({300, 300});
    Journal().clear();
    InputState::Current().mouseScrollDelta = {0, 1};
    Frame();
    // Panel has a scroll handler too, but the event stops at the first one found on the way up
    // from Icon.
    EXPECT_THAT(Journal(), ElementsAre("Left.scroll"));
}

TEST_F(EventSystemTest, InactiveAndDisabledHandlersAreSkipped) {
    Load(kButtons);
    // Only the recorder is switched off: the images of Left and Icon are still hit, and the events
    // climb past Left to Panel.
    Obj("C/Panel/Left")->GetComponent<ui_test::Recorder>()->SetEnabled(false);
    Tap({300, 300});
    EXPECT_THAT(Journal(), ElementsAre("Panel.enter", "Panel.down", "Panel.up", "Panel.click"));
}

} // namespace
