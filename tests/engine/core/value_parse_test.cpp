// Field values from scene-file text: a number takes one sign at most, and a binding names
// an object, a component and a method.
#include "engine/base/value_parse.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Spaces around the number are dropped, so " +7 " reads as 7, but a space between sign and digits
// is refused, as in "+ 5".
TEST(ValueParseTest, ANumberTakesOneSignAtMost) {
    struct Case {
        const char* text;
        bool reads;
        int value;
    } cases[] = {
        {"5", true, 5},    {"+5", true, 5},   {"-5", true, -5}, {" +7 ", true, 7}, {"+-5", false, 0},
        {"++5", false, 0}, {"-+5", false, 0}, {"+", false, 0},  {"--5", false, 0}, {"+ 5", false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No case has the value 99, so finding it afterwards proves that a refused text wrote
        // nothing.
        int i = 99;
        float f = 99;
        EXPECT_EQ(ParseInt(c.text, i), c.reads);
        EXPECT_EQ(ParseFloat(c.text, f), c.reads);
        EXPECT_EQ(i, c.reads ? c.value : 99) << "a refused text leaves the value as it was";
        EXPECT_EQ(f, c.reads ? static_cast<float>(c.value) : 99.0f);
    }
}

// The refused texts each lack a part once spaces are trimmed: "a: .Play" has no component,
// "a:Animator. (x)" has no method and ":Animator.Play" has no object.
TEST(ValueParseTest, ABindingNamesAComponentAndAMethod) {
    struct Case {
        const char* text;
        bool reads;
    } cases[] = {
        {"Panel:Animator.SetTrigger(closePanel)", true},
        {"Panel : Animator . Play", true},
        {"a: .Play", false},
        {"a:Animator. (x)", false},
        {"a: . (bc  )", false},
        {"a:Animator.", false},
        {":Animator.Play", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto b = ParseBinding(c.text);
        ASSERT_EQ(b.has_value(), c.reads);
        // A refused text holds no binding to look into.
        if (!b) continue;
        EXPECT_FALSE(b->object.empty());
        EXPECT_FALSE(b->component.empty());
        EXPECT_FALSE(b->method.empty());
    }
    // Spaces around the colon and the dot must not end up in the names.
    auto b = ParseBinding("Panel : Animator . Play");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->object, "Panel");
    EXPECT_EQ(b->component, "Animator");
    EXPECT_EQ(b->method, "Play");
}

} // namespace
