#pragma once
// The front to the in-app purchase service; lives on the application object. The product
// identifiers are fixed; the feature tags each product grants are feature-tag defaults.
#include "engine/core/component.h"

#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class KivoPurchasing : public engine::Behaviour {
public:
    static inline const std::string IapId_UnlockNoAds = "IAP_UnlockNoAds";
    static inline const std::string IapId_FastHint = "IAP_FastHint";
    static inline const std::string IapId_Skip = "IAP_Skip";
    static inline const std::string IapId_PreviewHint = "IAP_PreviewHint";
    static inline const std::string IapId_PreviewHintPack = "IAP_PreviewHintPack";
    static inline const std::string IapId_GoldMaster = "IAP_GoldMaster";
    static inline const std::string IapId_UnlimitedEnergy = "IAP_UnlimitedEnergy";
    static inline const std::string IapId_OpenAll = "IAP_OpenAll";

    static void Describe(engine::Fields<KivoPurchasing>& f);
};

} // namespace game
