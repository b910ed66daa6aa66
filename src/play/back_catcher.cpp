#include "play/back_catcher.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "play/game_logic_find.h"

namespace game {

void BackCatcher::Describe(engine::Fields<BackCatcher>& f) {
    f.method("OnBackgroundTap", &BackCatcher::OnBackgroundTap);
}

void BackCatcher::OnBackgroundTap() {
    if (!engine::GameObject::Find("GameController")) return;
    // Until near misses are resolved to the nearest object, every background tap is a miss.
    if (auto* logic = GameLogicFind::Instance.Get()) logic->CountMiss();
}

} // namespace game
