/*
 * Runs the shop panel from opening to closing. The first opening pairs the configured products
 * with the rows by position, and a tap on a row comes back through ShopItemClick to
 * KivoPurchasing. Ownership is read from the player's features and the product's own flag, and
 * SetItemIsPurchased refreshes it afterwards. Closing starts a routine that waits, may offer a
 * bonus dialog, hides the panel and, if the shop was opened from the energy dialog, returns there
 * or moves on to the next level.
 */
#include "services/shop_panel_manager.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/kivo_purchasing.h"
#include "app/kivo_utils.h"
#include "app/panel_fade_switches.h"
#include "app/tags_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "hints/game_buttons_panel.h"
#include "services/bonus_offers.h"
#include "services/shop_item_script.h"

#include <algorithm>
#include <cctype>

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

KivoPlayer* Player() {
    return KivoPlayer::Current();
}

// With no current player, no feature counts as owned.
bool Has(const std::string& feature) {
    auto* player = Player();
    return player && player->GetFeature(feature);
}

// A count of 1000 or more stands for an endless supply: at 999 the pack is still for sale, at 1000
// its row is marked as owned.
bool PreviewHintsForever() {
    auto* player = Player();
    return player && player->FeaturePreviewHint() >= 1000;
}

// Text with "iap_" anywhere in it is taken as a localisation key; other text is shown as it is.
// The match is case sensitive, so "IAP_" does not count.
std::string Shown(const std::string& text) {
    return text.find("iap_") != std::string::npos ? HelpFunctions::LocalizedText(text) : text;
}

std::string WithoutPrefix(const std::string& id) {
    const std::string prefix = "IAP_";
    // Searching backwards from position 0 tests the start of the id alone: "IAP_Skip" gives
    // "Skip", while an id with the prefix further in is returned whole.
    return id.rfind(prefix, 0) == 0 ? id.substr(prefix.size()) : id;
}

} // namespace

void ShopPanelManager::Describe(engine::Fields<ShopPanelManager>& f) {
    f.field("ButtonClose", &ShopPanelManager::ButtonClose)
        .field("ButtonRestore", &ShopPanelManager::ButtonRestore)
        .field("ActivityIndicator", &ShopPanelManager::ActivityIndicator)
        .field("instantHintBonusDialogTemplate", &ShopPanelManager::instantHintBonusDialogTemplate)
        .field("photoHintBonusDialogTemplate", &ShopPanelManager::photoHintBonusDialogTemplate)
        .field("shopItemsList", &ShopPanelManager::shopItemsList)
        .field("wasOpenedFromEnergyDialog", &ShopPanelManager::wasOpenedFromEnergyDialog)
        .method("OpenShopDialog", &ShopPanelManager::OpenShopDialog)
        .method("CloseDialog", &ShopPanelManager::CloseDialog)
        .method("ButtonClosePressed", &ShopPanelManager::ButtonClosePressed)
        .method("ButtonRestorePressed", &ShopPanelManager::ButtonRestorePressed);
}

void ShopPanelManager::Awake() {
    // The first shop wins. A later one leaves both the instance and the service as they are.
    if (Instance) return;
    Instance = this;
    engine::ProvideService<ShopDialog>(this, this);
}

void ShopPanelManager::OnDestroy() {
    // A shop that never became the instance must not withdraw the service of the one that did.
    if (Instance.Get() != this) return;
    engine::WithdrawService<ShopDialog>(this);
    Instance.Reset();
}

void ShopPanelManager::PlayMenuSound() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
}

void ShopPanelManager::OpenShopDialog() {
    gameObject()->SetActive(true);
    if (ActivityIndicator) ActivityIndicator->SetActive(false);
    // The rows are filled once; later openings show them as they stand, with ownership changes
    // arriving through SetItemIsPurchased.
    if (!wasOpenedBefore) SetupShopDialog();
    // Stays on while the shop is open; CloseDialog turns it off again.
    HelpFunctions::IgnoreClicking(true);
}

// Settled when the program is compiled: Apple builds show the restore button, others hide it.
bool ShopPanelManager::RestoreButtonWanted() {
#if defined(__APPLE__)
    return true;
#else
    return false;
#endif
}

void ShopPanelManager::SetupRestoreButton() {
    if (!ButtonRestore) return;
    ButtonRestore->SetActive(RestoreButtonWanted());
    if (!ButtonRestore->activeSelf()) return;
    auto* text = ButtonRestore->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    std::string label = HelpFunctions::LocalizedText("Restore purchases");
    // Strips each "##" from the localised label, so "##Restore##" is shown as "Restore".
    for (auto at = label.find("##"); at != std::string::npos; at = label.find("##"))
        label.erase(at, 2);
    text->text = label;
}

void ShopPanelManager::SetupShopDialog() {
    // Set before the early returns below, so a setup that stops halfway is not repeated at the
    // next opening.
    wasOpenedBefore = true;
    SetupRestoreButton();
    auto* app = AppController::Instance.Get();
    auto* purchasing = app ? app->GetKivoPurchasing() : nullptr;
    if (!purchasing) {
        Debuger::LogWarning(
            "ShopResiser : no KivoPurchasing on the application object; the shop shows no products");
        return;
    }
    const std::vector<KivoProduct> products = purchasing->configuredIaps();
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Product i goes to row i, and the first row that is absent or unset ends the setup. With
        // 5 rows and 7 products, those at index 5 and 6 are not shown; with more rows than
        // products, the spare rows are left untouched.
        if (i >= shopItemsList.size() || !shopItemsList[i]) {
            Debuger::LogError("ShopResiser : the shop has " + std::to_string(shopItemsList.size()) +
                              " rows for " + std::to_string(products.size()) + " products; " +
                              products[i].ProductId + " and the rest are not shown");
            return;
        }
        SetupRow(*shopItemsList[i], products[i]);
    }
}

void ShopPanelManager::SetupRow(ShopItemScript& row, const KivoProduct& product) {
    Debuger::Log("Start setup item " + product.Title);
    row.gameObject()->SetActive(true);
    // Either source is enough: a feature the player already has marks the row even when the
    // product itself is not flagged as owned.
    const bool owned = OwnedThroughFeatures(product.ProductId) || product.Owned;
    if (owned) Debuger::Log("ShopResiser : marked as purchased: " + product.ProductId);
    // Needed for the row to sell anything, since OnClick drops taps while shop is unset.
    row.shop = this;
    // The icon path is built from the id: "IAP_FastHint" leads to "Images/IAPIcons/FastHint".
    row.SetupShopItem(owned, product.ProductId, Shown(product.Title), Shown(product.Description),
                      product.Price, "Images/IAPIcons/" + WithoutPrefix(product.ProductId));
}

bool ShopPanelManager::OwnedThroughFeatures(const std::string& id) {
    struct Rule {
        const std::string& id;
        bool (*owned)();
        const char* line;
    };
    // The table is built once, but it holds functions rather than results, so each call asks the
    // player's current features.
    static const Rule rules[] = {
        {KivoPurchasing::IapId_FastHint, [] { return Has(KivoPlayer::FeatureId_FastHint); },
         "ShopResiser : FastHint is already enabeled"},
        {KivoPurchasing::IapId_UnlockNoAds, [] { return Has(KivoPlayer::FeatureId_UnlockNoAds); },
         "ShopResiser : Unlock No Ads is already enabeled"},
        {KivoPurchasing::IapId_UnlimitedEnergy, [] { return Has(KivoPlayer::FeatureId_UnlimitedEnergy); },
         "ShopResiser : Unlimited Energy is already enabeled"},
        {KivoPurchasing::IapId_Skip, [] { return Has(KivoPlayer::FeatureId_Skip); },
         "ShopResiser : Skip is already enabeled"},
        {KivoPurchasing::IapId_PreviewHintPack, [] { return PreviewHintsForever(); },
         "ShopResiser : PreviewHint is already enabeled forever"},
        {KivoPurchasing::IapId_GoldMaster,
         [] {
             // The bundle counts as owned once all three parts are, however the player came by
             // them.
             return Has(KivoPlayer::FeatureId_FastHint) && Has(KivoPlayer::FeatureId_Skip) &&
                    PreviewHintsForever();
         },
         "ShopResiser : Gold Master is already enabeled"},
    };
    for (const Rule& rule : rules)
        if (rule.id == id && rule.owned()) {
            Debuger::Log(rule.line);
            return true;
        }
    // Also the answer for an id with no rule; SetupRow then relies on the product's own flag.
    return false;
}

// Rows not yet filled have an empty ItemID, so an empty argument would find one of them; pass a
// real product id.
ShopItemScript* ShopPanelManager::RowOf(const std::string& itemID) const {
    for (const auto& row : shopItemsList)
        if (row && row->ItemID == itemID) return row.Get();
    return nullptr;
}

void ShopPanelManager::SetItemIsPurchased(const std::string& itemID, bool isPurchased) {
    if (auto* row = RowOf(itemID)) {
        KivoUtils::KivoDebugWarning("SetItemIsPurchased - " + itemID + ":" + Debuger::Text(isPurchased));
        row->SetIsPurchased(isPurchased);
    }
    // Runs whether or not a row was found, because one purchase may turn on features shown by
    // other rows. It also marks a row again that was just cleared if the player still has its
    // feature.
    MarkOwnedFeatureRows();
}

void ShopPanelManager::MarkOwnedFeatureRows() {
    const std::pair<const std::string&, bool> owned[] = {
        {KivoPurchasing::IapId_FastHint, Has(KivoPlayer::FeatureId_FastHint)},
        {KivoPurchasing::IapId_UnlockNoAds, Has(KivoPlayer::FeatureId_UnlockNoAds)},
        {KivoPurchasing::IapId_Skip, Has(KivoPlayer::FeatureId_Skip)},
        {KivoPurchasing::IapId_PreviewHintPack, PreviewHintsForever()},
        {KivoPurchasing::IapId_UnlimitedEnergy, Has(KivoPlayer::FeatureId_UnlimitedEnergy)},
    };
    // Only ever marks rows as owned; a feature the player lacks leaves its row as it was.
    for (const auto& [id, has] : owned)
        if (auto* row = has ? RowOf(id) : nullptr) row->SetIsPurchased(true);
}

// The indicator comes on before the rows lock and goes off after they unlock, so it covers the
// whole time they are disabled.
void ShopPanelManager::EnableItems(bool value) {
    if (!value && ActivityIndicator) ActivityIndicator->SetActive(true);
    for (const auto& row : shopItemsList)
        if (row) row->SetInteractable(value);
    if (value && ActivityIndicator) ActivityIndicator->SetActive(false);
}

void ShopPanelManager::ShopItemClick(const std::string& itemID) {
    PlayMenuSound();
    Debuger::Log("ShopResiser : ShopItemClick - " + itemID);
    auto* app = AppController::Instance.Get();
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Debuger::LogError("ShopResiser : Network Not Reachable");
        if (app) app->DisplayDialog("alert_error", "No internet connection!");
        return;
    }
    // The tap only starts the purchase; the row is not marked here but through SetItemIsPurchased.
    if (auto* purchasing = app ? app->GetKivoPurchasing() : nullptr) purchasing->BuyItem(itemID);
}

void ShopPanelManager::ButtonRestorePressed() {
    PlayMenuSound();
    Debuger::Log("ShopResiser : ButtonRestorePressed");
    auto* app = AppController::Instance.Get();
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (app) app->DisplayDialog("alert_error", "No internet connection!");
        return;
    }
    if (auto* purchasing = app ? app->GetKivoPurchasing() : nullptr) purchasing->RestoreTransactions();
}

void ShopPanelManager::ButtonClosePressed() {
    PlayMenuSound();
    CloseDialog();
}

void ShopPanelManager::CloseDialog() {
    // Only asks for the fade; the panel stays active until FinishClosing has waited.
    if (auto* fade = gameObject()->GetComponent<PanelFadeSwitches>()) fade->hidePanel = true;
    if (ActivityIndicator) ActivityIndicator->SetActive(false);
    Debuger::Log("ShopResiser : CloseDialog");
    HelpFunctions::IgnoreClicking(false);
    StartRoutine(FinishClosing());
}

engine::Routine ShopPanelManager::FinishClosing() {
    co_await engine::Wait(closeSeconds);
    OfferBonusDialog();
    gameObject()->SetActive(false);
    // Comes last, so the energy dialog or the next level is opened with the shop already hidden.
    if (wasOpenedFromEnergyDialog) ReturnToEnergyDialog();
}

// Opens at most one dialog per closing, and none after a completed purchase. The instant hint goes
// first; once it has been offered, or the player owns the fast hint, the photo hint takes its
// turn.
void ShopPanelManager::OfferBonusDialog() {
    if (!BonusOffers::PromotionsOn() || purchaseComplete) return;
    if (!BonusOffers::WasOffered(BonusOffers::instantHintDialog) && !Has(KivoPlayer::FeatureId_FastHint))
        BonusOffers::Open(instantHintBonusDialogTemplate, BonusOffers::instantHintDialog, "ShopResiser : ");
    else if (!BonusOffers::WasOffered(BonusOffers::photoHintDialog))
        BonusOffers::Open(photoHintBonusDialogTemplate, BonusOffers::photoHintDialog, "ShopResiser : ");
    PlayerPrefs::Save();
}

void ShopPanelManager::ReturnToEnergyDialog() {
    // Cleared before the early returns, so that a later closing does not come back here by
    // mistake.
    wasOpenedFromEnergyDialog = false;
    auto* app = AppController::Instance.Get();
    // With unlimited energy there is nothing to go back for, so play goes on to the next build
    // index: from 4 to 5.
    if (Has(KivoPlayer::FeatureId_UnlimitedEnergy)) {
        const int next = engine::SceneManager::Get().GetActiveScene().buildIndex() + 1;
        if (app) app->MoveToLevel(next, false, app->GetLocationOnRoute(), false);
        return;
    }
    // The menu keeps its energy dialog under DialogCanvas, a play scene in its buttons panel. If
    // either lookup fails, energy stays null and the shop simply remains closed.
    GameObject* energy = nullptr;
    if (HelpFunctions::IsMenu()) {
        if (GameObject* canvas = GameObject::Find("DialogCanvas")) energy = canvas->FindChild("EnergyDialog");
    } else if (auto* panel = GameButtonsPanel::Instance.Get()) {
        energy = panel->EnergyDialogGO.Get();
    }
    if (!energy) {
        Debuger::LogWarning("ShopResiser : no energy dialog to go back to");
        return;
    }
    energy->SetActive(true);
    GameButtonsPanel::StartPanelOpening(energy);
}

} // namespace game
