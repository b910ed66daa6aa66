#include "services/message_dialog.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/help_functions.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"

namespace game {

void MessageDialog::Describe(engine::Fields<MessageDialog>& f) {
    f.field("title", &MessageDialog::title)
        .field("info", &MessageDialog::info)
        .method("Close", &MessageDialog::Close);
}

void MessageDialog::SetDialog(const std::string& titleKey, const std::string& infoKey) {
    if (title) title->text = HelpFunctions::GetText(titleKey, "#8A3A12");
    if (info) info->text = HelpFunctions::GetText(infoKey, "#8A3A12");
}

void MessageDialog::Close() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
    engine::Destroy(gameObject());
}

} // namespace game
