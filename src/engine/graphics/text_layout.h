#pragma once
// Breaking styled text into lines at a width, measured with the current FontMetrics.
#include "engine/graphics/rich_text.h"

#include <string>
#include <vector>

namespace engine {

// A piece of one line in one style; x is its left edge from the line's start.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float x = 0;
    float width = 0;
};

// One laid-out line. x, y place its upper-left corner in the text's local rectangle
// (y is the top of the line box; the line occupies y - height .. y).
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;

    std::string PlainText() const;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float maxWidth = 0;
    // A word longer than the width had to be cut between letters.
    bool brokeWord = false;
};

class TextLayout {
public:
    // Lines of `runs` at `fontSize`; with `wrap`, no line is wider than `width` (words
    // longer than that are cut between letters). Lines start at x = 0, y = 0.
    static TextLayoutResult Lay(const std::vector<StyledRun>& runs, const std::string& font, int fontSize,
                                bool wrap, float width);
};

} // namespace engine
