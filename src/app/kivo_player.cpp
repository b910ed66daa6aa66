#include "app/kivo_player.h"

#include "engine/core/fields.h"
#include "engine/io/player_prefs.h"

namespace game {

void KivoPlayer::Describe(engine::Fields<KivoPlayer>&) {}

bool KivoPlayer::GetFeature(const std::string& feature) const {
    return engine::PlayerPrefs::GetInt(feature, 0) != 0;
}

} // namespace game
