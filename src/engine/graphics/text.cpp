/*
 * Lays a text out in its rectangle and submits the lines for drawing. Refresh is the centre: it
 * compares the present fields and rectangle with those of the last layout and, when they differ,
 * picks the size, lays the runs, cuts and aligns the lines and stores them in cache_. Drawing,
 * lines() and resolvedFontSize() read that cache, while the preferred sizes lay the text afresh at
 * fontSize and leave it alone.
 */
#include "engine/graphics/text.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/font_metrics.h"

#include <algorithm>

namespace engine {

void Text::Describe(Fields<Text>& f) {
    f.field("font", &Text::font)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("supportRichText", &Text::supportRichText)
        .field("alignment", &Text::alignment, TextAnchorNames())
        .field("horizontalOverflow", &Text::horizontalOverflow,
               {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .field("verticalOverflow", &Text::verticalOverflow,
               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}})
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

// Compares the inputs only. The results, resolved and lines, are left out because a fresh key does
// not have them yet and would not match. A new field that changes the layout must be added both
// here and in Refresh.
bool Text::Cache::operator==(const Cache& o) const {
    return text == o.text && font == o.font && fontSize == o.fontSize && minSize == o.minSize &&
           maxSize == o.maxSize && lineSpacing == o.lineSpacing && rich == o.rich && bestFit == o.bestFit &&
           alignment == o.alignment && hWrap == o.hWrap && vWrap == o.vWrap && rect == o.rect &&
           color == o.color;
}

std::vector<StyledRun> Text::Runs() const {
    return RichText::Parse(text, supportRichText, color);
}

TextLayoutResult Text::LayAt(int size, float width, bool wrap) const {
    // Sizes below 1 are laid at 1. Line spacing stretches the line heights and has no effect on
    // where lines break.
    auto result = TextLayout::Lay(Runs(), font.path, std::max(1, size), wrap, width);
    for (auto& l : result.lines)
        l.height *= lineSpacing;
    return result;
}

bool Text::Fits(int size, Rect r) const {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    auto laid = LayAt(size, r.width, wrap);
    // A word cut between letters counts as not fitting, so best fit prefers a smaller size that
    // keeps words whole.
    if (wrap && laid.brokeWord) return false;
    if (!wrap && laid.maxWidth > r.width + 0.001f) return false;
    // All lines share one height, so the first stands for the rest. The 0.001 absorbs rounding.
    float height = laid.lines.empty() ? 0 : laid.lines.front().height * static_cast<float>(laid.lines.size());
    return height <= r.height + 0.001f;
}

int Text::resolvedFontSize() const {
    Refresh();
    return cache_.resolved;
}

void Text::Refresh() const {
    Cache key;
    key.text = text;
    key.font = font.path;
    key.fontSize = fontSize;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.lineSpacing = lineSpacing;
    key.rich = supportRichText;
    key.bestFit = resizeTextForBestFit;
    key.alignment = alignment;
    key.hWrap = horizontalOverflow;
    key.vWrap = verticalOverflow;
    key.rect = rectTransform()->rect();
    // The colour is an input because the laid runs carry it. The tint is not: it is applied when
    // drawing, so changing it needs no new layout.
    key.color = color;
    if (key == cache_) return;
    Rect r = key.rect;
    int size = fontSize;
    if (resizeTextForBestFit) {
        // The largest size that fits; the minimum when none does.
        int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)),
            hi = std::max(lo, resizeTextMaxSize);
        // A binary search, which counts on smaller sizes fitting whenever a larger one does. With
        // bounds 10 and 40 it tries 25 first, then searches 26..40 if that fits and 10..24 if not.
        // Bounds given the wrong way round collapse to the maximum.
        size = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(mid, r)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    auto laid = LayAt(size, r.width, horizontalOverflow == HorizontalWrapMode::Wrap);
    auto& lines = laid.lines;
    float lineHeight = lines.empty() ? 0 : lines.front().height;
    if (verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        // Only whole lines stay: a height of 50 with lines of 20 keeps 2. A negative height is
        // raised to 0 before the cast to an unsigned type.
        size_t keep = static_cast<size_t>(std::max(0.0f, (r.height + 0.001f) / lineHeight));
        if (lines.size() > keep) lines.resize(keep);
    }
    float total = lineHeight * static_cast<float>(lines.size());
    // y grows upwards. With a height of 100, lines totalling 40 and a fraction of 0.5, the first
    // line starts 30 below the top edge. When the lines are taller than the rectangle the
    // difference is negative, and they stick out above it by that fraction.
    float top = r.yMax() - (r.height - total) * VerticalFractionFromTop(alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].x = r.x + (r.width - lines[i].width) * HorizontalFraction(alignment);
        lines[i].y = top - lineHeight * static_cast<float>(i);
    }
    key.resolved = size;
    key.lines = std::move(lines);
    cache_ = std::move(key);
}

const std::vector<TextLine>& Text::lines() const {
    Refresh();
    return cache_.lines;
}

void Text::SubmitPass(DrawList& list, const DrawContext& context, const DrawPass& pass) const {
    const Color final = context.color;
    if (final.a <= 0 || lines().empty()) return;
    TextCommand t;
    t.id = GetInstanceID();
    t.font = font.path;
    t.fontSize = resolvedFontSize();
    // Points into cache_ instead of copying; the next new layout replaces these lines.
    t.lines = &lines();
    t.runTint = tintColor;
    t.ownAlpha = color.a * tintColor.a;
    // A pass with a tint sends that colour, its alpha multiplied by the final one. Without a tint
    // it sends white, which carries only the final alpha.
    t.color = pass.tint ? Color(pass.tint->r, pass.tint->g, pass.tint->b, pass.tint->a * final.a)
                        : Color(1, 1, 1, final.a);
    t.offset = pass.offset;
    t.placement = {rectTransform()->LocalToWorld(), context.screenOrigin};
    list.AddText(t);
}

float Text::preferredWidth() const {
    // Without wrapping the width is not used, so 0 will do.
    return LayAt(fontSize, 0, false).maxWidth;
}

float Text::preferredHeight() const {
    // The height depends on the rectangle's present width, so the width has to be set before this
    // is asked.
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    auto laid = LayAt(fontSize, rectTransform()->rect().width, wrap);
    if (laid.lines.empty()) return 0;
    return laid.lines.front().height * static_cast<float>(laid.lines.size());
}

Color Text::RunFinalColor(const TextRun& run) const {
    Color c = run.color * tintColor;
    c.a *= CanvasGroup::Cascade(gameObject()).alpha;
    return c;
}

} // namespace engine
