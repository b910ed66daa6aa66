/*
 * Compares world-space centres with the window's world bounds and switches each graphic's enabled
 * flag, leaving its game object active.
 */
#include "ui/cell_window.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/graphic.h"

namespace game {

void CellWindow::Describe(engine::Fields<CellWindow>&) {}

void CellWindow::LateUpdate() {
    Refresh();
}

void CellWindow::Refresh() {
    const engine::Rect window = rectTransform()->WorldBounds();
    for (engine::Graphic* cell : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        // The window's own graphic is among the results and must not be switched.
        if (cell->gameObject() == gameObject()) continue;
        const bool inside = window.Contains(cell->rectTransform()->WorldBounds().center());
        if (cell->enabled() != inside) cell->SetEnabled(inside);
    }
}

} // namespace game
