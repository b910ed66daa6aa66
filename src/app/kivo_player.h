#pragma once
// The player's owned features, each stored under its own feature id, and the count of preview
// hints (999 is unlimited); lives on the application object. The shop's purchases arrive with
// the shop.
#include "engine/core/component.h"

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
    static inline const std::string FeatureId_PreviewHint = "PreviewHint";
    // A preview count this high never goes down.
    static constexpr int unlimitedPreviewHints = 999;

    // The cached preview count; -1 until it is first read.
    int featurePreviewHint = -1;
    bool initialPreviewHintsGranted = false;

    static void Describe(engine::Fields<KivoPlayer>& f);

    // Whether the player owns the feature (its stored flag is not 0).
    bool GetFeature(const std::string& feature) const;
    // Writes 1 or 0 (and saves) only when the stored flag differs.
    void SetFeature(const std::string& feature, bool value);

    // Preview hints left. A fresh game is granted 3 at the first read.
    int FeaturePreviewHint();
    // Stores max(0, value), or 999 again once unlimited; an unchanged count writes nothing.
    void SetFeaturePreviewHintCount(int value);
    void TakePreviewHint(int count);
    void AddPreviewHint(int count);
    // Adds to the stored count (not the cached one) and stores the result.
    void AddFeaturePreviewHint(int value);
    // Sets the count and stores exactly `value`, also under an unlimited cache.
    void SetFeaturePreviewHint(int value);

    // The application object's player; null before the pre-menu has run.
    static KivoPlayer* Current();
};

} // namespace game
