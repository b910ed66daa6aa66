// Background taps: a tap near an object the player can find goes to it when it is within half a
// centimetre and the picture is opaque at the point nearest the tap; a tap farther from
// everything is a miss; a tap on empty picture is neither. Taps go through the mouse and the
// event system as a player's do; the screen is 800 x 600 and the level canvas 1:1 with it.
#include "tap_fixture.h"

#include "app/help_functions.h"
#include "app/play_logic_service.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/events/virtual_cursor_input_module.h"
#include "engine/widgets/button.h"

namespace play_test {

using engine::LogLevel;
using engine::Rect;
using engine::Vector2;

namespace {

// key: the corner picture; coin: a small opaque object; plain: a picture without an alpha
// hit test; spare: in the scene but not asked for.
const std::vector<TapItem> kItems = {
    {"key", Rect{300, 200, 40, 40}, "corner"},
    {"coin", Rect{600, 300, 8, 8}, "solid"},
    {"plain", Rect{100, 400, 40, 40}, ""},
};
const std::vector<TapItem> kSpare = {{"spare", Rect{600, 450, 40, 40}, "solid"}};

enum class Outcome {
    Found,       // the catcher clicked the object's button
    Miss,        // counted toward the penalty
    Transparent, // close enough but no opaque picture there: neither
    Direct,      // the object's own button took the tap; the catcher never saw it
};

struct TapCase {
    const char* name;
    float dpi;
    Vector2 tap;
    const char* nearest;
    Outcome outcome;
};

// The key's left edge is at x 300 (its middle row at y 220). At 320 dpi half a centimetre is
// 62.99 pixels; at 240 (what 0 dpi counts as) 47.24; at 640 (the most counted) 125.98; at 40
// (the least) 7.87.
const TapCase kTaps[] = {
    {"Dpi320_50PixelsAwayIsFound", 320, {250, 220}, "key", Outcome::Found},
    {"Dpi320_62PixelsAwayIsFound", 320, {238, 220}, "key", Outcome::Found},
    {"Dpi320_64PixelsAwayIsAMiss", 320, {236, 220}, "key", Outcome::Miss},
    {"Dpi0CountsAs240_46PixelsIsFound", 0, {254, 220}, "key", Outcome::Found},
    {"Dpi0CountsAs240_48PixelsIsAMiss", 0, {252, 220}, "key", Outcome::Miss},
    {"Dpi1000CountsAs640_125PixelsIsFound", 1000, {175, 220}, "key", Outcome::Found},
    {"Dpi1000CountsAs640_127PixelsIsAMiss", 1000, {173, 220}, "key", Outcome::Miss},
    {"Dpi10CountsAs40_7PixelsIsFound", 10, {293, 220}, "key", Outcome::Found},
    {"Dpi10CountsAs40_9PixelsIsAMiss", 10, {291, 220}, "key", Outcome::Miss},
    {"TransparentCornerInsideTheRectangleIsNeither", 320, {335, 235}, "key", Outcome::Transparent},
    {"BesideTheTransparentCornerIsNeither", 320, {350, 250}, "key", Outcome::Transparent},
    {"BesideASmallObjectFindsIt", 320, {638, 304}, "coin", Outcome::Found},
    {"WithoutAnAlphaHitTestTheCatcherNeverPicks", 320, {160, 420}, "plain", Outcome::Transparent},
    {"OnTheObjectItsOwnButtonPicksIt", 320, {310, 210}, "key", Outcome::Direct},
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class TapTest : public TapFixture, public ::testing::WithParamInterface<TapCase> {};

} // namespace

TEST_P(TapTest, ResolvesToTheNearestObjectOrAMiss) {
    const TapCase& c = GetParam();
    engine::ScreenSize::Set(800, 600, c.dpi);
    auto& logic = PlayTaps(kItems, kSpare);
    ASSERT_EQ(logic.activeItems.size(), kItems.size()) << h.Problems();

    Tap(c.tap);

    const std::string name = c.nearest;
    const bool picked = c.outcome == Outcome::Found || c.outcome == Outcome::Direct;
    EXPECT_EQ(Pick(name)->isPick, picked);
    for (const auto& other : kItems)
        if (other.name != name) {
            EXPECT_FALSE(Pick(other.name)->isPick) << other.name;
        }
    EXPECT_EQ(logic.countPress, c.outcome == Outcome::Miss ? 1 : 0);
    EXPECT_EQ(LogCount("CATCHER : selected item " + name + " dst="),
              c.outcome == Outcome::Found || c.outcome == Outcome::Transparent ? 1 : 0);
    EXPECT_EQ(LogCount("CATCHER : nearest item " + name + " dst="), c.outcome == Outcome::Miss ? 1 : 0);
    EXPECT_EQ(h.log().Contains(LogLevel::Warning, "We checked nearest to tap point in texture and nearest "
                                                  "point to it, and they are all transparent"),
              c.outcome == Outcome::Transparent);
    if (c.outcome == Outcome::Direct) {
        EXPECT_EQ(LogCount("CATCHER"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, TapTest, ::testing::ValuesIn(kTaps),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TapFixture, TheLogLineGivesTheDistanceAndTheTolerance) {
    PlayTaps(kItems, kSpare);
    Tap({250, 220});
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "CATCHER : selected item key dst=50 critical=62.99"))
        << h.Problems();
}

TEST_F(TapFixture, AFingerIsMeasuredWhereItLifted) {
    auto& logic = PlayTaps(kItems, kSpare);
    auto& in = engine::InputState::Current();
    in.mousePosition = {500, 100}; // the mouse rests far from everything
    in.touches = {engine::Touch{1, {638, 304}, {}, engine::TouchPhase::Began}}; // beside the coin
    Frame();
    in.touches[0].phase = engine::TouchPhase::Ended;
    Frame();
    EXPECT_TRUE(Pick("coin")->isPick) << h.Problems();
    EXPECT_EQ(logic.countPress, 0);
}

namespace {
// A gamepad cursor as a platform would bring it.
class TestCursor : public engine::VirtualCursorInputModule {
public:
    static inline Vector2 position;
    static void Describe(engine::Fields<TestCursor>&) {}
    Vector2 CursorPosition() const override { return position; }
};
} // namespace

TEST_F(TapFixture, AVirtualCursorTapsWhereItPoints) {
    engine::RegisterComponent<TestCursor>("TestCursor");
    eventSystemExtras = "<TestCursor/>";
    auto& logic = PlayTaps(kItems, kSpare);
    TestCursor::position = {638, 304};                           // beside the coin
    engine::InputState::Current().mousePosition = {500, 100};    // far from everything
    PlayFixture::Art()->GetComponent<engine::Button>()->Press(); // the cursor's click on the background
    EXPECT_TRUE(Pick("coin")->isPick) << h.Problems();
    EXPECT_EQ(logic.countPress, 0);
    EXPECT_TRUE(game::HelpFunctions::IsActiveItem({500, 100})) << "a cursor has no hover list to ask";
}

TEST_F(TapFixture, OfTwoObjectsTheNearerIsFound) {
    PlayTaps({{"a", Rect{300, 200, 40, 40}, "solid"}, {"b", Rect{400, 200, 40, 40}, "solid"}});
    Tap({365, 220}); // 25 pixels from a, 35 from b
    EXPECT_TRUE(Pick("a")->isPick);
    EXPECT_FALSE(Pick("b")->isPick);
}

TEST_F(TapFixture, AtEqualDistanceTheEarlierObjectIsFound) {
    auto& logic = PlayTaps({{"a", Rect{300, 200, 40, 40}, "solid"}, {"b", Rect{400, 200, 40, 40}, "solid"}});
    ASSERT_EQ(logic.activeItems.size(), 2u);
    // The play shuffles its objects; the earlier is whichever came first into play.
    const std::string earlier = logic.activeItems[0]->name();
    const std::string later = logic.activeItems[1]->name();
    Tap({370, 220}); // 30 pixels from both
    EXPECT_TRUE(Pick(earlier)->isPick);
    EXPECT_FALSE(Pick(later)->isPick);
}

TEST_F(TapFixture, MissesLeaveCountPressAloneWhileClickingIsIgnored) {
    auto& logic = PlayTaps(kItems, kSpare);
    game::HelpFunctions::IgnoreClicking(true);
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "Ignore Clicking Find: True"));
    Tap({500, 100});
    Tap({500, 100});
    EXPECT_EQ(logic.countPress, 0);
    EXPECT_EQ(LogCount("CATCHER : nearest item"), 2) << "the taps were still resolved";

    game::HelpFunctions::IgnoreClicking(false);
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "Ignore Clicking Find: False"));
    Tap({500, 100});
    EXPECT_EQ(logic.countPress, 1);
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "GameLogicFind countPress = 1"));
}

TEST_F(TapFixture, WithNothingToFindTheSceneButtonIsTheOnlyCandidate) {
    auto& logic = PlayTaps({}, kSpare, "  <object name=\"Button\"><Button/></object>\n");
    ASSERT_TRUE(logic.activeItems.empty());
    Tap({500, 100});
    EXPECT_EQ(LogCount("CATCHER : nearest item Button dst="), 1) << h.Problems();
    EXPECT_EQ(logic.countPress, 1);

    engine::GameObject::Find("Button")->GetComponent<engine::Button>()->SetInteractable(false);
    Tap({500, 100});
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "CATCHER : no items to check"));
    EXPECT_EQ(logic.countPress, 2);
}

// --- the play logics still to come, through their slots --------------------------------------

namespace {

// A pairs or differences logic as the catcher sees it: its objects per picture and its misses.
template <class Slot> class FakeLogic : public Slot {
public:
    std::string word;
    bool ignore = false;
    int misses = 0;
    std::vector<engine::GameObject*> left, right;

    explicit FakeLogic(std::string w) : word(std::move(w)) { engine::ProvideService<Slot>(this); }
    ~FakeLogic() override { engine::WithdrawService<Slot>(this); }

    std::string IgnoreClickingName() const override { return word; }
    void SetIgnoreClickCounting(bool value) override { ignore = value; }
    bool CountMiss() override {
        if (ignore) return false;
        ++misses;
        return true;
    }
    std::vector<engine::GameObject*> TapCandidates(game::TapSide side) const override {
        if (side == game::TapSide::Left) return left;
        if (side == game::TapSide::Right) return right;
        auto all = left;
        all.insert(all.end(), right.begin(), right.end());
        return all;
    }
    bool IsActiveObject(const engine::GameObject* object) const override {
        auto all = TapCandidates(game::TapSide::Any);
        return std::find(all.begin(), all.end(), object) != all.end();
    }
};
using FakePairs = FakeLogic<game::PairsLogicService>;
using FakeDifferences = FakeLogic<game::DifferencesLogicService>;

// The differences game's two pictures, each drawn by its own camera on half of the screen, each
// with one object (left: (100..140, 100..140) in its picture; right: (300..340, 400..440)).
std::string TwoPictures() {
    auto picture = [](const std::string& side, const std::string& viewport, const std::string& spot,
                      const std::string& centre) {
        return "  <object name=\"Camera" + side + "\"><Camera rect=\"" + viewport + "\"/></object>\n" +
               "  <object name=\"" + side +
               "Canvas\"><Canvas renderMode=\"ScreenSpaceCamera\" worldCamera=\"@Camera" + side +
               "\"/>\n    <object name=\"" + side + "Picture\" tag=\"" + side +
               "Background\"><RectTransform anchorMin=\"0 0\" anchorMax=\"1 1\" sizeDelta=\"0 "
               "0\"/><Image/>\n" +
               "      <object name=\"" + spot +
               "\" tag=\"Items\"><RectTransform anchorMin=\"0 0\" anchorMax=\"0 0\" anchoredPosition=\"" +
               centre +
               "\" sizeDelta=\"40 40\"/><Image sprite=\"Images/Kitchen/solid\" "
               "alphaHitTestMinimumThreshold=\"0.1\"/></object>\n    </object>\n  </object>\n";
    };
    return picture("Left", "0 0 0.5 1", "spot_left", "120 120") +
           picture("Right", "0.5 0 0.5 1", "spot_right", "320 420");
}

// The catcher of one picture handles a tap at a screen point (the overlay canvas of the find
// game lies over both pictures, so the tap is handed to the catcher as its button would).
void TapPicture(const char* picture, Vector2 screen) {
    engine::InputState::Current().mousePosition = screen;
    auto* catcher = engine::GameObject::Find(picture)->GetComponent<game::BackCatcher>();
    ASSERT_NE(catcher, nullptr) << picture;
    catcher->OnBackgroundTap();
}

} // namespace

TEST_F(TapFixture, EachPictureOfTheDifferencesGameConsidersOnlyItsOwnObjects) {
    PlayTaps({}, kSpare, TwoPictures());
    FakeDifferences differences("Difference");
    differences.left = {engine::GameObject::Find("spot_left")};
    differences.right = {engine::GameObject::Find("spot_right")};

    // Where the right picture's object sits, but on the left picture: the left object is far.
    TapPicture("LeftPicture", {320, 420});
    EXPECT_EQ(LogCount("CATCHER : nearest item spot_left dst="), 1) << h.Problems();
    EXPECT_EQ(LogCount("spot_right"), 0);

    // The same spot of the right picture, measured through its camera (x 720 is 320 in it).
    TapPicture("RightPicture", {720, 420});
    EXPECT_EQ(LogCount("CATCHER : selected item spot_right dst=0 "), 1) << h.Problems();
}

TEST_F(TapFixture, MissesGoToTheFindGameThenPairsThenDifferences) {
    auto& find = PlayTaps(kItems, kSpare);
    FakePairs pairs("FindPair");
    FakeDifferences differences("Difference");
    const Vector2 far{500, 100};

    Tap(far);
    EXPECT_EQ(find.countPress, 1);
    find.ignoreClickCounting = true;
    Tap(far);
    EXPECT_EQ(pairs.misses, 1);
    pairs.ignore = true;
    Tap(far);
    EXPECT_EQ(differences.misses, 1);
    EXPECT_EQ(find.countPress, 1);
    EXPECT_EQ(pairs.misses, 1);

    game::HelpFunctions::IgnoreClicking(false);
    for (const char* line : {"Ignore Clicking Find: False", "Ignore Clicking FindPair: False",
                             "Ignore Clicking Difference: False"})
        EXPECT_TRUE(h.log().Contains(LogLevel::Warning, line)) << line;
    EXPECT_FALSE(find.ignoreClickCounting);
    EXPECT_FALSE(pairs.ignore);
    EXPECT_FALSE(differences.ignore);
}

TEST_F(TapFixture, TheOtherLogicsObjectsAreCandidatesToo) {
    auto& find = PlayTaps(kItems, kSpare);
    FakePairs pairs("FindPair");
    pairs.left = {Item("spare")}; // (600..640, 450..490)
    Tap({600, 500});
    EXPECT_EQ(LogCount("CATCHER : selected item spare dst=10 "), 1) << h.Problems();
    EXPECT_EQ(find.countPress, 0);
}

// --- the shared helpers ------------------------------------------------------------------------

TEST_F(TapFixture, IsActiveItemAsksWhetherThePointerIsOverAnObjectInPlay) {
    PlayTaps(kItems, kSpare);
    struct Case {
        Vector2 pointer;
        bool active;
    };
    const Case cases[] = {
        {{320, 210}, true},  // the key
        {{620, 470}, false}, // the spare object, not asked for
        {{500, 100}, false}, // the background
    };
    for (const auto& c : cases) {
        MoveMouse(c.pointer);
        EXPECT_EQ(game::HelpFunctions::IsActiveItem(c.pointer), c.active)
            << c.pointer.x << "," << c.pointer.y;
    }
    EXPECT_EQ(LogCount("we hit active item with name key"), 1);
}

TEST_F(TapFixture, IsPlayAreaLeavesOutTheEdgesAndTheBottomBar) {
    PlayTaps(kItems, kSpare);
    // 2 % of 800 is 16 pixels at the sides, 2 % of 600 is 12 at the top; the bottom 15 % (90
    // pixels, minZoom 0.85) is the HUD bar.
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{400, 300}, true},  {{10, 300}, false}, {{20, 300}, true},  {{790, 300}, false},
        {{400, 595}, false}, {{400, 580}, true}, {{400, 80}, false}, {{400, 100}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::HelpFunctions::IsPlayArea(c.point), c.inside) << c.point.x << "," << c.point.y;
}

} // namespace play_test
