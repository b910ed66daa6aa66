/*
 * Looks all three services up afresh on each call, so nothing is cached here.
 */
#include "app/play_logic_service.h"

#include "engine/core/engine.h"

namespace game {

std::array<PlayLogicService*, 3> PlayLogics() {
    return {engine::FindService<FindLogicService>(), engine::FindService<PairsLogicService>(),
            engine::FindService<DifferencesLogicService>()};
}

} // namespace game
