// The XML helpers: number forms content is written in, lines of nodes, descendants.
#include "engine/io/xml.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(InvariantNumber, ReadsEveryNumberStyle) {
    struct Case {
        const char* text;
        // An empty optional means the text has to be refused.
        std::optional<double> value;
    };
    // Commas are dropped wherever they stand, so "1,5" is 15 and not one and a half. A trailing
    // minus or a pair of parentheses negates, but two signs at once, as in "(-1)", are refused.
    // The \xC2\xA4 bytes sit in a literal of their own because a hex escape would otherwise
    // swallow the digit 7 after them.
    const Case cases[] = {
        {"12", 12},
        {"  3.5 ", 3.5},
        {"-2", -2},
        {"+2", 2},
        {"2-", -2},
        {"(4)", -4},
        {"1,5", 15},
        {"1,000.25", 1000.25},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"5.", 5},
        {"\xC2\xA4"
         "7",
         7},
        {"7\xC2\xA4", 7},
        {"-\xC2\xA4"
         "7",
         -7},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"(-1)", std::nullopt},
        {"1 2", std::nullopt},
        {"#speed", std::nullopt},
        {".", std::nullopt},
    };
    for (auto& c : cases) {
        auto got = xml::ParseInvariantNumber(c.text);
        // ASSERT rather than EXPECT: a number where none is expected has to stop the test before
        // the empty expected value is read below.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << "\"" << c.text << "\"";
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << "\"" << c.text << "\"";
        }
    }
}

TEST(DecimalInteger, AcceptsOnlyPlainWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Stricter than the number form above: "1.0" and "1,000" are refused, and 2147483648, one past
    // the largest int, is refused rather than wrapped. The smallest int is written as -2147483647
    // - 1 because 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {{"42", 42},
                          {" -7 ", -7},
                          {"+3", 3},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},
                          {"1.0", std::nullopt},
                          {"1,000", std::nullopt},
                          {"", std::nullopt},
                          {"0x10", std::nullopt}};
    for (auto& c : cases)
        EXPECT_EQ(xml::ParseDecimalInteger(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(XmlDocument, KnowsTheLinesOfItsNodesAndOfItsErrors) {
    xml::Document doc;
    ASSERT_TRUE(doc.Parse(
        "<map>\n  <level name=\"a\"/>\n  <group>\n    <level name=\"b\"/>\n  </group>\n</map>", "map.xml"));
    auto levels = xml::ElementsByTag(doc.root(), "level");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(doc.LineOf(levels[0]), 2);
    EXPECT_EQ(doc.Where(levels[1]), "map.xml:4");
    EXPECT_EQ(xml::Attr(levels[1], "name"), "b");
    EXPECT_EQ(xml::Attr(levels[1], "missing", "fallback"), "fallback");
    // Two levels and the group; the root itself is not counted.
    EXPECT_EQ(xml::Descendants(doc.root()).size(), 3u);

    xml::Document broken;
    EXPECT_FALSE(broken.Parse("<map>\n<level>\n</map>", "broken.xml"));
    EXPECT_EQ(broken.errorLine(), 3);
    EXPECT_FALSE(broken.error().empty());
}

TEST(XmlDocument, InnerTextJoinsNestedText) {
    xml::Document doc;
    ASSERT_TRUE(doc.Parse("<t>Find the <b>old</b> key</t>", "t.xml"));
    EXPECT_EQ(xml::InnerText(doc.root()), "Find the old key");
}
