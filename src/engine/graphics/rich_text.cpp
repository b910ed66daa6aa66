/*
 * Cuts tagged text into runs of one style. Parse walks the text and tries what stands between "<"
 * and the next ">" as a tag; a known tag closes the current run and changes the style, while
 * anything else leaves the "<" as ordinary text. Colour tags go through ParseColorValue, which
 * reads hex digits or looks in the name table. StripTags runs the same parse and joins the texts.
 */
#include "engine/graphics/rich_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {
struct NamedColor {
    const char* name;
    Color color;
};

const NamedColor kNames[] = {
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.5f, 0, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A bad digit or any length but 3, 6 or 8 gives no colour. A single digit is doubled by the factor
// 17: "F" is 15 * 17 = 255, so 1.0, and "8" is 136, the same as "88".
std::optional<Color> ParseHex(std::string_view hex) {
    std::vector<int> d;
    for (char c : hex) {
        int v = HexDigit(c);
        if (v < 0) return std::nullopt;
        d.push_back(v);
    }
    auto byte = [&](size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
    auto nibble = [&](size_t i) { return static_cast<float>(d[i] * 17) / 255.0f; };
    if (d.size() == 3) return Color{nibble(0), nibble(1), nibble(2), 1};
    if (d.size() == 6) return Color{byte(0), byte(2), byte(4), 1};
    if (d.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
}

// The tags open at one point of the text. The last colour is the one in force, and popping it
// brings back the one outside it. Bold and italic are depths, so in "<b><b>x</b>y</b>" the y is
// still bold.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

// Applies a tag's effect; false when the text between < and > is not a known tag.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag.starts_with("color=")) {
        auto value = tag.substr(6);
        // Quotes come off only as a matching pair; the size check keeps a lone quote from counting
        // as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        auto color = RichText::ParseColorValue(value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag == "/color") {
        // A closing tag with nothing open is refused, so it stays visible in the text.
        if (style.colors.empty()) return false;
        style.colors.pop_back();
        return true;
    }
    if (tag == "b" || tag == "i") return (tag == "b" ? ++style.bold : ++style.italic), true;
    if (tag == "/b" && style.bold > 0) return --style.bold, true;
    if (tag == "/i" && style.italic > 0) return --style.italic, true;
    return false;
}
} // namespace

std::optional<Color> RichText::ParseColorValue(std::string_view value) {
    // A leading "#" settles it as hex; the name table is not tried afterwards. Names match in any
    // letter case.
    if (value.starts_with("#")) return ParseHex(value.substr(1));
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto& n : kNames)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

std::vector<StyledRun> RichText::Parse(std::string_view text, bool richText, Color base) {
    std::vector<StyledRun> runs;
    if (!richText) {
        if (!text.empty()) runs.push_back({std::string(text), base});
        return runs;
    }
    Style style;
    auto current = [&] {
        StyledRun r;
        r.color = style.colors.empty() ? base : style.colors.back();
        r.bold = style.bold > 0;
        r.italic = style.italic > 0;
        return r;
    };
    StyledRun run = current();
    // Stores the run only when it holds text, so "<b></b>" adds nothing, and then starts an empty
    // one.
    auto flush = [&] {
        if (!run.text.empty()) runs.push_back(std::move(run));
        run = current();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // In "a < b <i>c" the first "<" pairs with the ">" of the later tag. " b <i" is no
            // tag, so just that "<" is kept and the scan goes on to find "<i>" by itself.
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                Style trial = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
                    // The text so far is flushed before the style changes, so it keeps the old
                    // one. The flush starts its new run in the old style, which is why the run is
                    // made again below.
                    flush();
                    style = std::move(trial);
                    run = current();
                    i = close;
                    continue;
                }
            }
        }
        run.text += text[i];
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, true, Color::White()))
        out += r.text;
    return out;
}

} // namespace engine
