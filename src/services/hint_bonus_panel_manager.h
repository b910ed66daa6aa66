#pragma once
// The hint bonus dialog ("InstantHintBonusDialog", "PhotoHintBonusDialog", "LastDialog"):
// download another of the studio's games and get a reward. It promotes the first game of the
// gallery (the tag promo_galleryGameID) that is neither installed nor already rewarded, and
// closes itself at once when there is none. Following the store link grants the instant hint
// or ten preview hints at once and never promotes that game again. Over the end screen its
// close goes on to the level being loaded; on the loading screen, to the main menu.
#include "app/back_button_target.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class HintBonusPanelManager : public engine::Behaviour, public BackButtonTarget {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> description1Text;
    engine::Ref<engine::Image> iconImage;
    // The studio's games, one entry in each list: package id, the localisation key of its name,
    // its store page and its icon (a sprite path; empty keeps the template's icon).
    std::vector<std::string> promoIds;
    std::vector<std::string> promoNameKeys;
    std::vector<std::string> promoUrls;
    std::vector<std::string> promoIcons;
    // Set on the instant-hint and preview-hint variants of the dialog.
    bool showInstantHintBonusDialog = false;
    bool showPhotoHintBonusDialog = false;

    std::optional<std::string> currentPromoID;
    std::optional<std::string> itemID;
    bool isEndscreenDialog = false;
    bool loadSceneInProgress = false;

    static inline const std::string instantHintReward = "IAP_FastHint";
    static inline const std::string previewHintReward = "IAP_PreviewHintPack";
    static inline const std::string noReward = "None";

    static void Describe(engine::Fields<HintBonusPanelManager>& f);
    void Start() override;

    void DownloadButton();
    // "No, thanks": NoButton over the end screen, else CloseButton.
    void DeclineButton();
    // Over the end screen: the move the offer interrupted goes on.
    void NoButton();
    // Elsewhere: the dialog goes (on the loading screen, to the main menu).
    void CloseButton();
    void OnBackAction(BackAction action) override;

    // The gallery's games not yet rewarded ("DownloadedGamesID"), in gallery order.
    static std::vector<std::string> Candidates();

private:
    void SetUp();
    void ChooseReward();
    void Grant();
    // The entry of `id` in the promo lists; -1 when there is none.
    int PromoIndex(const std::string& id) const;
    std::string PromoField(const std::vector<std::string>& list, const std::string& id) const;
};

} // namespace game
