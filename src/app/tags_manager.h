#pragma once
// Feature tags: configuration values as text that a remote configuration could supply. No
// such service is connected, so every tag answers its built-in default. The defaults are
// filled when the component starts; a tag read before that finds none.
#include "engine/core/component.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
template <class T> class Fields;
}

namespace game {

class TAGsManager : public engine::Behaviour {
public:
    // A default is kept as given (text or flag) and turned into text when read.
    using DefaultValue = std::variant<std::string, bool>;

    static inline const std::string feature_ScenesBetweenADs = "feature_ScenesBetweenADs";
    static inline const std::string feature_HintTimeout = "HintTimeout";
    static inline const std::string feature_ADsTestDeviceIDs = "ADsTestDeviceIDs";
    static inline const std::string feature_OpensBetweenStartCrossPromo =
        "feature_OpensBetweenStartCrossPromo";
    static inline const std::string feature_ScenesWithRateDialog = "feature_ScenesWithRateDialog";
    static inline const std::string feature_ScenesWithHintDialog = "feature_ScenesWithHintDialog";
    static inline const std::string feature_ScenesWithPhotoHintDialog = "feature_ScenesWithPhotoHintDialog";
    static inline const std::string openAllScenes = "openAllScenes";
    static inline const std::string promo_galleryGameID = "promo_galleryGameID";
    static inline const std::string showPromo = "showPromo";
    static inline const std::string feature_EnergyForTimeFrequency = "feature_EnergyForTimeFrequency";
    static inline const std::string feature_EnergyForTimeMultiplier = "feature_EnergyForTimeMultiplier";
    static inline const std::string feature_EnergyForRewardMultiplier = "feature_EnergyForRewardMultiplier";
    static inline const std::string feature_ScenesBetweenRateDialog = "feature_ScenesBetweenRateDialog";
    static inline const std::string feature_ScenesWithFirstOpenAllDialog =
        "feature_ScenesWithFirstOpenAllDialog";
    static inline const std::string feature_ScenesWithSecondOpenAllDialog =
        "feature_ScenesWithSecondOpenAllDialog";
    static inline const std::string useVungle = "useVungle";
    static inline const std::string useAdDeals = "useAdDeals";
    static inline const std::string showBanner = "showBanner";

    // Tag key -> default, in the order they were filled.
    std::vector<std::pair<std::string, DefaultValue>> defaultValues;
    // True once a remote configuration arrived; nothing in this build sets it.
    bool isConfigFetched = false;

    static void Describe(engine::Fields<TAGsManager>& f);
    void Start() override;

    // Fills defaultValues (once; a second call changes nothing).
    void FillDefaultValues();
    // The tag's value, or nullopt for a key without a default.
    std::optional<std::string> getTAGsValue(const std::string& key) const;
    std::optional<std::string> GetDefaultValue(const std::string& key) const;

    static std::string ValueText(const DefaultValue& value);
};

} // namespace game
