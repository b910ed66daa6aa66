/*
 * Forwards an event to the live rule manager together with the scene that is active at that
 * moment, and returns the manager's answer.
 */
#include "play/find_rule_events.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "rules/game_play_manager.h"

namespace game {

bool FindRuleEvents::Raise(Rule::EventType event, engine::GameObject* item) {
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    if (!manager) return false;
    return manager->RiseEvent(event, engine::SceneManager::Get().GetActiveScene(), item ? item->name() : "",
                              item);
}

bool FindRuleEvents::Raise(Rule::EventType event) {
    // The null item marks the missing actor.
    return Raise(event, nullptr);
}

} // namespace game
