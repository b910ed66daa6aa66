#pragma once
// The shop dialog as the application folder sees it. The shop (in the services folder) provides
// it while it lives; the purchase front reports store results to it through the two entry
// points below, which only warn when no shop was opened yet.
#include <string>

namespace game {

class ShopDialog {
public:
    virtual ~ShopDialog() = default;

    // Shows the dialog (its rows are built at the first opening).
    virtual void OpenShopDialog() = 0;
    // Marks the row of `itemID`, then every row of a feature the player has.
    virtual void SetItemIsPurchased(const std::string& itemID, bool isPurchased) = 0;
    // False: a store request runs (the indicator shows, the rows take no taps); true: it ended.
    virtual void EnableItems(bool value) = 0;

    static void FindDialogueAndSetItemIsPurchased(const std::string& itemID, bool isPurchased);
    static void FindDialogueAndEnableItems(bool value);
};

} // namespace game
