/*
 * Carries out the two sound actions of the rules. Install enters them in the handler table by
 * action type, and each handler takes the file name from its action and reaches the audio manager
 * through the application object. Without that object no sound is started, though the request is
 * still logged.
 */
#include "rules/sound_actions.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/help_functions.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/player_prefs.h"
#include "rules/action_handlers.h"
#include "rules/rules_log.h"

namespace game {

using T = GPAction::ActType;

namespace {
AudioManager* Audio() {
    auto* app = AppController::Instance.Get();
    return app ? app->GetAudioManager() : nullptr;
}
} // namespace

void SoundActions::Install(ActionHandlers& table) {
    table.Register(T::AT_PlaySoundFile, &PlaySoundFile);
    table.Register(T::AT_PlayBackSound, &PlayBackSound);
}

void SoundActions::PlaySoundFile(const ActionContext& context) {
    const std::string& file = context.action().file;
    RulesLog::Info("GamePlay sound file: " + file);
    if (auto* audio = Audio()) audio->PlaySpecificSound(file, 0, 1, false);
}

void SoundActions::PlayBackSound(const ActionContext& context) {
    const std::string& file = context.action().file;
    RulesLog::Info("GamePlay back sound: " + file);
    const std::string path = AudioManager::SoundResourcePath(file);
    engine::AudioClipRef clip = path.empty() ? nullptr : engine::AudioClip::Load(path);
    AudioManager* audio = Audio();
    // Leaving here, before the preference is written, also keeps a path that does not load from
    // being remembered.
    if (!clip || !audio || !audio->BackgroundSource) return; // a missing clip changes nothing
    engine::AudioSource* music = audio->BackgroundSource.Get();
    const engine::AudioClipRef playing = music->clip();
    // Tracks are compared by clip name, so asking for the current music does not set the clip,
    // save the preference or fade in again.
    if (!playing || playing->name() != clip->name()) {
        RulesLog::Info("load music form " + path);
        // The resource path is stored, not the file name written in the action.
        engine::PlayerPrefs::SetString("BackgroundSourceClip", path);
        engine::PlayerPrefs::Save();
        music->SetClip(clip);
        audio->fadeIn(music, 2, 0);
        return;
    }
    // Reached only when the same track is already set: it is told to play again, except in the
    // pre-menu.
    if (!HelpFunctions::IsPreMenu()) music->Play();
}

} // namespace game
