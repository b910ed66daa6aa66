#include "engine/layout/layout_rebuilder.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_group.h"

#include <memory>

namespace engine {

namespace {
// Lives as long as the hook in the engine's frame: it expires with its engine.
std::weak_ptr<int> hookToken;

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
    if (!engine || !hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    hookToken = token;
    engine->AddPhaseHook(FramePhase::Layout, [token] { RebuildAll(); });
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
