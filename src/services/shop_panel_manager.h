#pragma once
// The shop dialog: one row per configured product (built at the first opening), a close
// button, a restore button (shown only where the store asks for one: the macOS desktop
// player) and an activity indicator while a store request runs. It takes the taps of the
// scene below while open. Closing it may offer a bonus dialog once per installation and
// returns to the energy dialog when it was opened from there.
#include "app/back_button_target.h"
#include "app/shop_dialog.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class ShopItemScript;
struct KivoProduct;

class ShopPanelManager : public engine::Behaviour, public ShopDialog, public BackButtonTarget {
public:
    // The first one made (while it lives).
    static inline engine::Ref<ShopPanelManager> Instance;

    engine::Ref<engine::GameObject> ButtonClose;
    engine::Ref<engine::GameObject> ButtonRestore;
    engine::Ref<engine::GameObject> ActivityIndicator;
    // The bonus dialogs offered after closing; an empty one is not offered.
    std::string instantHintBonusDialogTemplate;
    std::string photoHintBonusDialogTemplate;
    // The rows, at least as many as there are products.
    std::vector<engine::Ref<ShopItemScript>> shopItemsList;
    bool wasOpenedBefore = false;
    // Set by the energy dialog before it opens the shop.
    bool wasOpenedFromEnergyDialog = false;
    bool purchaseComplete = false;

    static constexpr float closeSeconds = 0.8f;

    static void Describe(engine::Fields<ShopPanelManager>& f);
    void Awake() override;
    void OnDestroy() override;

    void OpenShopDialog() override;
    void CloseDialog();
    // The back key closes the shop as its close button does.
    void OnBackAction(BackAction) override { ButtonClosePressed(); }
    void ButtonClosePressed();
    void ButtonRestorePressed();
    void ShopItemClick(const std::string& itemID);
    void SetItemIsPurchased(const std::string& itemID, bool isPurchased) override;
    void EnableItems(bool value) override;

    // The store's answers reach the shop through these.
    static void FindDialogueAndSetItemIsPurchased(const std::string& itemID, bool isPurchased) {
        ShopDialog::FindDialogueAndSetItemIsPurchased(itemID, isPurchased);
    }
    static void FindDialogueAndEnableItems(bool value) { ShopDialog::FindDialogueAndEnableItems(value); }

    // Whether this platform's store wants a restore button.
    static bool RestoreButtonWanted();
    // Whether the player owns what the product gives, so its row shows as bought (logged).
    static bool OwnedThroughFeatures(const std::string& productId);

private:
    void SetupShopDialog();
    void SetupRestoreButton();
    void SetupRow(ShopItemScript& row, const KivoProduct& product);
    // Rows of the features the player has, marked as bought.
    void MarkOwnedFeatureRows();
    ShopItemScript* RowOf(const std::string& itemID) const;
    engine::Routine FinishClosing();
    void OfferBonusDialog();
    void ReturnToEnergyDialog();
    static void PlayMenuSound();
};

} // namespace game
