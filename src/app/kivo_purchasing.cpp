/*
 * Links the store to the player's features, the saved product records and the shop dialog. Start,
 * or the first request if it comes earlier, binds the callbacks and initialises the store, whose
 * answer fills configuredIapsList. A request then leaves through BuyItem or RestoreTransactions
 * and its outcome returns through the bound callbacks. The list is only appended to here, so one
 * id can occur more than once; the last entry is the one that counts.
 */
#include "app/kivo_purchasing.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/kivo_player.h"
#include "app/shop_dialog.h"
#include "app/store_catalogue.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;

// The array is built on the first call and shared afterwards, so the returned reference stays
// valid between calls.
const std::array<std::string, 8>& KivoPurchasing::AllProductIds() {
    static const std::array<std::string, 8> ids{
        IapId_UnlockNoAds, IapId_FastHint,        IapId_Skip,   IapId_PreviewHint, IapId_PreviewHintPack,
        IapId_GoldMaster,  IapId_UnlimitedEnergy, IapId_OpenAll};
    return ids;
}

void KivoPurchasing::Describe(engine::Fields<KivoPurchasing>&) {}

void KivoPurchasing::Start() {
    // A location's own copy of the application object removes itself; only the kept one
    // talks to the store.
    auto* app = AppController::Instance.Get();
    if (app && app->gameObject() == gameObject()) StartInitialization();
}

void KivoPurchasing::OnDestroy() {
    // A copy that never bound leaves here, so its removal does not clear the callbacks of the
    // object that did.
    if (!boundStore_) return;
    // The store outlives the application object only in tests; it must not call back into it.
    if (&engine::PurchaseService::Current() == boundStore_) {
        // The pointer is followed only after it proved to be the current store. onInitializeFailed
        // can stay set, as its handler captures no object.
        boundStore_->onInitialized = nullptr;
        boundStore_->onPurchased = nullptr;
        boundStore_->onPurchaseFailed = nullptr;
        boundStore_->onRestoreFinished = nullptr;
    }
    boundStore_ = nullptr;
}

const KivoProduct* KivoPurchasing::productById(const std::string& productId) const {
    // Searching from the back finds the newest entry when an id was configured twice.
    auto it = std::find_if(configuredIapsList.rbegin(), configuredIapsList.rend(),
                           [&](const KivoProduct& p) { return p.ProductId == productId; });
    return it == configuredIapsList.rend() ? nullptr : &*it;
}

// A stored record that cannot be read is logged and left as it is in the preferences; the default
// then serves for this run.
void KivoPurchasing::ConfigIap(const std::string& productId, KivoProduct defaultConfig) {
    KivoProduct product = std::move(defaultConfig);
    if (PlayerPrefs::HasKey(productId)) {
        std::string error;
        if (auto stored = KivoProductFromJSON(PlayerPrefs::GetString(productId), &error))
            product = *stored;
        else
            Debuger::LogError("KivoPurchasing : the stored configuration of " + productId +
                              " does not read (" + error + "); the store's is used");
    } else {
        PlayerPrefs::SetString(productId, product.ToJSON());
        PlayerPrefs::Save();
    }
    // The stored JSON may lack the id or carry another one. The key it was found under decides,
    // since lookups in the list go by ProductId.
    product.ProductId = productId;
    configuredIapsList.push_back(product);
    // Every start configures every product: a development line, not a warning.
    Debuger::Log("KivoPurchasing : IAP Config : " + product.ToJSON());
}

void KivoPurchasing::Bind(engine::PurchaseService& store) {
    boundStore_ = &store;
    // The handlers hold a Ref instead of a bare `this` and test it before each use, because the
    // store can outlive this object.
    engine::Ref<KivoPurchasing> self(this);
    store.onInitialized = [self](const std::vector<engine::StoreProduct>& products) {
        if (self) self->OnInitialized(products);
    };
    store.onInitializeFailed = [](const std::string& reason) {
        Debuger::LogError("KivoPurchasing : the store did not start: " + reason);
    };
    store.onPurchased = [self](const std::string& id) {
        if (self) self->OnPurchased(id);
    };
    store.onPurchaseFailed = [self](const std::string& id, const std::string& reason) {
        if (self) self->OnPurchaseFailed(id, reason);
    };
    store.onRestoreFinished = [self](int restored) {
        if (self) self->OnRestoreFinished(restored);
    };
}

void KivoPurchasing::StartInitialization() {
    // Start, BuyItem and RestoreTransactions all come through here; the flag lets the first one
    // bind and turns the others into no-ops.
    if (initializationStarted_) return;
    initializationStarted_ = true;
    engine::PurchaseService& store = engine::PurchaseService::Current();
    // The callbacks must be in place before Initialize, or an answer given during that call would
    // be lost.
    Bind(store);
    store.Initialize(StoreCatalogue::Load());
}

void KivoPurchasing::OnInitialized(const std::vector<engine::StoreProduct>& products) {
    for (const auto& p : products)
        ConfigIap(p.id, KivoProduct{p.id, p.title, p.description, p.price, p.owned, p.available});
}

void KivoPurchasing::BuyItem(const std::string& productId) {
    Debuger::Log("KivoPurchasing : BuyItem " + productId);
    // Sets boundStore_ when Start has not done so; the Purchase call below needs it.
    StartInitialization();
    // The rows are disabled before the request goes out. In the other order, a store answering
    // within Purchase would enable them first and they would then stay disabled.
    ShopDialog::FindDialogueAndEnableItems(false);
    boundStore_->Purchase(productId);
}

void KivoPurchasing::RestoreTransactions() {
    Debuger::Log("KivoPurchasing : RestoreTransactions");
    StartInitialization();
    // Set before RestorePurchases, because OnPurchased reads it for the products that come back.
    restoring_ = true;
    ShopDialog::FindDialogueAndEnableItems(false);
    boundStore_->RestorePurchases();
}

void KivoPurchasing::OnPurchased(const std::string& productId) {
    Debuger::Log("KivoPurchasing : purchased " + productId);
    if (auto* player = KivoPlayer::Current()) player->EnableFeaturesForIapItem(productId);
    // The conditional yields a temporary, which the const reference keeps alive until the method
    // ends.
    const auto& products = boundStore_ ? boundStore_->products() : std::vector<engine::StoreProduct>{};
    // A consumable, or an id the store does not list, gives false: its features are granted, but
    // its record is not marked as owned.
    const bool keeps = std::any_of(products.begin(), products.end(), [&](const engine::StoreProduct& p) {
        return p.id == productId && p.type == engine::ProductType::NonConsumable;
    });
    if (keeps) MarkOwned(productId);
    ShopDialog::FindDialogueAndSetItemIsPurchased(productId, keeps);
    // While a restore runs, more products may follow, so the rows stay disabled until
    // OnRestoreFinished.
    if (!restoring_) ShopDialog::FindDialogueAndEnableItems(true);
}

// Marks all entries with the id but saves just the last, the same one productById returns. An id
// that was never configured leaves the store untouched.
void KivoPurchasing::MarkOwned(const std::string& productId) {
    KivoProduct* last = nullptr;
    for (auto& p : configuredIapsList)
        if (p.ProductId == productId) {
            p.Owned = true;
            last = &p;
        }
    if (!last) return;
    PlayerPrefs::SetString(productId, last->ToJSON());
    PlayerPrefs::Save();
}

void KivoPurchasing::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Debuger::LogWarning("KivoPurchasing : the purchase of " + productId + " did not go through: " + reason);
    ShopDialog::FindDialogueAndEnableItems(true);
    // Cancelling is told apart from a real failure by comparing the reason text with the service's
    // own constant.
    if (reason == engine::PurchaseService::reasonCancelled)
        Tell(cancelledTitle, cancelledText);
    else
        Tell(failedTitle, failedText);
}

// Ends the restore: the flag is cleared so later purchases enable the rows themselves again. A
// count of 0 selects the text for nothing restored.
void KivoPurchasing::OnRestoreFinished(int restored) {
    Debuger::Log("KivoPurchasing : restored " + std::to_string(restored) + " product(s)");
    restoring_ = false;
    ShopDialog::FindDialogueAndEnableItems(true);
    Tell(restoreTitle, restored > 0 ? restoredText : nothingRestoredText);
}

void KivoPurchasing::Tell(const std::string& title, const std::string& text) {
    // Without an application object the message is dropped.
    if (auto* app = AppController::Instance.Get()) app->DisplayDialog(title, text);
}

} // namespace game
