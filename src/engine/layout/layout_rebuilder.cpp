/*
 * Keeps a list of layout controllers for the run and calls them from the top of the hierarchy
 * down. Enabling a controller hooks RebuildAll into the layout phase and enlists it; each pass
 * drops destroyed entries, sorts the usable ones by depth and calls their SetLayout.
 * ForceRebuildLayoutImmediate does not use the list: it climbs to a layout root and walks the
 * objects below it.
 */
#include "engine/layout/layout_rebuilder.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_group.h"

#include <algorithm>

namespace engine {

namespace {
// Whether this run's frame has the layout pass; the hook goes with the engine.
struct LayoutHook {
    bool installed = false;
};

// The run's fitters and layout groups, in the order they were first enabled.
struct Controller {
    // Tests false once the component is destroyed, which is how RebuildAll finds entries to drop.
    Ref<Behaviour> component;
    // Set by the Enlist overload; SetLayout relies on it to choose the static_cast, so it must
    // match the real type.
    bool group;
};
struct LayoutControllers {
    std::vector<Controller> all;
};

// A disabled group or fitter does not count, so it ends the climb to the layout root.
bool TakesPartInLayout(const GameObject* o) {
    for (auto& c : o->components())
        if ((dynamic_cast<const LayoutGroup*>(c.get()) || dynamic_cast<const ContentSizeFitter*>(c.get())) &&
            c->isActiveAndEnabled())
            return true;
    return false;
}

// Counts ancestors: a root object is 0, and a child is one deeper than its parent.
int Depth(const GameObject* o) {
    int depth = 0;
    for (const GameObject* p = o->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// One controller's turn: fitters size their own rectangle before groups place children.
struct Turn {
    int depth;
    bool group;
    Behaviour* controller;
};

void SetLayout(const Turn& turn) {
    if (turn.group)
        static_cast<LayoutGroup*>(turn.controller)->SetLayout();
    else
        static_cast<ContentSizeFitter*>(turn.controller)->SetLayout();
}
} // namespace

void LayoutRebuilder::EnsureHooked() {
    auto* engine = Engine::Current();
    if (!engine) return;
    auto& hook = engine->state().Get<LayoutHook>();
    if (hook.installed) return;
    hook.installed = true;
    engine->AddPhaseHook(FramePhase::Layout, [] { RebuildAll(); });
}

void LayoutRebuilder::Enlist(LayoutGroup* group) {
    Enlist(group, true);
}

void LayoutRebuilder::Enlist(ContentSizeFitter* fitter) {
    Enlist(fitter, false);
}

void LayoutRebuilder::Enlist(Behaviour* controller, bool group) {
    auto& all = Run<LayoutControllers>().all;
    auto same = [controller](const Controller& c) { return c.component == controller; };
    // Enabling a component again finds its entry and adds nothing, so it gets one turn in a pass.
    if (std::none_of(all.begin(), all.end(), same)) all.push_back({controller, group});
}

void LayoutRebuilder::RebuildSubtree(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return;
    // Fitters go first so that groups place children in the resized rectangle; the recursion comes
    // last, when the children's own rectangles have been set.
    for (auto* fitter : object->GetComponents<ContentSizeFitter>())
        if (fitter->isActiveAndEnabled()) fitter->SetLayout();
    for (auto* group : object->GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout();
    for (size_t i = 0; i < object->children().size(); ++i)
        RebuildSubtree(object->children()[i].get());
}

void LayoutRebuilder::RebuildAll() {
    auto* engine = Engine::Current();
    if (!engine) return;
    const Scene* active = &engine->scenes().GetActiveScene();
    const Scene* persistent = &engine->scenes().persistentScene();
    auto& all = Run<LayoutControllers>().all;
    // This must precede the loop below, which uses each component without a check.
    std::erase_if(all, [](const Controller& c) { return !c.component; });
    std::vector<Turn> turns;
    for (auto& controller : all) {
        Behaviour* c = controller.component.Get();
        const Scene* scene = c->gameObject()->scene();
        // Controllers that are disabled or in another scene are skipped but stay listed, so a
        // later pass can pick them up again.
        if (!c->isActiveAndEnabled() || (scene != active && scene != persistent)) continue;
        turns.push_back({Depth(c->gameObject()), controller.group, c});
    }
    // Parents before children; on one object the fitter first. A layout reads only its own
    // rectangle (set by its ancestors) and its children, so objects at one depth are free.
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) {
        // False sorts before true, which puts the fitter ahead; turns that tie keep the order in
        // which they enlisted.
        return a.depth != b.depth ? a.depth < b.depth : a.group < b.group;
    });
    for (auto& turn : turns)
        SetLayout(turn);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    GameObject* root = rect->gameObject();
    // The climb stops at the first parent without an active controller, so a group above a plain
    // object is not reached.
    for (GameObject* p = root->parent(); p && TakesPartInLayout(p); p = p->parent())
        root = p;
    RebuildSubtree(root);
}

} // namespace engine
