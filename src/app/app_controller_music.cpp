// Which music plays: the menu music from the game map, each location's own, and the final
// script's. The music source keeps playing across scene loads; a request for a scene whose
// music is already on keeps it running.
#include "app/app_controller.h"

#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/help_functions.h"

#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::AudioClip;
using engine::AudioClipRef;

AudioClipRef AppController::GetMenuBackgroundMusic() const {
    if (!xmlGamemap.loaded()) return nullptr;
    const std::string path =
        AudioManager::SoundResourcePath(xmlGamemap.First("sounds").attribute("defaultback").value());
    return path.empty() ? nullptr : AudioClip::Load(path);
}

AudioClipRef AppController::GetMusicForLevel(int levelNum) {
    const int locations = static_cast<int>(xmlGamemap.Locations().size());
    if (!xmlGamemap.loaded() || levelNum <= 1 || levelNum >= locations + 2) return GetMenuBackgroundMusic();
    const std::string path =
        AudioManager::SoundResourcePath(xmlGamemap.LocationAt(levelNum - 2).attribute("sound").value());
    if (path.empty()) return GetMenuBackgroundMusic();
    auto* audio = GetAudioManager();
    const AudioClipRef playing = audio ? audio->CurrentMusic() : nullptr;
    if (!playing || "Sounds/" + playing->name() != path) {
        engine::PlayerPrefs::SetString("BackgroundSourceClip", path);
        engine::PlayerPrefs::Save();
        Debuger::Log("load music from " + path);
    }
    return AudioClip::Load(path);
}

void AppController::ChangeMusicForLevel(int levelNum) {
    auto* audio = GetAudioManager();
    if (!audio) return;
    const int sceneCount = engine::SceneManager::Get().sceneCountInBuildSettings();
    AudioClipRef target;
    float seconds = 2;
    if (levelNum == 1 && !HelpFunctions::IsPreMenu()) {
        target = GetMenuBackgroundMusic();
    } else if (levelNum + 1 < sceneCount) {
        target = GetMusicForLevel(levelNum);
    } else {
        target = AudioClip::Load("Sounds/finalscript");
        seconds = 1;
    }
    if (!target) return; // a missing sound leaves the music as it is
    const AudioClipRef playing = audio->CurrentMusic();
    if (playing && playing->name() == target->name()) return;
    audio->ChangeMusic(target, seconds);
}

} // namespace game
