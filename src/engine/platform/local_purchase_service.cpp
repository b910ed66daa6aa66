#include "engine/platform/local_purchase_service.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/platform/platform_settings.h"

#include <algorithm>

namespace engine {

namespace {
using RunStore = RunChoice<PurchaseService, LocalPurchaseService>;
} // namespace

PurchaseService& PurchaseService::Current() {
    return Run<RunStore>().Get();
}

void PurchaseService::SetCurrent(PurchaseService* service) {
    Run<RunStore>().chosen = service;
}

void LocalPurchaseService::Initialize(const std::vector<StoreProduct>& products) {
    products_ = products;
    initialized_ = true;
    if (onInitialized) onInitialized(products_);
}

void LocalPurchaseService::Purchase(const std::string& productId) {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    if (it == products_.end() || !it->available) {
        Console::Warning("PURCHASE: no product \"" + productId + "\" in the catalogue");
        if (onPurchaseFailed) onPurchaseFailed(productId, "ProductUnavailable");
        return;
    }
    if (PlatformSettings::Get("PURCHASES", "grant") == "fail") {
        if (onPurchaseFailed) onPurchaseFailed(productId, "UserCancelled");
        return;
    }
    if (it->type == ProductType::NonConsumable) it->owned = true;
    Console::Info("PURCHASE: granted " + productId);
    if (onPurchased) onPurchased(productId);
}

void LocalPurchaseService::RestorePurchases() {
    for (auto& p : products_)
        if (p.owned && onPurchased) onPurchased(p.id);
}

} // namespace engine
