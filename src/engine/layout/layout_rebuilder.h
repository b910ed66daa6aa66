#pragma once
// The layout pass: every frame (FramePhase::Layout) the enabled content size fitters and
// layout groups of the loaded scenes place their children, parents before children. The
// pass visits only those components (they enlist when first enabled), never the rest of
// the scene, so a room of a thousand pictures costs it nothing.
namespace engine {

class Behaviour;
class ContentSizeFitter;
class GameObject;
class LayoutGroup;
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
    // Enlists a fitter or layout group for the pass (once; it leaves when destroyed).
    static void Enlist(LayoutGroup* group);
    static void Enlist(ContentSizeFitter* fitter);

private:
    static void Enlist(Behaviour* controller, bool group);
    static void RebuildSubtree(GameObject* object);
};

} // namespace engine
