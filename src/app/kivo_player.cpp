#include "app/kivo_player.h"

#include "engine/core/fields.h"

namespace game {

void KivoPlayer::Describe(engine::Fields<KivoPlayer>&) {}

} // namespace game
