/*
 * Runs a store in memory, with ownership kept in PlayerPrefs. Initialize takes the catalogue and
 * marks what earlier runs bought; Purchase and RestorePurchases then work on that list, so it has
 * to come first. ConfiguredOutcome picks how a purchase ends, and RememberOwned writes a granted
 * non-consumable back to the preferences. Results arrive through the callbacks before the call
 * returns.
 */
#include "engine/platform/local_purchase_service.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/platform_settings.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {
using RunStore = RunChoice<PurchaseService, LocalPurchaseService>;

// Splits the stored text at commas and drops empty pieces, so a store without purchases gives an
// empty list. An id must not contain a comma, or it would come back as two.
std::vector<std::string> OwnedIds() {
    std::vector<std::string> ids;
    std::istringstream in(PlayerPrefs::GetString(LocalPurchaseService::ownedKey, ""));
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}
} // namespace

PurchaseService& PurchaseService::Current() {
    return Run<RunStore>().Get();
}

void PurchaseService::SetCurrent(PurchaseService* service) {
    Run<RunStore>().chosen = service;
}

LocalPurchaseService::Outcome LocalPurchaseService::ConfiguredOutcome() {
    const std::string value = PlatformSettings::Get("PURCHASES", "grant");
    if (value == "cancel") return Outcome::Cancel;
    if (value == "fail") return Outcome::Fail;
    if (value != "grant")
        Console::Warning("PURCHASE: CURIO_PURCHASES=\"" + value +
                         "\" is not grant, cancel or fail; the purchase is granted");
    return Outcome::Grant;
}

void LocalPurchaseService::Initialize(const std::vector<StoreProduct>& products) {
    products_ = products;
    const std::vector<std::string> owned = OwnedIds();
    // Only non-consumables are matched against the stored ids. The flag is set on the service's
    // own copy, not on the caller's list.
    for (auto& p : products_)
        if (p.type == ProductType::NonConsumable && std::count(owned.begin(), owned.end(), p.id))
            p.owned = true;
    // Set before the callback, so a listener can check isInitialized or start a purchase right
    // away.
    initialized_ = true;
    if (onInitialized) onInitialized(products_);
}

void LocalPurchaseService::RememberOwned(const std::string& productId) {
    std::vector<std::string> owned = OwnedIds();
    // An id is stored once, so buying a product again leaves the stored text as it was.
    if (std::count(owned.begin(), owned.end(), productId)) return;
    owned.push_back(productId);
    std::string text;
    // The comma goes before each id but the first: a and b become "a,b", the form OwnedIds reads.
    for (const auto& id : owned)
        text += (text.empty() ? "" : ",") + id;
    PlayerPrefs::SetString(ownedKey, text);
    PlayerPrefs::Save();
}

void LocalPurchaseService::Purchase(const std::string& productId) {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    // Before Initialize the list is empty, so any purchase ends here as unavailable.
    if (it == products_.end() || !it->available) {
        Console::Warning("PURCHASE: no product \"" + productId + "\" in the catalogue");
        if (onPurchaseFailed) onPurchaseFailed(productId, reasonUnavailable);
        return;
    }
    switch (ConfiguredOutcome()) {
    case Outcome::Cancel:
        Console::Info("PURCHASE: " + productId + " cancelled (CURIO_PURCHASES=cancel)");
        if (onPurchaseFailed) onPurchaseFailed(productId, reasonCancelled);
        return;
    case Outcome::Fail:
        Console::Info("PURCHASE: " + productId + " failed (CURIO_PURCHASES=fail)");
        if (onPurchaseFailed) onPurchaseFailed(productId, reasonFailed);
        return;
    case Outcome::Grant:
        break;
    }
    // Ownership is recorded and saved before onPurchased, so a listener already finds the product
    // owned. Other product types leave no record and can't be restored.
    if (it->type == ProductType::NonConsumable) {
        it->owned = true;
        RememberOwned(productId);
    }
    Console::Info("PURCHASE: granted " + productId);
    if (onPurchased) onPurchased(productId);
}

void LocalPurchaseService::RestorePurchases() {
    int restored = 0;
    // A callback may start another request; the list is copied so it can change meanwhile.
    const std::vector<StoreProduct> products = products_;
    for (const auto& p : products)
        if (p.owned) {
            ++restored;
            if (onPurchased) onPurchased(p.id);
        }
    // Reported even when nothing was owned, with a count of 0, so the caller can tell that the
    // restore has ended.
    if (onRestoreFinished) onRestoreFinished(restored);
}

} // namespace engine
