#pragma once
// Text with colour tags: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=red>" up to
// "</color>" (tags nest), and "<b>", "<i>" with their closing tags. A tag that does not
// read as one stays in the text as written.
#include "engine/base/math_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    bool operator==(const StyledRun&) const = default;
};

class RichText {
public:
    // The text cut into runs of one style; without `richText` one run of `base` colour.
    static std::vector<StyledRun> Parse(std::string_view text, bool richText, Color base);
    // A tag's colour value: "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; empty when not one.
    static std::optional<Color> ParseColorValue(std::string_view value);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
};

} // namespace engine
