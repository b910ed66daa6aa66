/*
 * Shows one dialog for several reasons. Opening picks the texts and the product id by reason, logs
 * both the level and that id, and turns IgnoreClicking on; closing turns it off at once but hides
 * the object only after closeSeconds. OK starts a rewarded video and closes on its success alone,
 * while cancel closes first and may then open a bonus dialog picked by the reason remembered from
 * the opening. Opening and closing both advance closings_, which tells a delayed hide whether it
 * is still the latest step.
 */
#include "services/suggest_dialog_manager.h"

#include "app/analytics_manager.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/sdk_manager.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "services/bonus_offers.h"
#include "services/dialog_steps.h"

namespace game {

using DialogKind = GameSettings::DialogType;

namespace {
struct Offer {
    DialogKind type;
    const char* title;
    const char* description;
    const char* iapItemId;
};

// What each reason says and stands for; the energy reason keeps the dialog's own texts.
constexpr Offer offers[] = {
    {DialogKind::FastHint, "The Hint is recharging; it takes some time",
     "Get an Instant Hint and always be fully armed!", "IAP_FastHint"},
    {DialogKind::PreviewHint, "Preview hints are used up", "", "IAP_PreviewHintPack"},
    {DialogKind::Skip, "Chronoscope is not armed", "Would you like to activate Chronoscope now?", "IAP_Skip"},
};
} // namespace

void SuggestDialogManager::Describe(engine::Fields<SuggestDialogManager>& f) {
    using M = SuggestDialogManager;
    f.field("BackgroundImage", &M::BackgroundImage)
        .field("Panel", &M::Panel)
        .field("Text1", &M::Text1)
        .field("Text2", &M::Text2)
        .field("ButtonOk", &M::ButtonOk)
        .field("ButtonCancel", &M::ButtonCancel)
        .field("ButtonWatchVideo", &M::ButtonWatchVideo)
        .field("instantHintBonusDialogTemplate", &M::instantHintBonusDialogTemplate)
        .field("photoHintBonusDialogTemplate", &M::photoHintBonusDialogTemplate)
        .method("OpenDialog", &M::OpenDialogOfType)
        .method("ButtonOkPressed", &M::ButtonOkPressed)
        .method("ButtonCancelPressed", &M::ButtonCancelPressed)
        .method("CloseDialog", &M::CloseDialog);
}

void SuggestDialogManager::OpenDialogOfType(int type) {
    // The check stands before the cast, so -1 or 4 is logged and dropped instead of becoming a
    // reason that does not exist. It relies on Energy being the highest number.
    if (type < 0 || type > static_cast<int>(DialogKind::Energy)) {
        Debuger::LogWarning("SuggestDialogManager : no dialog type " + std::to_string(type));
        return;
    }
    OpenDialog(static_cast<DialogKind>(type));
}

void SuggestDialogManager::OpenDialog(DialogKind type) {
    ++closings_; // a hide still waiting leaves the dialog shown
    DialogSteps::Open(gameObject());
    currentType = type;
    // SetUp has to run before the event is built, because it sets the IapItemId sent as
    // DialogueType. The energy reason sends an empty one.
    SetUp(type);
    AnalyticsParameters parameters = DialogSteps::LevelParameters();
    parameters.emplace_back("DialogueType", IapItemId);
    AnalyticsManager::LogEvent("OpenDialogue", parameters);
    HelpFunctions::IgnoreClicking(true);
}

void SuggestDialogManager::SetUp(DialogKind type) {
    // Cleared first because Energy has no row in the table and would otherwise keep the product of
    // the previous opening.
    IapItemId.clear();
    for (const Offer& offer : offers) {
        if (offer.type != type) continue;
        DialogSteps::SetText(Text1.Get(), offer.title);
        DialogSteps::SetText(Text2.Get(), offer.description);
        IapItemId = offer.iapItemId;
    }
    DialogSteps::SetText(ButtonOk.Get(), "Get it!");
    DialogSteps::SetText(ButtonCancel.Get(), "btnLater");
}

void SuggestDialogManager::ButtonOkPressed() {
    DialogSteps::PlayMenuSound();
    // The answer can come after the dialog is gone, so the callback holds a Ref it can test
    // instead of a bare pointer. Without a current player no hint is added, yet the dialog still
    // closes.
    engine::Ref<SuggestDialogManager> self(this);
    SDKManager::ShowReward([self](const std::string& code) {
        // Not watched to the end: the dialog stays and nothing is given.
        if (code != "1" || !self) return;
        if (auto* player = KivoPlayer::Current()) player->AddFeaturePreviewHint(1);
        self->CloseDialog();
    });
}

void SuggestDialogManager::ButtonCancelPressed() {
    CloseDialog();
    // Closing leaves currentType alone, so OfferBonus can still choose by it.
    if (BonusOffers::PromotionsOn()) OfferBonus();
}

void SuggestDialogManager::OfferBonus() {
    if (currentType == DialogKind::FastHint && !BonusOffers::WasOffered(BonusOffers::instantHintDialog))
        BonusOffers::Open(instantHintBonusDialogTemplate, BonusOffers::instantHintDialog,
                          "SuggestDialogManager : ");
    else if (currentType == DialogKind::PreviewHint && !BonusOffers::WasOffered(BonusOffers::photoHintDialog))
        BonusOffers::Open(photoHintBonusDialogTemplate, BonusOffers::photoHintDialog,
                          "SuggestDialogManager : ");
    engine::PlayerPrefs::Save();
}

void SuggestDialogManager::CloseDialog() {
    DialogSteps::PlayMenuSound();
    DialogSteps::StartHiding(gameObject());
    HelpFunctions::IgnoreClicking(false);
    // From 0, an opening makes the count 1 and this closing 2; if the dialog opens again within
    // closeSeconds the count is 3, and the hide that carries 2 does nothing. A second closing
    // outdates the first hide in the same way and brings its own.
    StartRoutine(HideLater(++closings_));
}

engine::Routine SuggestDialogManager::HideLater(int closing) {
    co_await engine::Wait(closeSeconds);
    if (closing == closings_) gameObject()->SetActive(false);
}

} // namespace game
