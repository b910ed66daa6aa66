#pragma once
// One row of the shop: the product's icon, name, description and price, and the mark shown
// instead of the price once the player owns it. A tap on a row not yet bought asks its shop
// to buy the product.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class ShopPanelManager;

class ShopItemScript : public engine::Behaviour {
public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Description;
    // The price plaque; its text (on it or below it) shows the price.
    engine::Ref<engine::GameObject> Price;
    engine::Ref<engine::GameObject> PurchasedMark;
    std::string ItemID;
    bool IsPurchased = false;
    // The shop that set the row up; taps go to it.
    engine::Ref<ShopPanelManager> shop;

    static void Describe(engine::Fields<ShopItemScript>& f);

    // Fills the texts and the icon (the picture at resource path `imageName`; a missing one
    // keeps the row's picture, with a warning) and marks the row.
    void SetupShopItem(bool isPurchased, const std::string& itemID, const std::string& nameStr,
                       const std::string& descriptionStr, const std::string& priceStr,
                       const std::string& imageName);
    // Owned: the mark shows and the price hides; otherwise the reverse.
    void SetIsPurchased(bool isPurchased);
    // Whether the row's button takes taps.
    void SetInteractable(bool value);
    // The row's button.
    void OnClick();
};

} // namespace game
