#pragma once
// The purchase service stand-in. What a purchase of a known product answers comes from the
// setting CURIO_PURCHASES: "grant" (the default) buys it at once, "cancel" answers as if the
// player cancelled, "fail" as if the store failed. Bought non-consumables are kept in the
// preference store, so they stay owned in later runs and come back from a restore.
#include "engine/platform/purchase_service.h"

namespace engine {

class LocalPurchaseService : public PurchaseService {
public:
    // The preference key of the owned non-consumables (their ids, separated by commas).
    static inline const std::string ownedKey = "engine.localStore.owned";

    void Initialize(const std::vector<StoreProduct>& products) override;
    bool isInitialized() const override { return initialized_; }
    const std::vector<StoreProduct>& products() const override { return products_; }
    void Purchase(const std::string& productId) override;
    void RestorePurchases() override;

    enum class Outcome { Grant, Cancel, Fail };
    // The setting's answer; an unknown value is warned about and grants.
    static Outcome ConfiguredOutcome();

private:
    void RememberOwned(const std::string& productId);

    std::vector<StoreProduct> products_;
    bool initialized_ = false;
};

} // namespace engine
