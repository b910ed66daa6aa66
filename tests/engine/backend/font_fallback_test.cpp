// Characters the game's font lacks (Chinese) are set in the fallback font; everything the
// game's font has (Latin, Cyrillic) stays in it, in one piece.
#include "engine/io/resources.h"
#include "engine/text/font_library.h"
#include "engine/text/ttf_font_metrics.h"
#include "harness/engine_harness.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Copies real font files into the harness's content folder and lets FontLibrary cut text into
// pieces, each carrying the font it is to be set in. Pieces() turns that cut into a bracketed
// string the tests can compare, and the width test checks that TtfFontMetrics measures along the
// same cut. SetUp brings only the game's font, so a test that needs the fallback copies it before
// asking for it.
struct FontFallbackTest : ::testing::Test {
    testing_support::EngineHarness h;
    FontLibrary fonts;
    void SetUp() override { Copy("DejaVuSans.ttf"); }
    void Copy(const std::string& file) {
        std::filesystem::create_directories(h.contentDir() / "Resources/Fonts");
        std::filesystem::copy_file(testing_support::DemoContent() / "Resources/Fonts" / file,
                                   h.contentDir() / "Resources/Fonts" / file);
    }
    TTF_Font* Main() { return fonts.Get("", 20); }
    // The pieces as "text" for the game's font and "[text]" for the fallback.
    std::string Pieces(std::string_view text) {
        std::string shown;
        for (const auto& piece : fonts.Split(Main(), 20, text)) {
            // This compares pointers, so it holds only if asking again for the same font and size
            // gives back the same TTF_Font.
            EXPECT_EQ(piece.font, piece.fallback ? fonts.Fallback(20) : Main());
            shown += piece.fallback ? "[" + piece.text + "]" : piece.text;
        }
        return shown;
    }
};

TEST_F(FontFallbackTest, TextIsCutWhereTheGameFontLacksGlyphs) {
    Copy("DroidSansFallbackFull.ttf");
    ASSERT_NE(fonts.Fallback(20), nullptr);
    struct {
        const char* text;
        const char* pieces;
    } cases[] = {
        {"Brass key", "Brass key"},     {"Дом часовщика", "Дом часовщика"},
        {"钟表匠之家", "[钟表匠之家]"}, {"还需要 3 颗 \u2605", "[还需要] 3 [颗] \u2605"},
        {"%@（一对）", "%@[（一对）]"}, {"", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
    // Pieces() would show the same text if it were cut in two within one font, so the number of
    // pieces is checked separately.
    EXPECT_EQ(fonts.Split(Main(), 20, "Brass key").size(), 1u);
}

TEST_F(FontFallbackTest, WithoutTheFallbackFontEverythingStaysInTheGameFontAndItIsToldOnce) {
    LogCapture log;
    EXPECT_EQ(Pieces("钟表 key 钟"), "钟表 key 钟");
    EXPECT_EQ(Pieces("钟"), "钟");
    // Two strings with missing glyphs have been split by now, yet the warning is logged once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no fallback font \"Fonts/DroidSansFallbackFull\""));
    EXPECT_EQ(Pieces("Brass"), "Brass");
}

TEST_F(FontFallbackTest, TheMeasuredWidthIsTheSumOfThePiecesInTheirFonts) {
    Copy("DroidSansFallbackFull.ttf");
    TtfFontMetrics metrics(fonts);
    auto width = [](TTF_Font* font, const char* text) {
        int w = 0, height = 0;
        TTF_SizeUTF8(font, text, &w, &height);
        return static_cast<float>(w);
    };
    // The space belongs to the first piece, so it is measured in the game's font along with
    // "Mira".
    EXPECT_EQ(metrics.TextWidth("", 20, "Mira 米拉"),
              width(Main(), "Mira ") + width(fonts.Fallback(20), "米拉"));
    EXPECT_EQ(metrics.TextWidth("", 20, "Brass key"), width(Main(), "Brass key"));
    // The fallback's glyph is measured, not the game font's empty box.
    EXPECT_NE(metrics.TextWidth("", 20, "米"), width(Main(), "米"));
}

} // namespace
