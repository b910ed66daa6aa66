#include "rules/rule_scene_probes.h"

namespace game {

std::function<int()> RuleSceneProbes::itemsLeftToFind;
std::function<std::optional<float>()> RuleSceneProbes::levelZoom;

float RuleSceneProbes::LevelZoom() {
    if (!levelZoom) return 1;
    return levelZoom().value_or(1.0f);
}

} // namespace game
