/*
 * Shows one product in a shop row and passes taps on it to the shop. SetupShopItem stores the
 * product id, fills the row and ends in SetIsPurchased, which the shop also calls later when
 * ownership changes; OnClick reads the id and the flag they leave behind. The shop reference comes
 * from ShopPanelManager::SetupRow, which assigns it before the setup.
 */
#include "services/shop_item_script.h"

#include "app/debuger.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "services/shop_panel_manager.h"

namespace game {

void ShopItemScript::Describe(engine::Fields<ShopItemScript>& f) {
    f.field("IconImage", &ShopItemScript::IconImage)
        .field("Name", &ShopItemScript::Name)
        .field("Description", &ShopItemScript::Description)
        .field("Price", &ShopItemScript::Price)
        .field("PurchasedMark", &ShopItemScript::PurchasedMark)
        .field("ItemID", &ShopItemScript::ItemID)
        .field("IsPurchased", &ShopItemScript::IsPurchased)
        .method("OnClick", &ShopItemScript::OnClick);
}

void ShopItemScript::SetupShopItem(bool isPurchased, const std::string& itemID, const std::string& nameStr,
                                   const std::string& descriptionStr, const std::string& priceStr,
                                   const std::string& imageName) {
    ItemID = itemID;
    if (Name) Name->text = nameStr;
    if (Description) Description->text = descriptionStr;
    if (Price) {
        auto* text = Price->GetComponent<engine::Text>();
        // A text on the plaque itself wins over one below it; with neither, the price is not
        // written.
        if (!text) text = Price->GetComponentInChildren<engine::Text>(true);
        if (text) text->text = priceStr;
    }
    if (IconImage) {
        if (auto sprite = engine::Sprite::Load(imageName))
            IconImage->sprite = sprite;
        else
            Debuger::LogWarning("ShopResiser : no icon \"" + imageName + "\" for " + itemID +
                                "; the row keeps its picture");
    }
    // Comes after the price text is filled, and hides the whole plaque if the product is owned.
    SetIsPurchased(isPurchased);
}

void ShopItemScript::SetIsPurchased(bool isPurchased) {
    IsPurchased = isPurchased;
    if (PurchasedMark) PurchasedMark->SetActive(isPurchased);
    if (Price) Price->SetActive(!isPurchased);
}

void ShopItemScript::SetInteractable(bool value) {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->interactable = value;
}

void ShopItemScript::OnClick() {
    // SetIsPurchased leaves the button alone, so an owned row can still be tapped; this flag is
    // what stops a second purchase.
    if (IsPurchased) {
        Debuger::Log("ShopResiser : onClick - " + ItemID + " is already purchased");
        return;
    }
    // A row the shop has not filled in sells nothing.
    if (ItemID.empty() || !shop) return;
    shop->ShopItemClick(ItemID);
}

} // namespace game
