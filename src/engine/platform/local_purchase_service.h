#pragma once
// The purchase service stand-in: every purchase of a known product is granted at once
// (the setting CURIO_PURCHASES=fail makes them fail as if the player cancelled).
#include "engine/platform/purchase_service.h"

namespace engine {

class LocalPurchaseService : public PurchaseService {
public:
    void Initialize(const std::vector<StoreProduct>& products) override;
    bool isInitialized() const override { return initialized_; }
    const std::vector<StoreProduct>& products() const override { return products_; }
    void Purchase(const std::string& productId) override;
    void RestorePurchases() override;

private:
    std::vector<StoreProduct> products_;
    bool initialized_ = false;
};

} // namespace engine
