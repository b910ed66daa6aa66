/*
 * Picks one game to promote, fills the dialog with it and pays out the reward when its link is
 * opened. Start settles currentPromoID, or closes the dialog when every candidate is installed or
 * none is left. SetUp then fills the dialog in, with ChooseReward setting the itemID that the
 * texts, the analytics event and Grant read. With a network, DownloadButton ends on the same
 * DeclineButton path as a refusal. The rewarded ids live in the player prefs under one key, which
 * RecordDownloaded extends and Candidates subtracts from the gallery.
 */
#include "services/hint_bonus_panel_manager.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/tags_manager.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/package_manager.h"
#include "hints/game_buttons_panel.h"
#include "services/dialog_steps.h"

#include <algorithm>
#include <sstream>

namespace game {

using engine::PlayerPrefs;

namespace {
const std::string downloadedKey = "DownloadedGamesID";

// An empty text gives no parts and a trailing comma adds none, so "a,b," gives a and b; two commas
// in a row do give an empty part between them.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

// An absent application, tags manager or tag value all read as an empty string, so callers need a
// single check.
std::string Tag(const std::string& key) {
    auto* app = AppController::Instance.Get();
    auto* tags = app ? app->GetTAGsManager() : nullptr;
    return tags ? tags->getTAGsValue(key).value_or("") : "";
}

// Remembers that the player followed the link of `id` for a reward.
void RecordDownloaded(const std::string& id) {
    const std::string stored = PlayerPrefs::GetString(downloadedKey);
    // The first id is stored alone, with no comma before it; a second then turns "a" into "a,b",
    // the form Split reads back.
    PlayerPrefs::SetString(downloadedKey, PlayerPrefs::HasKey(downloadedKey) ? stored + "," + id : id);
    PlayerPrefs::Save();
}

const engine::Scene& ActiveScene() {
    return engine::SceneManager::Get().GetActiveScene();
}
} // namespace

void HintBonusPanelManager::Describe(engine::Fields<HintBonusPanelManager>& f) {
    using M = HintBonusPanelManager;
    f.field("titleText", &M::titleText)
        .field("description1Text", &M::description1Text)
        .field("iconImage", &M::iconImage)
        .field("promoIds", &M::promoIds)
        .field("promoNameKeys", &M::promoNameKeys)
        .field("promoUrls", &M::promoUrls)
        .field("promoIcons", &M::promoIcons)
        .field("showInstantHintBonusDialog", &M::showInstantHintBonusDialog)
        .field("showPhotoHintBonusDialog", &M::showPhotoHintBonusDialog)
        .method("DownloadButton", &M::DownloadButton)
        .method("DeclineButton", &M::DeclineButton)
        .method("NoButton", &M::NoButton)
        .method("CloseButton", &M::CloseButton);
}

std::vector<std::string> HintBonusPanelManager::Candidates() {
    std::string gallery = Tag(TAGsManager::promo_galleryGameID);
    // The last character goes whatever it is, so the tag has to keep its closing comma. The check
    // matters because pop_back on an empty string is undefined.
    if (!gallery.empty()) gallery.pop_back(); // the list ends with a comma
    std::vector<std::string> candidates = Split(gallery);
    for (const std::string& done : Split(PlayerPrefs::GetString(downloadedKey))) {
        auto it = std::find(candidates.begin(), candidates.end(), done);
        // Drops one entry per recorded id and keeps the order of the rest; a recorded id that is
        // not in the gallery is passed over.
        if (it != candidates.end()) candidates.erase(it);
    }
    return candidates;
}

int HintBonusPanelManager::PromoIndex(const std::string& id) const {
    auto it = std::find(promoIds.begin(), promoIds.end(), id);
    return it == promoIds.end() ? -1 : static_cast<int>(it - promoIds.begin());
}

// An id that is not in promoIds, or a list shorter than promoIds, gives an empty string, which the
// callers take as "not set".
std::string HintBonusPanelManager::PromoField(const std::vector<std::string>& list,
                                              const std::string& id) const {
    const int i = PromoIndex(id);
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : "";
}

void HintBonusPanelManager::Start() {
    // Must be known before the early DeclineButton below, which chooses its way out by this flag.
    isEndscreenDialog = engine::GameObject::Find("EndScreen") != nullptr;
    HelpFunctions::IgnoreClicking(false);
    for (const std::string& id : Candidates()) {
        if (engine::PackageManager::Current().IsInstalled(id)) continue;
        currentPromoID = id;
        break;
    }
    // The return is needed as well as the closing: SetUp dereferences currentPromoID, which is
    // unset here.
    if (!currentPromoID) {
        DeclineButton();
        return;
    }
    SetUp();
}

void HintBonusPanelManager::SetUp() {
    const std::string icon = PromoField(promoIcons, *currentPromoID);
    if (auto sprite = icon.empty() ? nullptr : engine::Sprite::Load(icon); sprite && iconImage)
        iconImage->sprite = sprite;
    // Has to come before the texts, which compare itemID. A description written inside it is
    // replaced below when a hint reward is finally chosen.
    ChooseReward();
    const std::string nameKey = PromoField(promoNameKeys, *currentPromoID);
    if (titleText)
        titleText->text = HelpFunctions::LocalizedText(nameKey.empty() ? *currentPromoID : nameKey);
    if (description1Text && itemID == instantHintReward)
        description1Text->text =
            HelpFunctions::LocalizedText("Just now! Download our new hit and get Instant Hint as a reward");
    if (description1Text && itemID == previewHintReward)
        description1Text->text = HelpFunctions::LocalizedText(
            "Just now! Download our new hit and get 10 x Preview Hints as a reward");
    const engine::Scene& scene = ActiveScene();
    AnalyticsManager::LogEvent("EventLevelEnd", {{"LevelName", scene.name()},
                                                 {"LevelIndex", scene.buildIndex() - 1},
                                                 {"BonusType", itemID.value_or("")},
                                                 {"GameID", *currentPromoID}});
}

// The position is the build index less one, as text, and must equal the whole tag: build index 8
// matches a tag of "7" but not one of "7,9". When no case applies, itemID stays unset.
void HintBonusPanelManager::ChooseReward() {
    const std::string position = std::to_string(ActiveScene().buildIndex() - 1);
    if (position == Tag(TAGsManager::feature_ScenesWithHintDialog)) {
        itemID = instantHintReward;
    } else if (position == Tag(TAGsManager::feature_ScenesWithPhotoHintDialog)) {
        itemID = previewHintReward;
    } else if (HelpFunctions::IsLoadingScreen()) {
        // Writes its own description because SetUp has texts for the two hint rewards only.
        itemID = noReward;
        if (description1Text)
            description1Text->text = HelpFunctions::LocalizedText(
                "Have you enjoyed the game? Do not leave us! Download our new hit and have fun");
    }
    // The variant the dialog was made as wins.
    if (showInstantHintBonusDialog)
        itemID = instantHintReward;
    else if (showPhotoHintBonusDialog)
        itemID = previewHintReward;
}

void HintBonusPanelManager::DownloadButton() {
    if (!DialogSteps::InternetReachable()) {
        Debuger::LogError("HintBonusPanelManager : Network Not Reachable");
        if (auto* app = AppController::Instance.Get()) app->DisplayDialog("Error", "No Internet connection!");
        // Leaves the dialog open, so the player can try again once online.
        return;
    }
    const std::string link = currentPromoID ? PromoField(promoUrls, *currentPromoID) : "";
    if (link.empty()) {
        Debuger::Log("ERROR:: no url to open");
    } else {
        Debuger::Log("Open rate url: " + link);
        engine::Application::OpenURL(link);
        AnalyticsManager::LogEvent("ClickInNewPromo", {{"GameID", *currentPromoID}});
        // Reached only with a link, which means currentPromoID is set and Grant may dereference
        // it.
        Grant();
    }
    DeclineButton();
}

// The id is recorded even when there is no current player to receive the hint. With noReward or an
// unset itemID nothing is recorded, so the same game can be offered again.
void HintBonusPanelManager::Grant() {
    auto* player = KivoPlayer::Current();
    if (itemID == instantHintReward) {
        if (auto* panel = GameButtonsPanel::Instance.Get()) panel->DeactivateTimer();
        if (player) player->SetFeature(KivoPlayer::FeatureId_FastHint, true);
        RecordDownloaded(*currentPromoID);
    } else if (itemID == previewHintReward) {
        RecordDownloaded(*currentPromoID);
        if (player) player->AddPreviewHint(10);
    }
}

void HintBonusPanelManager::DeclineButton() {
    if (isEndscreenDialog)
        NoButton();
    else
        CloseButton();
}

void HintBonusPanelManager::NoButton() {
    Debuger::Log("VORTANE GameButtonsPanel : Next");
    if (auto* app = AppController::Instance.Get()) app->MoveToLevel(app->levelToLoad, false, "", false);
    engine::Destroy(gameObject());
}

void HintBonusPanelManager::CloseButton() {
    Debuger::Log("VORTANE GameButtonsPanel : Next");
    HelpFunctions::IgnoreClicking(false);
    if (HelpFunctions::IsLoadingScreen() && !loadSceneInProgress) {
        // Set before the load starts, so that closing a second time does not start another one.
        loadSceneInProgress = true;
        engine::SceneManager::Get().LoadSceneAsync(1);
    }
    engine::Destroy(gameObject());
}

// Goes by the action passed in, not by isEndscreenDialog as DeclineButton does.
void HintBonusPanelManager::OnBackAction(BackAction action) {
    if (action == BackAction::No)
        NoButton();
    else
        CloseButton();
}

} // namespace game
