/*
 * Measures text with fonts from a FontLibrary, which must outlive this object, and uses fixed
 * metrics when no font can be had.
 */
#include "engine/text/ttf_font_metrics.h"

namespace engine {

TtfFontMetrics::TtfFontMetrics(FontLibrary& fonts) : fonts_(fonts) {
    FontMetrics::SetCurrent(this);
}

TtfFontMetrics::~TtfFontMetrics() {
    // Metrics installed later by someone else are left in place.
    if (&FontMetrics::Current() == this) FontMetrics::SetCurrent(nullptr);
}

float TtfFontMetrics::TextWidth(const std::string& font, int size, std::string_view text) {
    TTF_Font* f = fonts_.Get(font, size);
    if (!f) return fallback_.TextWidth(font, size, text);
    if (text.empty()) return 0;
    int total = 0;
    for (const auto& piece : fonts_.Split(f, size, text)) {
        int w = 0, h = 0;
        // One piece that fails discards the sum, so real and fixed widths are not mixed.
        if (TTF_SizeUTF8(piece.font, piece.text.c_str(), &w, &h) != 0)
            return fallback_.TextWidth(font, size, text);
        total += w;
    }
    return static_cast<float>(total);
}

float TtfFontMetrics::LineHeight(const std::string& font, int size) {
    TTF_Font* f = fonts_.Get(font, size);
    if (!f) return fallback_.LineHeight(font, size);
    return static_cast<float>(TTF_FontLineSkip(f));
}

} // namespace engine
