/*
 * Answers text measurements through one metrics object chosen per run, with a fixed-advance
 * implementation that needs no font.
 */
#include "engine/graphics/font_metrics.h"

#include "engine/base/run_state.h"

namespace engine {

namespace {
using RunMetrics = RunChoice<FontMetrics, FixedFontMetrics>;
} // namespace

FontMetrics& FontMetrics::Current() {
    return Run<RunMetrics>().Get();
}

void FontMetrics::SetCurrent(FontMetrics* metrics) {
    Run<RunMetrics>().chosen = metrics;
}

float FixedFontMetrics::TextWidth(const std::string&, int size, std::string_view text) {
    int codePoints = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once: at size
    // 20 and advance 0.5 it is 10 pixels wide.
    for (unsigned char c : text)
        codePoints += (c & 0xC0) != 0x80;
    return static_cast<float>(codePoints) * static_cast<float>(size) * advance_;
}

float FixedFontMetrics::LineHeight(const std::string&, int size) {
    return static_cast<float>(size) * lineSpacing_;
}

} // namespace engine
