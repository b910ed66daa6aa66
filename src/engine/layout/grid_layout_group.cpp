/*
 * Arranges children in equal cells and reports the size such a grid asks for. SetLayout turns the
 * child count and the rectangle into columns and rows through CellCounts, trims them to what the
 * children fill, aligns that block inside the padding and maps each child index to a cell.
 * LayoutMin and LayoutPreferred answer in cells, which SpanOf converts to lengths. In flexible
 * mode the preferred height depends on the current width, so the width must be settled first.
 */
#include "engine/layout/grid_layout_group.h"

#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "engine/layout/layout_field_codecs.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
    f.field("padding", &GridLayoutGroup::padding)
        .field("childAlignment", &GridLayoutGroup::childAlignment, TextAnchorNames())
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startCorner", &GridLayoutGroup::startCorner,
               {{"UpperLeft", GridCorner::UpperLeft},
                {"UpperRight", GridCorner::UpperRight},
                {"LowerLeft", GridCorner::LowerLeft},
                {"LowerRight", GridCorner::LowerRight}})
        .field("startAxis", &GridLayoutGroup::startAxis,
               {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}})
        .field("constraint", &GridLayoutGroup::constraint,
               {{"Flexible", GridConstraint::Flexible},
                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                {"FixedRowCount", GridConstraint::FixedRowCount}})
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

float GridLayoutGroup::SpanOf(int axis, int cells) const {
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    // Without cells there are no gaps either; the formula below would subtract one spacing.
    if (cells <= 0) return PaddingOn(axis);
    // Three cells of 100 with gaps of 10 take 300 + 20 = 320, plus the padding.
    return PaddingOn(axis) + cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1);
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    // Keeps the line length at 1 or more, since SetLayout divides by it.
    int fixed = std::max(1, constraintCount);
    Rect r = rectTransform()->rect();
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, CeilDiv(count, columns));
        return;
    }
    if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, CeilDiv(count, rows));
        return;
    }
    auto fit = [](float room, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        // One gap is added to the room because the last cell needs none after it: a room of 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
        // from losing a cell that fits exactly, and the result is 1 even when no cell fits.
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(r.width - PaddingOn(0), cellSize.x, spacing.x);
    rows = fit(r.height - PaddingOn(1), cellSize.y, spacing.y);
}

float GridLayoutGroup::LayoutMin(int axis) const {
    int n = static_cast<int>(rectChildren().size());
    if (constraint == GridConstraint::FixedColumnCount)
        return SpanOf(axis, axis == 0 ? constraintCount : CeilDiv(n, constraintCount));
    if (constraint == GridConstraint::FixedRowCount)
        return SpanOf(axis, axis == 1 ? constraintCount : CeilDiv(n, constraintCount));
    // A flexible grid can shrink to one cell on each axis, or to bare padding when empty.
    return SpanOf(axis, n > 0 ? 1 : 0);
}

float GridLayoutGroup::LayoutPreferred(int axis) const {
    int n = static_cast<int>(rectChildren().size());
    if (constraint != GridConstraint::Flexible) return LayoutMin(axis);
    // Aims for a roughly square grid: 10 children give ceil(3.16) = 4 columns.
    if (axis == 0) return SpanOf(0, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    int columns = 1, rows = 1;
    // The height follows from the columns the current width holds: 10 children in 4 columns ask
    // for 3 rows.
    CellCounts(n, columns, rows);
    return SpanOf(1, CeilDiv(n, columns));
}

void GridLayoutGroup::SetLayout() {
    auto children = rectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    int perLine = startAxis == GridAxis::Horizontal ? columns : rows;
    int usedColumns, usedRows;
    if (startAxis == GridAxis::Horizontal) {
        // Alignment should move only the block that children fill: 3 children where 5 columns fit
        // are aligned as 3 columns.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    // GetStartOffset adds the padding itself, so it is taken off the span here.
    float startX = GetStartOffset(0, SpanOf(0, usedColumns) - PaddingOn(0));
    float startY = GetStartOffset(1, SpanOf(1, usedRows) - PaddingOn(1));
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // This relies on the order of GridCorner: odd values are the right corners and values from
        // 2 up the lower ones. Mirroring turns x = 0 into 3 when 4 columns are used.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        auto* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace engine
