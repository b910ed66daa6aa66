#pragma once
// The front to the in-app purchase service; lives on the application object. The product
// identifiers are fixed; the feature tags each product grants are in
// HelpFunctions::GetDefaultTagsForProductId.
//
// Binding to the store (engine::PurchaseService::Current()):
// - Start asks the store for the products of the catalogue file (StoreCatalogue); the store's
//   answer configures each one (ConfigIap with the store's title, description and price).
// - A purchase, or a restored one, grants the product's features (KivoPlayer's
//   EnableFeaturesForIapItem), keeps a non-consumable as owned in its stored configuration and
//   marks the open shop's row (ShopDialog::FindDialogueAndSetItemIsPurchased).
// - Every request disables the shop's rows while it runs and enables them when it ends
//   (ShopDialog::FindDialogueAndEnableItems); a cancelled or failed purchase changes nothing
//   and says so in the application's message dialog.
#include "app/kivo_product.h"

#include "engine/core/component.h"
#include "engine/platform/purchase_service.h"

#include <array>
#include <string>
#include <vector>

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
    static const std::array<std::string, 8>& AllProductIds();

    // The products in the order configured.
    std::vector<KivoProduct> configuredIapsList;

    static void Describe(engine::Fields<KivoPurchasing>& f);
    void Start() override;
    void OnDestroy() override;

    std::vector<KivoProduct> configuredIaps() const { return configuredIapsList; }
    // The last product configured with that id; null when none.
    const KivoProduct* productById(const std::string& productId) const;
    // A configuration stored under the id wins over `defaultConfig`; otherwise the default is
    // stored. Either way the product is appended to the list under `productId`.
    void ConfigIap(const std::string& productId, KivoProduct defaultConfig);

    // Asks the store for the catalogue's products (once a run).
    void StartInitialization();
    void BuyItem(const std::string& productId);
    void RestoreTransactions();

    // The dialogs a failed purchase shows (title and text keys of the message dialog).
    static inline const std::string cancelledTitle = "shop.cancelled_title";
    static inline const std::string cancelledText = "shop.cancelled_text";
    static inline const std::string failedTitle = "alert_error";
    static inline const std::string failedText = "shop.failed_text";
    static inline const std::string restoreTitle = "shop.restore_title";
    static inline const std::string restoredText = "shop.restored_text";
    static inline const std::string nothingRestoredText = "shop.nothing_restored_text";

private:
    void Bind(engine::PurchaseService& store);
    void OnInitialized(const std::vector<engine::StoreProduct>& products);
    void OnPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnRestoreFinished(int restored);
    // Keeps a bought non-consumable as owned in its list entries and its stored configuration.
    void MarkOwned(const std::string& productId);
    static void Tell(const std::string& title, const std::string& text);

    engine::PurchaseService* boundStore_ = nullptr;
    bool initializationStarted_ = false;
    bool restoring_ = false;
};

} // namespace game
