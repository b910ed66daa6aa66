/*
 * Registers the rules' component type under the text name by which the registry finds it.
 */
#include "rules/rules_types.h"

#include "engine/core/fields.h"
#include "rules/game_play_manager.h"

namespace game {

void RegisterRulesTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<GamePlayManager>(registry, "GamePlayManager");
}

} // namespace game
