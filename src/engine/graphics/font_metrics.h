#pragma once
// How wide text is: the interface the Text widget measures with. The backends fill it
// with real fonts; FixedFontMetrics gives every glyph the same advance, for tests.
#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width in pixels of one line of UTF-8 `text` (no rich-text tags) in `font` at `size` pixels.
    virtual float TextWidth(const std::string& font, int size, std::string_view text) = 0;
    // Distance between two baselines at `size` pixels.
    virtual float LineHeight(const std::string& font, int size) = 0;

    // The metrics widgets use in this run; a FixedFontMetrics until something else is set.
    static FontMetrics& Current();
    // Null restores the fixed metrics. The caller keeps ownership.
    static void SetCurrent(FontMetrics* metrics);
};

// Every code point advances size * advance pixels; lines are size * lineSpacing apart.
class FixedFontMetrics : public FontMetrics {
public:
    explicit FixedFontMetrics(float advance = 0.5f, float lineSpacing = 1.2f)
        : advance_(advance), lineSpacing_(lineSpacing) {}
    float TextWidth(const std::string& font, int size, std::string_view text) override;
    float LineHeight(const std::string& font, int size) override;

private:
    float advance_;
    float lineSpacing_;
};

} // namespace engine
