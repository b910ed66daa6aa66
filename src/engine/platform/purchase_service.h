#pragma once
// The in-app purchase service: a catalogue of products, buying one, restoring what was
// bought. Results come back through callbacks.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable };

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string price; // as the store shows it ("0.99")
    std::string title;
    std::string description;
    bool owned = false;
    bool available = true;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    std::function<void(const std::vector<StoreProduct>&)> onInitialized;
    std::function<void(const std::string& reason)> onInitializeFailed;
    std::function<void(const std::string& productId)> onPurchased;
    std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
    // After a restore: how many products it reported through onPurchased.
    std::function<void(int restored)> onRestoreFinished;

    // The reasons onPurchaseFailed gives.
    static inline const std::string reasonCancelled = "UserCancelled";
    static inline const std::string reasonFailed = "PurchaseFailed";
    static inline const std::string reasonUnavailable = "ProductUnavailable";

    // Asks the store for these products; onInitialized reports the catalogue.
    virtual void Initialize(const std::vector<StoreProduct>& products) = 0;
    virtual bool isInitialized() const = 0;
    virtual const std::vector<StoreProduct>& products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // Reports every owned non-consumable through onPurchased again, then onRestoreFinished.
    virtual void RestorePurchases() = 0;

    // The service in use: the one set, else a LocalPurchaseService.
    static PurchaseService& Current();
    // The caller keeps ownership; null restores the local stand-in.
    static void SetCurrent(PurchaseService* service);
};

} // namespace engine
