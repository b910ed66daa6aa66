#include "app/kivo_player.h"

#include "app/debuger.h"

#include "engine/core/fields.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;

void KivoPlayer::Describe(engine::Fields<KivoPlayer>&) {}

bool KivoPlayer::GetFeature(const std::string& feature) const {
    return engine::PlayerPrefs::GetInt(feature, 0) != 0;
}

int KivoPlayer::FeaturePreviewHint() {
    if (featurePreviewHint != -1) return featurePreviewHint;
    if (PlayerPrefs::HasKey(FeatureId_PreviewHint) || initialPreviewHintsGranted) {
        featurePreviewHint = PlayerPrefs::GetInt(FeatureId_PreviewHint, 0);
        return featurePreviewHint;
    }
    Debuger::Log("KivoPlayer : PreviewHint initial value 3 is set");
    PlayerPrefs::SetInt(FeatureId_PreviewHint, 3);
    PlayerPrefs::Save();
    initialPreviewHintsGranted = true;
    return featurePreviewHint = 3;
}

void KivoPlayer::SetFeaturePreviewHintValue(int value) {
    const int current = FeaturePreviewHint();
    int v = std::max(0, value);
    if (current > unlimitedPreviewHints - 1) v = unlimitedPreviewHints;
    if (v == current) {
        Debuger::Log("KivoPlayer : PreviewHint not changed");
        return;
    }
    Debuger::Log("KivoPlayer :设置提示 " + std::to_string(v));
    PlayerPrefs::SetInt(FeatureId_PreviewHint, v);
    PlayerPrefs::Save();
    featurePreviewHint = v;
}

} // namespace game
