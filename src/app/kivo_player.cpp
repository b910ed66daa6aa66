/*
 * Turns purchased feature tags into stored flags and a hint count. A product id is looked up for
 * its tag list, the list is split at commas and each tag at its colon, and the id then decides
 * between an on/off flag and the hint count. Flags are read from the preference store at every
 * query. The hint count is cached in featurePreviewHint after its first read, so the cached and
 * the stored value can differ.
 */
#include "app/kivo_player.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_utils.h"
#include "engine/core/fields.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace game {

using engine::PlayerPrefs;

namespace {

// A text of nothing but white space gives an empty one.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The parts between the separators; an empty text is one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        // After a separator at the very end, `start` equals the size and the next round adds an
        // empty part: "a," gives "a" and "".
        start = at + 1;
    }
}

// A whole decimal number ("10", "-2"); nullopt for anything else.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "10x" yields 10 with `ptr`
    // short of the end and is refused. A number too large for int sets `ec`.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

void KivoPlayer::Describe(engine::Fields<KivoPlayer>&) {}

KivoPlayer* KivoPlayer::Current() {
    auto* app = AppController::Instance.Get();
    return app ? app->kivoPlayer.Get() : nullptr;
}

bool KivoPlayer::GetFeature(const std::string& feature) const {
    return PlayerPrefs::GetInt(feature, 0) != 0;
}

void KivoPlayer::SetFeature(const std::string& feature, bool value) {
    // An unchanged flag costs neither a write nor a save.
    if (GetFeature(feature) == value) return;
    PlayerPrefs::SetInt(feature, value ? 1 : 0);
    PlayerPrefs::Save();
    Debuger::Log("KivoPlayer : SetFeature " + feature + " = " + Debuger::Text(value));
}

// -1 in the cache means not read yet; after the first call the store is no longer consulted here.
// An existing key, even one holding 0, prevents the initial grant, so a player who used up the
// hints gets no new ones.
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

// Reading the current count first also triggers the initial grant on a fresh store.
// TakePreviewHint and AddPreviewHint end here, so their limits are applied here: 5 hints less 7
// ask for -2 and store 0.
void KivoPlayer::SetFeaturePreviewHintValue(int value) {
    const int current = FeaturePreviewHint();
    int v = std::max(0, value);
    // A count of 999 or more is treated as unlimited. Taking 1 from 999 asks for 998, which is
    // turned back into 999 and ends as unchanged.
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
    // Read before the setter runs, since the setter writes the same key. With 4 stored and 3 to
    // add, the total is 7.
    const int total = PlayerPrefs::GetInt(FeatureId_PreviewHint, 0) + value;
    SetFeaturePreviewHintValue(total);
    // Differs from what the setter stored when that one limited the value: 999 plus 5 leaves 999
    // in the cache and 1004 in the store.
    PlayerPrefs::SetInt(FeatureId_PreviewHint, total);
    PlayerPrefs::Save();
    Debuger::Log("增加查看物品提示的次数：" + std::to_string(value) + "  总的次数：" + std::to_string(total));
}

void KivoPlayer::SetFeaturePreviewHint(int value) {
    SetFeaturePreviewHintValue(value);
    PlayerPrefs::SetInt(FeatureId_PreviewHint, value);
    PlayerPrefs::Save();
}

void KivoPlayer::EnableFeature(const std::string& featureString) {
    // The outer trim removes the space that follows a comma in a list of several tags.
    // "PreviewHint:10" splits into two parts; "Skip" and "a:b:c" do not and are refused.
    const std::vector<std::string> parts = Split(Trim(featureString), ':');
    if (parts.size() != 2) {
        Debuger::LogError("ERROR : KivoPlayer :  featureArray.Length != 2 : " + featureString);
        return;
    }
    const std::string id = Trim(parts[0]);
    const std::string value = Trim(parts[1]);
    Debuger::Log("KivoPlayer : EnableFeature " + id + " with value " + value);
    if (id == FeatureId_UnlockNoAds || id == FeatureId_OpenAll) {
        Debuger::Log("KivoPlayer : Set " + id + " to true");
        SetFeature(id, true);
        OpenEveryLocation();
    } else if (id == FeatureId_FastHint || id == FeatureId_Skip) {
        Debuger::Log("KivoPlayer : Set " + id + " to true");
        SetFeature(id, true);
    } else if (id == FeatureId_UnlimitedEnergy) {
        SetFeature(id, true);
    } else if (id == FeatureId_PreviewHint) {
        EnablePreviewHint(value);
    } else {
        Debuger::LogError("ERROR : KivoPlayer : Unknown feature id:" + id);
    }
}

// A number is added to the count at hand, not set: with 4 hints left, "10" gives 14.
void KivoPlayer::EnablePreviewHint(const std::string& value) {
    if (value == "Ever") {
        SetFeaturePreviewHintValue(unlimitedPreviewHints);
    } else if (auto count = ParseCount(value)) {
        AddPreviewHint(*count);
    } else {
        Debuger::LogError("ERROR : KivoPlayer : unable to parse value \"" + value + "\"");
    }
}

void KivoPlayer::OpenEveryLocation() {
    auto* app = AppController::Instance.Get();
    // The highest level is set through the application object, so without one nothing is opened.
    if (!app) return;
    app->SetMaxPlayedLevel(engine::SceneManager::Get().sceneCountInBuildSettings());
}

void KivoPlayer::EnableFeaturesForIapItem(const std::string& productId) {
    const std::string tags = HelpFunctions::GetDefaultTagsForProductId(productId);
    KivoUtils::KivoDebugWarning("KivoPlayer : EnableFeatures : itemId=" + productId + " tags=" + tags);
    // A tag that EnableFeature refuses is logged there, and the loop goes on with the next.
    for (const std::string& tag : Split(Trim(tags), ','))
        EnableFeature(tag);
}

} // namespace game
