/*
 * Relays purchase results and the busy state to the shop dialog registered at the moment of the
 * call; nothing is kept for a dialog that opens later.
 */
#include "app/shop_dialog.h"

#include "app/debuger.h"
#include "app/kivo_utils.h"
#include "engine/core/engine.h"

namespace game {

void ShopDialog::FindDialogueAndSetItemIsPurchased(const std::string& itemID, bool isPurchased) {
    auto* shop = engine::FindService<ShopDialog>();
    if (!shop) {
        KivoUtils::KivoDebugWarning("ShopResiser : findDialogueAndSetItemIsPurchased : Can't find dialogue");
        return;
    }
    shop->SetItemIsPurchased(itemID, isPurchased);
}

void ShopDialog::FindDialogueAndEnableItems(bool value) {
    // Logged on each call, whether or not a dialog is found.
    KivoUtils::KivoDebugWarning("ShopResiser(static) : findDialogueAndEnableItems: " + Debuger::Text(value));
    if (auto* shop = engine::FindService<ShopDialog>()) shop->EnableItems(value);
}

} // namespace game
