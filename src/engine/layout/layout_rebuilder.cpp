#include "engine/layout/layout_rebuilder.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_group.h"

namespace engine {

namespace {
// Whether this run's frame has the layout pass; the hook goes with the engine.
struct LayoutHook {
    bool installed = false;
};

bool TakesPartInLayout(const GameObject* o) {
    for (auto& c : o->components())
        if ((dynamic_cast<const LayoutGroup*>(c.get()) || dynamic_cast<const ContentSizeFitter*>(c.get())) &&
            c->isActiveAndEnabled())
            return true;
    return false;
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

void LayoutRebuilder::RebuildSubtree(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return;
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
    for (auto* scene : {&engine->scenes().GetActiveScene(), &engine->scenes().persistentScene()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            RebuildSubtree(scene->roots()[i].get());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    GameObject* root = rect->gameObject();
    for (GameObject* p = root->parent(); p && TakesPartInLayout(p); p = p->parent())
        root = p;
    RebuildSubtree(root);
}

} // namespace engine
