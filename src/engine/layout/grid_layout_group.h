#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a
// start corner. The number of columns or rows follows from the width, or is fixed.
#include "engine/base/math_types.h"
#include "engine/layout/layout_group.h"

namespace engine {

template <class T> class Fields;

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Describe(Fields<GridLayoutGroup>& f);
    void SetLayout() override;
    float LayoutMin(int axis) const override;
    float LayoutPreferred(int axis) const override;

private:
    // Columns and rows the rectangle holds (before the children's count is considered).
    void CellCounts(int count, int& columns, int& rows) const;
    float SpanOf(int axis, int cells) const;
};

} // namespace engine
