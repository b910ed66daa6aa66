#pragma once
// The sizes a rectangle asks for, from the layout elements on its object.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    // Minimum size on `axis` (0 width, 1 height); 0 when nothing says.
    static float GetMinSize(const RectTransform* rect, int axis);
    // Preferred size, never below the minimum; the minimum when nothing says.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    // Flexible share; 0 when nothing says.
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Whether a layout group leaves the object out (inactive, or a LayoutElement says so).
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace engine
