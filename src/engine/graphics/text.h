#pragma once
// A text drawn in its rectangle: font, size (or the largest size between the best-fit
// bounds that fits), alignment to one of nine anchors, wrapping at the width or running
// over, lines past the height cut off or running over, and colour tags. It draws its
// lines(): each line's runs with their colours, placed in the local rectangle.
#include "engine/base/resource_path.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/text_layout.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/text_anchor.h"

#include <string>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    ResourcePath font;
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static void Describe(Fields<Text>& f);

    // The size the lines are drawn at: fontSize, or the best fit.
    int resolvedFontSize() const;
    // Width of the longest line without wrapping, at fontSize.
    float preferredWidth() const;
    // Height of all lines wrapped at the current width, at fontSize.
    float preferredHeight() const;
    // The lines as drawn in the current rectangle.
    const std::vector<TextLine>& lines() const;
    // A run's colour as drawn: its tag colour (or the text colour) x tint, alpha x groups.
    Color RunFinalColor(const TextRun& run) const;

    float LayoutPreferred(int axis) const override {
        return axis == 0 ? preferredWidth() : preferredHeight();
    }

protected:
    // Its lines at the resolved size, faded by the final alpha; an outline pass in the
    // outline's colour.
    void SubmitPass(DrawList& list, const DrawContext& context, const DrawPass& pass) const override;

private:
    struct Cache {
        std::string text, font;
        int fontSize = -1, minSize = 0, maxSize = 0;
        float lineSpacing = 0;
        bool rich = false, bestFit = false;
        TextAnchor alignment{};
        HorizontalWrapMode hWrap{};
        VerticalWrapMode vWrap{};
        Rect rect;
        Color color;
        int resolved = 0;
        std::vector<TextLine> lines;
        bool operator==(const Cache& o) const;
    };
    std::vector<StyledRun> Runs() const;
    TextLayoutResult LayAt(int size, float width, bool wrap) const;
    bool Fits(int size, Rect r) const;
    void Refresh() const;
    mutable Cache cache_;
};

} // namespace engine
