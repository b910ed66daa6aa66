#pragma once
// The player's owned features; lives on the application object. Today it keeps the preview
// hints; the other features arrive with the shop.
#include "engine/core/component.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class KivoPlayer : public engine::Behaviour {
public:
    // Fast hints: a shorter hint recharge and no instant-hint bonus offers.
    static inline const std::string FeatureId_FastHint = "FastHint";

    // Whether the player owns the feature (its stored flag is not 0).
    bool GetFeature(const std::string& feature) const;

    // The preference key of the preview-hint count; 999 means unlimited.
    static inline const std::string FeatureId_PreviewHint = "PreviewHint";
    static constexpr std::int32_t unlimitedPreviewHints = 999;

    static void Describe(engine::Fields<KivoPlayer>& f);

    // Preview hints left. The first read of a fresh store grants 3 (stored at once).
    int FeaturePreviewHint();
    // Stores max(0, value); an unlimited count stays unlimited whatever is asked.
    void SetFeaturePreviewHintValue(int value);
    void TakePreviewHint(int count) { SetFeaturePreviewHintValue(FeaturePreviewHint() - count); }
    void AddPreviewHint(int count) { SetFeaturePreviewHintValue(FeaturePreviewHint() + count); }

private:
    std::int32_t featurePreviewHint = -1;
    bool initialPreviewHintsGranted = false;
};

} // namespace game
