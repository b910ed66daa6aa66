// Reading keypoints from an animation's `object` element: durations from dt and time, wait
// points and timed pauses, turns, moves, pictures and sounds, and numbers that do not read.
#include "objects/keypoint_reader.h"

#include <gtest/gtest.h>

using game::Keypoint;
using game::KeypointReader;

namespace {

// Parses a piece of XML, hands its root element to KeypointReader::Read and returns the keypoints,
// so tests of lists that read well can go straight to the values. The timing and position tests
// walk tables of such pieces, pick one keypoint by index and compare its fields. The test of
// unreadable numbers calls Read itself, since here an error fails the test. The checks are EXPECT
// because a failed ASSERT returns no value, which a function returning a vector cannot do; callers
// therefore check the size before they index.
std::vector<Keypoint> ReadAll(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    auto result = KeypointReader::Read(doc.document_element());
    EXPECT_TRUE(result.ok()) << result.error;
    return result.keypoints;
}

struct TimingCase {
    const char* what;
    const char* children;
    int index; // the keypoint looked at (0 is the object's own)
    float deltaTime;
    // False for wait points and timed pauses, true with dt or time. It is what sets dt="0" apart
    // from time="wait": both last 0 s and give 1 step.
    bool fixed;
    // Place in the count of dt and time keypoints, from 0. A timed pause does not move it on:
    // after a dt and a pause, the next time has order 1.
    int order;
    // Counted at 45 a second: 0.5 s makes 22.5 and gives 23, no time at all still gives 1, and a
    // negative duration keeps its sign.
    int steps;
};

// A dt adds to the running total; a time is a moment, and its keypoint lasts from the total up to
// it. With dt 0.5, a 4 s pause and time 3, the last one lasts 3 - 0.5 = 2.5 s. Where one child has
// both, dt 1 and time 5, the total becomes 1, so a following time 2 lasts 1 s.
TEST(KeypointReaderTest, DurationsComeFromDtAndTheRunningTimeTotal) {
    const TimingCase cases[] = {
        {"dt 0.5 is 23 steps", R"(<a dt="0.5"/>)", 1, 0.5f, true, 0, 23},
        {"dt 0 is kept as no time (a wait point when played)", R"(<a dt="0"/>)", 1, 0, true, 0, 1},
        {"time 2 after dt 0.5 lasts 1.5 s", R"(<a dt="0.5"/><b time="2"/>)", 2, 1.5f, true, 1, 68},
        {"a time before the total has no steps", R"(<a dt="3"/><b time="2"/>)", 2, -1, true, 1, -45},
        {"time wait is a wait point", R"(<a time="wait"/>)", 1, 0, false, 0, 1},
        {"a child with neither is a wait point", R"(<a alpha="1"/>)", 1, 0, false, 0, 1},
        {"a timed pause", R"(<a time="0,1.5"/>)", 1, 1.5f, false, 0, 68},
        {"a pause named by a variable lasts 30 s", R"(<a time="0,#pause"/>)", 1, 30, false, 0, 1350},
        {"a pause does not count toward the total", R"(<a dt="0.5"/><p time="0,4"/><b time="3"/>)", 3, 2.5f,
         true, 1, 113},
        {"dt is taken before time", R"(<a dt="1" time="5"/><b time="2"/>)", 2, 1, true, 1, 45},
        {"orders count the time keypoints", R"(<a time="1"/><b dt="1"/><c time="3"/>)", 3, 1, true, 2, 45},
        {"a duration past counting is held at the longest", R"(<a dt="1e30"/>)", 1, 1e30f, true, 0,
         Keypoint::kMostSteps},
        {"and so is one that ends long before the total", R"(<a dt="1e30"/><b time="1"/>)", 2, -1e30f, true,
         1, -Keypoint::kMostSteps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto keypoints = ReadAll(std::string("<object>") + c.children + "</object>");
        ASSERT_GT(keypoints.size(), static_cast<size_t>(c.index));
        const Keypoint& k = keypoints[static_cast<size_t>(c.index)];
        EXPECT_FLOAT_EQ(k.deltaTime, c.deltaTime);
        EXPECT_EQ(k.isFixed, c.fixed);
        EXPECT_EQ(k.order, c.order);
        // The 1e30 rows need the limit in both directions, since 45 times that does not fit in an
        // int.
        EXPECT_EQ(k.Steps(45), c.steps);
    }
}

struct PlaceCase {
    const char* what;
    const char* xml;
    int index;
    // All three at -1 mean no move. Once a place is given z is 0, so {5, -1, 0} is a place whose y
    // is -1.
    engine::Vector3 pos;
    // 1 when dx or dy was given; pos then holds a distance, not a place.
    int deltaX, deltaY;
    float rotate;
};

TEST(KeypointReaderTest, PositionsAndTurns) {
    const PlaceCase cases[] = {
        {"the object's x and y, y downwards", R"(<object x="10" y="20"/>)", 0, {10, -20, 0}, 0, 0, 0},
        {"neither on the object: no move", R"(<object/>)", 0, {-1, -1, -1}, 0, 0, 0},
        {"x alone: y counts as -1", R"(<object x="5"/>)", 0, {5, -1, 0}, 0, 0, 0},
        {"alignobject keeps the place", R"(<object alignobject="" x="5" y="5"/>)", 0, {0, 0, 0}, 0, 0, 0},
        {"rotate on the object turns by +value", R"(<object rotate="90"/>)", 0, {-1, -1, -1}, 0, 0, 90},
        {"rotate on a child turns by -value",
         R"(<object><a dt="1" rotate="90"/></object>)",
         1,
         {-1, -1, -1},
         0,
         0,
         -90},
        {"a child's x without y", R"(<object><a dt="1" x="30"/></object>)", 1, {30, -1, 0}, 0, 0, 0},
        {"dx right, dy down (stored negated)",
         R"(<object><a dt="1" dx="30" dy="10"/></object>)",
         1,
         {30, -10, 0},
         1,
         1,
         0},
        {"a child without a target stays",
         R"(<object><a dt="1" alpha="0"/></object>)",
         1,
         {-1, -1, -1},
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto keypoints = ReadAll(c.xml);
        ASSERT_GT(keypoints.size(), static_cast<size_t>(c.index));
        const Keypoint& k = keypoints[static_cast<size_t>(c.index)];
        EXPECT_FLOAT_EQ(k.pos.x, c.pos.x);
        EXPECT_FLOAT_EQ(k.pos.y, c.pos.y);
        EXPECT_FLOAT_EQ(k.pos.z, c.pos.z);
        EXPECT_EQ(k.isDeltaDistanceX, c.deltaX);
        EXPECT_EQ(k.isDeltaDistanceY, c.deltaY);
        EXPECT_FLOAT_EQ(k.rotate, c.rotate);
    }
}

// pugixml drops the blank text between elements by default, so the line breaks in this XML add no
// keypoints: the object and its two children make three.
TEST(KeypointReaderTest, TheFirstKeypointIsTheObjectsOwnAndFixed) {
    auto keypoints = ReadAll(R"(<object alpha="0" scale="0.5" sound="bell.wav" volume="0.3">
                                  <fade dt="0.5" alpha="1" image="Scripts/door.png" soundloop="rain" sound="x"/>
                                  <hush dt="0.1" sound="stop"/>
                                </object>)");
    ASSERT_EQ(keypoints.size(), 3u);
    EXPECT_TRUE(keypoints[0].isFixed);
    EXPECT_FLOAT_EQ(keypoints[0].deltaTime, 0);
    EXPECT_FLOAT_EQ(keypoints[0].alpha, 0);
    EXPECT_FLOAT_EQ(keypoints[0].scale, 0.5f);
    EXPECT_EQ(keypoints[0].sound, "bell.wav");
    EXPECT_FALSE(keypoints[0].isLoopSound);
    EXPECT_FLOAT_EQ(keypoints[0].soundVolume, 0.3f);
    EXPECT_EQ(keypoints[1].image, "Scripts/door") << "a trailing .png is removed";
    EXPECT_EQ(keypoints[1].sound, "rain") << "soundloop takes precedence over sound";
    EXPECT_TRUE(keypoints[1].isLoopSound);
    EXPECT_FLOAT_EQ(keypoints[1].scale, -1) << "an absent scale leaves the scale";
    EXPECT_EQ(keypoints[2].sound, "stop");
}

// One bad number drops the whole list: in the second case the first child reads well, yet no
// keypoints come back. A fraction is refused for rotate, though dt takes one.
TEST(KeypointReaderTest, ANumberThatDoesNotReadAbandonsTheList) {
    const char* cases[] = {
        R"(<object x="ten"/>)",
        R"(<object><a dt="0.5"/><b dt="half"/></object>)",
        R"(<object rotate="12.5"/>)",
        R"(<object><a time="0,soon"/></object>)",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml));
        auto result = KeypointReader::Read(doc.document_element());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.keypoints.empty());
        EXPECT_TRUE(result.errorNode);
    }
}

// A leading plus, an exponent and spaces around the number are all accepted, and a negative scale
// is kept as written.
TEST(KeypointReaderTest, NumbersReadInTheInvariantCulture) {
    auto keypoints = ReadAll(R"(<object x="+1e2"><a dt=" 0.25 " scale="-0.5"/></object>)");
    ASSERT_EQ(keypoints.size(), 2u);
    EXPECT_FLOAT_EQ(keypoints[0].pos.x, 100);
    EXPECT_FLOAT_EQ(keypoints[1].deltaTime, 0.25f);
    EXPECT_FLOAT_EQ(keypoints[1].scale, -0.5f);
}

TEST(KeypointReaderTest, TheLogDescriptionNamesEveryField) {
    Keypoint k;
    k.deltaTime = 0.5f;
    k.alpha = 1;
    k.image = "Scripts/door";
    const std::string text = k.Describe();
    // Searching backwards from position 0 can only match at the start, so the next check asks for
    // an exact beginning. It also pins the -1 defaults of the scale and position, which were not
    // set above.
    EXPECT_EQ(text.rfind("deltaTime: 0.5; scale: -1; alpha:1; pos: (-1, -1, -1)", 0), 0u) << text;
    // The remaining fields are only looked for by name, in whatever order they come.
    for (const char* field : {"isDeltaDistanceX", "isFixed", "order", "rotate", "image: Scripts/door",
                              "sound", "isLoopSound", "soundVolume"})
        EXPECT_NE(text.find(field), std::string::npos) << field;
}

} // namespace
