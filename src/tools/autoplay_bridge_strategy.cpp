/*
 * Plays a location by asking in turn whether its level has ended, whether a script still runs and
 * whether another tap is due. The end is asked first, so a finished location is not reported as
 * stuck. Two stored times carry the state from call to call.
 */
#include "tools/autoplay_bridge_strategy.h"

#include "progress/end_game.h"
#include "scripts/load_scene_animation_controller.h"
#include "tools/autoplay_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/screen_size.h"

namespace game {

namespace {
LoadSceneAnimationController* PlayingScript() {
    for (const auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        for (auto* player : root->GetComponentsInChildren<LoadSceneAnimationController>())
            if (!player->isAnimationEnded) return player;
    return nullptr;
}
} // namespace

AutoplayVerdict AutoplayBridgeStrategy::Think(AutoplayPointer& pointer, double now) {
    engine::GameObject* controller = engine::GameObject::Find("GameController");
    auto* end = controller ? controller->GetComponent<EndGame>() : nullptr;
    if (!end) return AutoplayVerdict::Unplayable("its scene has no end of level (GameController's EndGame)");
    if (end->levelEnded) return AutoplayVerdict::Finished();
    LoadSceneAnimationController* script = PlayingScript();
    if (!script) {
        // A negative value means the clock is not running. A script that plays resets it below, so
        // only one unbroken stillness longer than stillSeconds counts as stuck.
        if (stillSince_ < 0) stillSince_ = now;
        if (now - stillSince_ > stillSeconds) return AutoplayVerdict::Stuck("its end (no script plays)");
        return AutoplayVerdict::Playing();
    }
    stillSince_ = -1;
    if (script->isSkipable && now - lastTap_ >= tapInterval) {
        lastTap_ = now;
        pointer.Tap(engine::ScreenSize::Get().size() * 0.5f);
    }
    return AutoplayVerdict::Playing();
}

} // namespace game
