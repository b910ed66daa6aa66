#include "app/audio_manager.h"

#include "engine/core/fields.h"

namespace game {

void AudioManager::Describe(engine::Fields<AudioManager>&) {}

} // namespace game
