#pragma once
// The demo's store catalogue ("Images/Map/products"): what the local store offers, one
// `product` element each with its id (one of KivoPurchasing's), its type (NonConsumable,
// bought once and restored; Consumable, bought again and again), the price text and the title
// and description (localisation keys containing "iap_", or plain text).
#include "engine/platform/purchase_service.h"

#include <string>
#include <vector>

namespace game {

class StoreCatalogue {
public:
    static inline const std::string resourcePath = "Images/Map/products";

    // The products in file order. A product with a missing or unknown id, a second product
    // of the same id or an unknown type is reported with the file and line and left out; a
    // missing file offers nothing (an information line).
    static std::vector<engine::StoreProduct> Load();
    // Whether `productId` is one of the products the game knows.
    static bool IsKnownProduct(const std::string& productId);
};

} // namespace game
