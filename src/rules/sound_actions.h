#pragma once
// The rule actions that make sound: playsoundfile plays a sound once on the first numbered
// channel, playbacksound changes the music (and remembers it for the next start).
#include "rules/action_context.h"

namespace game {

class ActionHandlers;

class SoundActions {
public:
    static void Install(ActionHandlers& table);

    static void PlaySoundFile(const ActionContext& context);
    static void PlayBackSound(const ActionContext& context);
};

} // namespace game
