// The dialogs and bubbles the application object makes from its templates: the offers and
// messages under "DialogCanvas", the rate dialog, and popup bubbles beside their target. Each
// template's own component lays it out and fills it in.
#include "app/app_controller.h"

#include "app/analytics_manager.h"
#include "app/debuger.h"
#include "app/message_dialog_panel.h"
#include "app/rate_dialog_panel.h"
#include "app/tags_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

#include <sstream>

namespace game {

using engine::GameObject;

namespace {
// Turns template paths into objects in the running scene, with MakeDialog as the shared first step
// for dialogs: it logs and returns null when one cannot be made. OpenOfferDialog, DisplayDialog
// and OpenRateDialog test that result before they name the dialog and set its rect.
// CheckRateDialog reads a tag list to decide whether OpenRateDialog runs at all. Bubbles bypass
// MakeDialog because they belong under their target's parent and not under the canvas.
const std::string prefix = "KIVO AppController : ";

// Over the whole parent at its natural size.
void Spread(engine::RectTransform* rect) {
    // Just the offsets and the scale are written here; the anchors stay as the template or the
    // caller set them.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->localScale = {1, 1, 1};
}

// Empty entries between commas are kept and spaces are not trimmed: "3,,7" gives "3", "" and "7",
// while "3, 7" gives "3" and " 7". A comma at the very end adds no entry, and an empty text gives
// an empty list.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> entries;
    std::istringstream in(text);
    for (std::string entry; std::getline(in, entry, ',');)
        entries.push_back(entry);
    return entries;
}
} // namespace

// The arguments field and why serve the log alone: the first names the missing setting, the second
// tells what the player will not see. Each failure is logged here, so callers can return on null
// without a message of their own.
GameObject* AppController::MakeDialog(const std::string& templatePath, const std::string& field,
                                      const std::string& why) {
    if (templatePath.empty()) {
        Debuger::LogWarning(prefix + "the application object has no " + field + "; " + why);
        return nullptr;
    }
    // The canvas is looked up at each call and not kept, so no pointer to it outlives a change of
    // scene.
    GameObject* canvas = GameObject::Find("DialogCanvas");
    if (!canvas) {
        Debuger::LogWarning(prefix + "the scene has no DialogCanvas for " + templatePath + "; " + why);
        return nullptr;
    }
    GameObject* dialog = engine::InstantiateTemplate(templatePath, canvas);
    if (!dialog) Debuger::LogWarning(prefix + field + " \"" + templatePath + "\" could not be made; " + why);
    return dialog;
}

// The result steers MoveToLevel through TryOpenOfferDialog: true stops the request there, with the
// dialog open, and false lets the load go on.
bool AppController::OpenOfferDialog(const std::string& name, const std::string& key,
                                    const std::string& event) {
    // Without the dialog's template the offer is not made (nor counted as made) and the
    // requested scene loads as if there were none.
    GameObject* dialog = MakeDialog(hintBonusDialogTemplate, "hintBonusDialogTemplate",
                                    "MoveToLevel - the offer " + name + " is skipped and the scene loads");
    if (!dialog) return false;
    // MoveToLevel raised this flag and starts no load once an offer opens, so it has to be lowered
    // here; otherwise the next request would be dropped. The requested number stays in levelToLoad
    // for HelperCallbackLoadLevel.
    loadSceneInProgress = false;
    // TryOpenOfferDialog tests whether the key exists, so storing it makes the offer a one-time
    // event. It is written only once the dialog exists.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    dialog->SetName(name);
    Spread(dialog->rectTransform());
    engine::Scene& active = engine::SceneManager::Get().GetActiveScene();
    // The index is logged as a location position, one below the build index: a scene with build
    // index 5 is reported as 4.
    AnalyticsManager::LogEvent(event,
                               {{"LevelName", active.name()}, {"LevelIndex", active.buildIndex() - 1}});
    return true;
}

GameObject* AppController::DisplayDialog(const std::string& title, const std::string& info) {
    GameObject* dialog = MakeDialog(messageDialogTemplate, "messageDialogTemplate",
                                    "the message \"" + title + "\" (" + info + ") is not shown");
    if (!dialog) return nullptr;
    dialog->SetName("Dialog");
    dialog->rectTransform()->SetLocalPosition({0, 0});
    Spread(dialog->rectTransform());
    if (auto* panel = dialog->GetComponent<MessageDialogPanel>())
        panel->SetDialog(title, info);
    else
        Debuger::LogWarning(prefix + messageDialogTemplate + " has no message panel; \"" + title +
                            "\" shows the template's own text");
    return dialog;
}

// Opens the rate dialog when the stored rating is 0 and the active scene's position is in the
// tag's list.
void AppController::CheckRateDialog() {
    Debuger::Log("KIVO AppController : CheckRateDialog");
    auto* tags = GetTAGsManager();
    if (PlayerRatedGame() == 0 && tags) {
        const std::string position =
            std::to_string(engine::SceneManager::Get().GetActiveScene().buildIndex() - 1);
        // Entries are compared as text: build index 6 gives "5", which matches in "2,5" but not in
        // "2, 5". A missing tag gives an empty list and so no dialog.
        for (auto& entry :
             SplitAtCommas(tags->getTAGsValue(TAGsManager::feature_ScenesWithRateDialog).value_or("")))
            if (entry == position) OpenRateDialog();
    }
    Debuger::Log("KIVO AppController : CheckRateDialog - return");
}

void AppController::OpenRateDialog() {
    Debuger::Log("KIVO AppController : CheckRateDialog - Open");
    // A dialog already in the scene is used again; the name set further down is what lets a later
    // call find it.
    GameObject* dialog = GameObject::Find("RateDialog");
    if (!dialog) {
        dialog = MakeDialog(rateDialogTemplate, "rateDialogTemplate", "no rate dialog opens");
        if (!dialog) return;
        dialog->SetName("RateDialog");
        engine::RectTransform* rect = dialog->rectTransform();
        // Anchors at the two opposite corners tie the rect to the whole parent. This is done for a
        // new dialog only, and the offsets stay the template's.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 0.5f};
    }
    // The panel opens itself through its own method; direct activation is the fallback for an
    // object without one.
    if (auto* panel = dialog->GetComponent<RateDialogPanel>()) {
        panel->OpenRateDialog();
        return;
    }
    Debuger::LogWarning(prefix + "RateDialog has no rate panel; it is shown as it is");
    dialog->SetActive(true);
}

GameObject* AppController::CreatePopupBubble(GameObject* targetObject, const std::string& popupText,
                                             const std::string& bubbleName, float hideTimeInSecond,
                                             BubbleArrowPosition position, float scale,
                                             bool setParentToCanvas) {
    // The target is checked first because its parent is needed to place the bubble.
    if (!targetObject) {
        Debuger::LogWarning(prefix + "CreatePopupBubble - no target for the bubble " + bubbleName);
        return nullptr;
    }
    GameObject* bubble = nullptr;
    if (popupBubbleTemplate.empty())
        Debuger::LogWarning(prefix + "the application object has no popupBubbleTemplate; no bubble " +
                            bubbleName);
    else
        bubble = engine::InstantiateTemplate(popupBubbleTemplate, targetObject->parent());
    // Reached with null after an empty path or a failed instantiation; the name and the layout
    // call need a real object.
    if (!bubble) return nullptr;
    bubble->SetName(bubbleName);
    if (auto* layout = bubble->GetComponent<PopupBubble>())
        layout->CreatePopupBubble(targetObject, popupText, hideTimeInSecond, position, scale,
                                  setParentToCanvas);
    else
        Debuger::LogWarning(prefix + popupBubbleTemplate + " has no bubble component; " + bubbleName +
                            " stays as the template made it");
    return bubble;
}

} // namespace game
