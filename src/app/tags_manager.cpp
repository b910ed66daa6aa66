/*
 * Answers configuration questions by key from a table of built-in defaults, handing each value out
 * as text. Start fills the table through FillDefaultValues, and getTAGsValue looks keys up in it
 * by way of GetDefaultValue. Both flags and texts are stored, and ValueText brings them to one
 * form on reading. Since numbers and lists are plain text too, converting or splitting them is up
 * to the caller.
 */
#include "app/tags_manager.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/kivo_purchasing.h"

#include "engine/core/fields.h"

namespace game {

namespace {

// Advertising test devices: these see the diagnostics panel and test adverts.
const char* kTestDeviceIds = "3F9A1C2E7B4D4A0E9C1B5D6E7F8A9B0C,"
                             "A1B2C3D4E5F60718293A4B5C6D7E8F90,"
                             "0D1E2F3A4B5C6D7E8F9012A3B4C5D6E7,"
                             "5E6F7A8B9C0D1E2F3A4B5C6D7E8F9A0B,"
                             "C0FFEE00BADC0DE0123456789ABCDEF0,"
                             "9B8A7F6E5D4C3B2A1908F7E6D5C4B3A2,"
                             "7C6B5A49382716F5E4D3C2B1A0F9E8D7,"
                             "E2D4F6A8C0B1D3F5E7092A4C6E8B0D1F,"
                             "1234ABCD5678EF901234ABCD5678EF90,"
                             "4F3E2D1C0B0A99887766554433221100,"
                             "8E7D6C5B4A392817F6E5D4C3B2A19080,"
                             "B5A4C3D2E1F00F1E2D3C4B5A69788796,"
                             "2A4C6E8F1B3D5F70A2C4E6081B3D5F7A,"
                             "D9E8F7A6B5C4D3E2F1A0B9C8D7E6F5A4";

// The studio's other games, promoted in the gallery and checked for on the device.
const char* kGalleryGames = "com.curiogames.lanternkeeper,com.curiogames.tidemillmysteries,"
                            "com.curiogames.paperorchard,";

} // namespace

void TAGsManager::Describe(engine::Fields<TAGsManager>& f) {
    f.field("isConfigFetched", &TAGsManager::isConfigFetched);
}

void TAGsManager::Start() {
    FillDefaultValues();
}

void TAGsManager::FillDefaultValues() {
    // Filling twice would append each key again. The test is on the whole table, so a single entry
    // placed in it beforehand keeps all the defaults out.
    if (!defaultValues.empty()) return;
    auto add = [this](const std::string& key, DefaultValue value) { defaultValues.emplace_back(key, value); };
    // Product ids serve as keys here, and the value names the features that product brings, each
    // as "feature:Ever". The texts are wrapped in std::string because a bare literal is a pointer,
    // which older C++17 rules would turn into the variant's bool.
    add(KivoPurchasing::IapId_FastHint, std::string("FastHint:Ever"));
    add(KivoPurchasing::IapId_UnlockNoAds, std::string("UnlockNoAds:Ever"));
    add(KivoPurchasing::IapId_UnlimitedEnergy, std::string("UnlimitedEnergy:Ever"));
    add(KivoPurchasing::IapId_Skip, std::string("Skip:Ever"));
    // The bundle lists its features in one text, separated by a comma and a space, so a reader
    // that splits at the comma has to trim the names.
    add(KivoPurchasing::IapId_GoldMaster,
        std::string("FastHint:Ever, Skip:Ever, UnlockNoAds:Ever, PreviewHint:Ever, UnlimitedEnergy:Ever"));
    add(feature_ScenesBetweenADs, std::string("1"));
    add(feature_ADsTestDeviceIDs, std::string(kTestDeviceIds));
    add(feature_HintTimeout, std::string("30"));
    add(feature_OpensBetweenStartCrossPromo, std::string("1"));
    add(feature_ScenesBetweenRateDialog, std::string("7"));
    add(feature_ScenesWithRateDialog, std::string("9,14,20"));
    // This switch is spelled "NO", whereas a tag stored as a flag reads "False" when off; a caller
    // has to compare with the spelling of the tag it asks for.
    add(openAllScenes, std::string("NO"));
    add(feature_ScenesWithPhotoHintDialog, std::string("10"));
    add(feature_ScenesWithHintDialog, std::string("4"));
    add(feature_ScenesWithFirstOpenAllDialog, std::string("7"));
    add(feature_ScenesWithSecondOpenAllDialog, std::string("10"));
    add(feature_EnergyForTimeFrequency, std::string("0.5"));
    add(feature_EnergyForTimeMultiplier, std::string("20"));
    add(feature_EnergyForRewardMultiplier, std::string("50"));
    // The setting's value is copied at the moment the table is filled, and a flag comes back from
    // a lookup as "True" or "False".
    add(showPromo, GameSettings::showCrossPromo);
    add(showBanner, GameSettings::showBanner);
    add(useVungle, GameSettings::useVungle);
    add(useAdDeals, GameSettings::useAdDeals);
    add(promo_galleryGameID, std::string(kGalleryGames));
}

std::string TAGsManager::ValueText(const DefaultValue& value) {
    // get_if gives null unless a bool is held, and the variant has just one other alternative, so
    // the std::get below cannot throw for a value that holds either.
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

std::optional<std::string> TAGsManager::getTAGsValue(const std::string& key) const {
    if (!isConfigFetched) return GetDefaultValue(key);
    // A remote configuration would answer here; an empty remote value keeps the default.
    std::string remote;
    std::optional<std::string> value = remote.empty() ? GetDefaultValue(key) : std::optional(remote);
    // The empty text stands in for the log line only; the caller still receives nullopt for an
    // unknown key.
    Debuger::Log("VORTANE TAGsManager : TAGs was loaded | currTAG:key = " + value.value_or("") + ":" + key);
    return value;
}

std::optional<std::string> TAGsManager::GetDefaultValue(const std::string& key) const {
    Debuger::Log("VORTANE TAGsManager : TAGs not updated -> load default");
    // Scans in fill order and stops at the first match, so if a key were added twice the earlier
    // entry would answer.
    for (auto& [k, value] : defaultValues) {
        if (k != key) continue;
        std::string text = ValueText(value);
        Debuger::Log("VORTANE TAGsManager : _defaultValues | currTAG:key = " + text + ":" + key);
        return text;
    }
    // Reached only when no entry matched. The nullopt lets a caller tell an unknown key from a tag
    // whose text is empty.
    Debuger::LogError("ERROR : VORTANE TAGsManager : getTAGsValue - " + key +
                      " - no such key in _defaultValues");
    return std::nullopt;
}

} // namespace game
