#pragma once
// The layout pass: every frame (FramePhase::Layout) content size fitters and layout
// groups of the loaded scenes place their children, parents before children.
namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the layout root that holds `rect` (the topmost ancestor that is still laid
    // out by a group or fitter) at once, e.g. to read sizes in the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Lays out every loaded scene.
    static void RebuildAll();
    // Puts the layout pass into the running engine's frame once; layout components and
    // the event system call it when enabled.
    static void EnsureHooked();

private:
    static void RebuildSubtree(GameObject* object);
};

} // namespace engine
