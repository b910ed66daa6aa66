/*
 * Makes the hint bonus dialogs and remembers in PlayerPrefs that each was offered. Open checks
 * neither PromotionsOn nor WasOffered, so its caller has to ask both first. The dialog's name ties
 * the steps together: it selects the stored key, the reward variant and the analytics event.
 */
#include "services/bonus_offers.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/tags_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "services/hint_bonus_panel_manager.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
// Any name other than instantHintDialog gets the photo key, so a third dialog would share the
// photo offer's mark.
std::string KeyOf(const std::string& dialogName) {
    return dialogName == BonusOffers::instantHintDialog ? "isInstantHintBonusShown" : "isPhotoHintBonusShown";
}

std::string EventOf(const std::string& dialogName) {
    return "Open" + dialogName;
}
} // namespace

bool BonusOffers::PromotionsOn() {
    auto* app = AppController::Instance.Get();
    auto* tags = app ? app->GetTAGsManager() : nullptr;
    // A missing app, tags manager or tag value gives an empty text, which counts as promotions
    // off.
    std::string promo = tags ? tags->getTAGsValue(TAGsManager::showPromo).value_or("") : "";
    std::transform(promo.begin(), promo.end(), promo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return promo == "true";
}

bool BonusOffers::WasOffered(const std::string& dialogName) {
    // Only the key's presence counts, so storing 0 under it would not bring the offer back.
    return engine::PlayerPrefs::HasKey(KeyOf(dialogName));
}

engine::GameObject* BonusOffers::Open(const std::string& templatePath, const std::string& dialogName,
                                      const std::string& who) {
    using engine::GameObject;
    GameObject* canvas = GameObject::Find("DialogCanvas");
    if (templatePath.empty() || !canvas) {
        Debuger::Log(who + "no " + std::string(templatePath.empty() ? "template" : "DialogCanvas") +
                     " for the " + dialogName + "; it is not offered");
        return nullptr;
    }
    GameObject* dialog = engine::InstantiateTemplate(templatePath, canvas);
    if (!dialog) {
        Debuger::LogWarning(who + templatePath + " could not be made; the " + dialogName + " is not offered");
        return nullptr;
    }
    // Written only now that the dialog exists, so a failed attempt can be repeated. Saving at once
    // keeps the mark even if the game quits while the dialog is open.
    engine::PlayerPrefs::SetInt(KeyOf(dialogName), 1);
    engine::PlayerPrefs::Save();
    dialog->SetName(dialogName);
    // The variant it is offered as decides its reward.
    if (auto* bonus = dialog->GetComponent<HintBonusPanelManager>()) {
        bonus->showInstantHintBonusDialog = dialogName == BonusOffers::instantHintDialog;
        bonus->showPhotoHintBonusDialog = dialogName == BonusOffers::photoHintDialog;
    }
    engine::RectTransform* rect = dialog->rectTransform();
    // Zero offsets make the dialog's edges coincide with its anchors, whatever offsets the
    // template carried.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->localScale = {1, 1, 1};
    const engine::Scene& scene = engine::SceneManager::Get().GetActiveScene();
    AnalyticsManager::LogEvent(EventOf(dialogName),
                               {{"LevelName", scene.name()}, {"LevelIndex", scene.buildIndex() - 1}});
    return dialog;
}

} // namespace game
