// Layout groups: cells and rows placed from the upper-left corner, hidden children
// taking no room.
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_rebuilder.h"
#include "engine/layout/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct LayoutTest : ui_test::UiTest {};

// Corner 1 is the upper-left one. World y grows upwards, so the top edge of the 600 high screen
// reads as 600 and lower rows have smaller values.
Vector2 UpperLeft(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return c[1].xy();
}

TEST_F(LayoutTest, GridPlacesShownCellsAndHiddenOnesTakeNoRoom) {
    // A strip 400 wide at the top-left of the screen: cells 50 x 50 with 10 spacing.
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="Strip">
          <RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="400 200"/>
          <GridLayoutGroup cellSize="50 50" spacing="10 10" padding="5 5 5 5"/>
          <object name="S0"/><object name="S1" active="false"/><object name="S2"/>
          <object name="S3"/><object name="S4"/><object name="S5"/><object name="S6"/><object name="S7"/>
        </object>
      </object>
    </scene>)");
    Frame();
    // Six columns fit: (400 - 10 + 10) / 60.
    const struct {
        const char* path;
        Vector2 upperLeft;
    } cases[] = {
        {"C/Strip/S0", {5, 595}},   {"C/Strip/S2", {65, 595}}, {"C/Strip/S3", {125, 595}},
        {"C/Strip/S6", {305, 595}}, {"C/Strip/S7", {5, 535}},
    };
    // Positions count shown cells only. S2 is the second, at 5 + 60 = 65. S6 is the sixth, at 5 +
    // 5 * 60 = 305, and fills the row. S7 starts the next one at 595 - 60 = 535.
    for (auto& c : cases) {
        EXPECT_EQ(UpperLeft(Rt(c.path)), c.upperLeft) << c.path;
        EXPECT_EQ(Rt(c.path)->rect().size(), (Vector2{50, 50})) << c.path;
    }
    // Showing the hidden slot pushes the others along a cell.
    h.engine().scenes().GetActiveScene().FindRoot("C")->FindChild("Strip/S1")->SetActive(true);
    // Places the children at once, so the checks below need no frame in between. S7 is now the
    // eighth cell, second in the second row.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt("C/Strip"));
    EXPECT_EQ(UpperLeft(Rt("C/Strip/S1")), (Vector2{65, 595}));
    EXPECT_EQ(UpperLeft(Rt("C/Strip/S7")), (Vector2{65, 535}));
}

// The grid is 300 x 300 with 100 x 100 cells and no spacing, so three cells fit along either axis.
// The same grid is rebuilt for each row of the table.
TEST_F(LayoutTest, GridConstraintsAndCornersTable) {
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="G"><RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="300 300"/>
          <GridLayoutGroup cellSize="100 100"/>
          <object name="A"/><object name="B"/><object name="D"/>
        </object>
      </object>
    </scene>)");
    auto* grid = Obj("C/G")->GetComponent<GridLayoutGroup>();
    const struct {
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        // Expected upper-left corners of the three children. In the last case the two rows form a
        // block 200 high at the top of the grid, not at its bottom. A starts in the lower row of
        // that block, at y 500, and D goes above it at 600.
        Vector2 a, b, d;
    } cases[] = {
        {GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         {0, 600},
         {100, 600},
         {200, 600}},
        {GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::Flexible, {0, 600}, {0, 500}, {0, 400}},
        {GridCorner::UpperRight,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         {200, 600},
         {100, 600},
         {0, 600}},
        {GridCorner::LowerLeft,
         GridAxis::Horizontal,
         GridConstraint::FixedColumnCount,
         {0, 500},
         {100, 500},
         {0, 600}},
    };
    // Counts only for the fixed column case. The flexible cases ignore it, as the first one shows
    // by putting three cells in a row.
    grid->constraintCount = 2;
    for (auto& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        LayoutRebuilder::ForceRebuildLayoutImmediate(Rt("C/G"));
        EXPECT_EQ(UpperLeft(Rt("C/G/A")), c.a);
        EXPECT_EQ(UpperLeft(Rt("C/G/B")), c.b);
        EXPECT_EQ(UpperLeft(Rt("C/G/D")), c.d);
    }
}

// The padding reads left, right, top, bottom: 10, 10, 20, 0. The width left for the children is
// 200 - 10 - 10 = 180.
TEST_F(LayoutTest, VerticalGroupStacksControlsSizesAndSkipsInactiveChildren) {
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="Col"><RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="200 400"/>
          <VerticalLayoutGroup spacing="10" padding="10 10 20 0" childControlWidth="true"
                               childControlHeight="true" childForceExpandHeight="false"/>
          <object name="A"><LayoutElement preferredHeight="50"/></object>
          <object name="Gone" active="false"><LayoutElement preferredHeight="500"/></object>
          <object name="B"><LayoutElement preferredHeight="30" flexibleHeight="1"/></object>
        </object>
      </object>
    </scene>)");
    Frame();
    auto* a = Rt("C/Col/A");
    auto* b = Rt("C/Col/B");
    EXPECT_EQ(a->rect().size(), (Vector2{180, 50}));
    // The top of A is 600 - 20 = 580, and that of B is 580 - 50 - 10 = 520. Gone adds neither its
    // height nor a second spacing.
    EXPECT_EQ(UpperLeft(a), (Vector2{10, 580}));
    EXPECT_EQ(UpperLeft(b), (Vector2{10, 520}));
    // B takes the spare room: 400 - 20 - 50 - 10.
    EXPECT_EQ(b->rect().size(), (Vector2{180, 320}));
    auto* group = Obj("C/Col")->GetComponent<VerticalLayoutGroup>();
    // Axis 1 is the vertical one. The preferred height uses the 30 that B asks for, not the 320 it
    // was stretched to.
    EXPECT_FLOAT_EQ(group->LayoutPreferred(1), 20 + 50 + 10 + 30);
}

// The children have no layout element, so their own widths count: 40 + 5 + 60 = 105. Counting Off
// would add another 65. The row replaces its authored width of 10 with this sum.
TEST_F(LayoutTest, ContentSizeFitterFollowsItsGroup) {
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="Row"><RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="10 10"/>
          <HorizontalLayoutGroup spacing="5" childForceExpandWidth="false" childForceExpandHeight="false"/>
          <ContentSizeFitter horizontalFit="PreferredSize"/>
          <object name="A"><RectTransform sizeDelta="40 40"/></object>
          <object name="B"><RectTransform sizeDelta="60 40"/></object>
          <object name="Off" active="false"><RectTransform sizeDelta="60 40"/></object>
        </object>
      </object>
    </scene>)");
    Frame();
    EXPECT_FLOAT_EQ(Rt("C/Row")->rect().width, 105);
    // B starts after A and the spacing, at 40 + 5 = 45.
    EXPECT_EQ(UpperLeft(Rt("C/Row/B")), (Vector2{45, 600}));
}

// The pass visits only the enlisted fitters and groups: an inner group placed by an outer one
// runs after it in the same frame, a group added later joins, a disabled one stops placing and
// a destroyed one leaves the pass.
TEST_F(LayoutTest, PassRunsOuterGroupsFirstTakesLaterOnesAndDropsDisabledAndDestroyedOnes) {
    Load(R"(<scene name="Main">
      <object name="C"><Canvas/>
        <object name="Col"><RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="300 400"/>
          <VerticalLayoutGroup childControlWidth="true" childControlHeight="true" childForceExpandHeight="false"/>
          <object name="Inner"><LayoutElement preferredHeight="100"/>
            <HorizontalLayoutGroup childControlWidth="true" childForceExpandWidth="true"/>
            <object name="X"/><object name="Y"/>
          </object>
        </object>
        <object name="Late"><RectTransform anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="100 100"/>
          <object name="P"><RectTransform sizeDelta="20 20"/></object>
        </object>
      </object>
    </scene>)");
    Frame();
    // The inner row is 300 wide only once the column has placed it.
    EXPECT_FLOAT_EQ(Rt("C/Col/Inner/X")->rect().width, 150);
    // X and Y share the 300 evenly, so Y begins where the 150 of X ends.
    EXPECT_EQ(UpperLeft(Rt("C/Col/Inner/Y")), (Vector2{150, 600}));

    // Added after the scene has already run a frame, so the group has to join the pass by itself.
    auto* late = Obj("C/Late")->AddComponent<VerticalLayoutGroup>();
    late->padding.top = 7;
    Frame();
    // 600 less the top padding of 7 gives 593, which shows that the new group has placed P.
    EXPECT_EQ(UpperLeft(Rt("C/Late/P")), (Vector2{0, 593}));
    late->SetEnabled(false);
    // A position the group would not choose: if it still ran, the next frame would overwrite it.
    Rt("C/Late/P")->anchoredPosition = {50, -50};
    Frame();
    EXPECT_EQ(Rt("C/Late/P")->anchoredPosition, (Vector2{50, -50}));
    // The position must also survive the removal of the group. The pointer is not used after this
    // line.
    Destroy(late);
    Frame();
    Frame();
    EXPECT_EQ(Rt("C/Late/P")->anchoredPosition, (Vector2{50, -50}));
}

} // namespace
