#pragma once
// Text measured with the real fonts (SDL_ttf); installed as FontMetrics::Current() while
// it lives.
#include "engine/graphics/font_metrics.h"
#include "engine/text/font_library.h"

namespace engine {

class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(FontLibrary& fonts);
    ~TtfFontMetrics() override;
    TtfFontMetrics(const TtfFontMetrics&) = delete;
    TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

    float TextWidth(const std::string& font, int size, std::string_view text) override;
    float LineHeight(const std::string& font, int size) override;

private:
    FontLibrary& fonts_;
    FixedFontMetrics fallback_;
};

} // namespace engine
