/*
 * Fills in a message dialog, closes it and runs the rewarded-video trial. SetDialog decides from
 * the title key whether the video button shows; that button hands SDKManager a callback, which
 * closes the dialog and moves to the level.
 */
#include "services/message_dialog.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_player.h"
#include "app/prefs_tools.h"
#include "app/sdk_manager.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"

namespace game {

void MessageDialog::Describe(engine::Fields<MessageDialog>& f) {
    f.field("title", &MessageDialog::title)
        .field("info", &MessageDialog::info)
        .field("watchAdButton", &MessageDialog::watchAdButton)
        .field("watchAdFor", &MessageDialog::watchAdFor)
        .method("Close", &MessageDialog::Close)
        .method("WatchAdButton", &MessageDialog::WatchAdButton);
}

void MessageDialog::SetDialog(const std::string& titleKey, const std::string& infoKey) {
    if (title) title->text = HelpFunctions::GetText(titleKey, "#8A3A12");
    if (info) info->text = HelpFunctions::GetText(infoKey, "#8A3A12");
    // Compares the key, not the localised title, so the match does not depend on the language. An
    // empty watchAdFor hides the button even for an empty title.
    if (watchAdButton) watchAdButton->SetActive(!watchAdFor.empty() && titleKey == watchAdFor);
}

void MessageDialog::Close() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
    engine::Destroy(gameObject());
}

void MessageDialog::WatchAdButton() {
    Debuger::Log("观看广告，试玩关卡");
    // The dialog may be gone when the callback runs, so it holds a Ref and tests it first.
    engine::Ref<MessageDialog> self(this);
    SDKManager::ShowReward([self](const std::string& code) {
        // Not watched to the end: the dialog stays and the location stays locked.
        if (code != "1" || !self) return;
        PrefsTools::IsTryPlayGame() = true;
        // Close destroys the game object, so nothing after it uses the dialog's members.
        self->Close();
        if (auto* app = AppController::Instance.Get())
            app->MoveToLevel(PrefsTools::SceneLevelIndex(), false, PrefsTools::CurrentLevelName(), false);
        if (auto* player = KivoPlayer::Current()) player->SetFeaturePreviewHint(3);
    });
}

} // namespace game
