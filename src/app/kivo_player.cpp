#include "app/kivo_player.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/fields.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;

void KivoPlayer::Describe(engine::Fields<KivoPlayer>&) {}

KivoPlayer* KivoPlayer::Current() {
    auto* app = AppController::Instance.Get();
    return app ? app->kivoPlayer.Get() : nullptr;
}

bool KivoPlayer::GetFeature(const std::string& feature) const {
    return PlayerPrefs::GetInt(feature, 0) != 0;
}

void KivoPlayer::SetFeature(const std::string& feature, bool value) {
    if (GetFeature(feature) == value) return;
    PlayerPrefs::SetInt(feature, value ? 1 : 0);
    PlayerPrefs::Save();
    Debuger::Log("KivoPlayer : SetFeature " + feature + " = " + Debuger::Text(value));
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

void KivoPlayer::AddFeaturePreviewHint(int value) {
    const int total = PlayerPrefs::GetInt(FeatureId_PreviewHint, 0) + value;
    SetFeaturePreviewHintValue(total);
    PlayerPrefs::SetInt(FeatureId_PreviewHint, total);
    PlayerPrefs::Save();
    Debuger::Log("增加查看物品提示的次数：" + std::to_string(value) + "  总的次数：" + std::to_string(total));
}

void KivoPlayer::SetFeaturePreviewHint(int value) {
    SetFeaturePreviewHintValue(value);
    PlayerPrefs::SetInt(FeatureId_PreviewHint, value);
    PlayerPrefs::Save();
}

} // namespace game
