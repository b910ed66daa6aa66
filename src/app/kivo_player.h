#pragma once
// The player's owned features, each stored under its own feature id, and the count of preview
// hints (999 is unlimited); lives on the application object. A purchase grants its product's
// feature tags ("FastHint:Ever", "PreviewHint:10") through EnableFeaturesForIapItem.
#include "engine/core/component.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class KivoPlayer : public engine::Behaviour {
public:
    static inline const std::string FeatureId_UnlockNoAds = "UnlockNoAds";
    static inline const std::string FeatureId_UnlimitedEnergy = "UnlimitedEnergy";
    static inline const std::string FeatureId_OpenAll = "OpenAll";
    // Fast hints: a shorter hint recharge and no instant-hint bonus offers.
    static inline const std::string FeatureId_FastHint = "FastHint";
    static inline const std::string FeatureId_Skip = "Skip";
    // The preference key of the preview-hint count; 999 means unlimited.
    static inline const std::string FeatureId_PreviewHint = "PreviewHint";
    static constexpr std::int32_t unlimitedPreviewHints = 999;

    static void Describe(engine::Fields<KivoPlayer>& f);

    // Whether the player owns the feature (its stored flag is not 0).
    bool GetFeature(const std::string& feature) const;
    // Writes 1 or 0 (and saves) only when the stored flag differs.
    void SetFeature(const std::string& feature, bool value);

    // Preview hints left. The first read of a fresh store grants 3 (stored at once).
    int FeaturePreviewHint();
    // Stores max(0, value); an unlimited count stays unlimited whatever is asked.
    void SetFeaturePreviewHintValue(int value);
    void TakePreviewHint(int count) { SetFeaturePreviewHintValue(FeaturePreviewHint() - count); }
    void AddPreviewHint(int count) { SetFeaturePreviewHintValue(FeaturePreviewHint() + count); }
    // Adds to the stored count (not the one read before) and stores the result.
    void AddFeaturePreviewHint(int value);
    // Sets the count and stores exactly `value`, also while the count read is unlimited (so
    // the next start reads `value`).
    void SetFeaturePreviewHint(int value);

    // One tag "id:value": an on/off feature is switched on whatever the value; "PreviewHint"
    // takes "Ever" (unlimited) or a count to add. UnlockNoAds and OpenAll also open every
    // location. A malformed tag or an unknown id only logs an error.
    void EnableFeature(const std::string& featureString);
    // Every tag of the product's list, in order (an unknown product gives one empty tag).
    void EnableFeaturesForIapItem(const std::string& productId);

    // The application object's player; null before the pre-menu has run.
    static KivoPlayer* Current();

private:
    void EnablePreviewHint(const std::string& value);
    // The highest played level becomes the number of scenes in the build.
    static void OpenEveryLocation();

    std::int32_t featurePreviewHint = -1;
    bool initialPreviewHintsGranted = false;
};

} // namespace game
