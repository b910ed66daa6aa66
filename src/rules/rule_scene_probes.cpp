/*
 * Asks optional services for scene facts and supplies a neutral answer when they are absent.
 */
#include "rules/rule_scene_probes.h"

#include "engine/core/engine.h"
#include "rules/find_progress_service.h"
#include "rules/level_zoom_service.h"

namespace game {

int RuleSceneProbes::ItemsLeftToFind() {
    auto* find = engine::FindService<FindProgressService>();
    return find ? find->ItemsLeftToFind() : 0;
}

float RuleSceneProbes::LevelZoom() {
    auto* zoom = engine::FindService<LevelZoomService>();
    // A missing service and a service without a value both give 1, which leaves a scaled move
    // unchanged.
    return zoom ? zoom->LevelZoom().value_or(1.0f) : 1.0f;
}

} // namespace game
