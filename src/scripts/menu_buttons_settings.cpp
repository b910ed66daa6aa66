// The menu's switches and outside pages, and what the reset of all progress tells the map.
#include "scripts/menu_buttons.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/level_button_refresh.h"
#include "app/popup_bubble.h"
#include "scripts/menu_links.h"
#include "scripts/volume_setter.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"

namespace game {

using engine::GameObject;

namespace {

// Full volume goes silent and silence goes to full; a volume in between (set on the options
// panel's sliders) is the player's choice and stays.
float Switched(float volume) {
    // The margins let nearly full and nearly silent count as the ends: 0.995 becomes 0, 0.005
    // becomes 1, and 0.5 stays 0.5.
    if (volume >= 0.99f) return 0.0f;
    if (volume <= 0.01f) return 1.0f;
    return volume;
}

void ApplyVolumes(AppController& app) {
    // Call this after the new volumes are set on the app controller. The audio manager is updated
    // first, then the look of each switch that is found.
    if (auto* audio = app.GetAudioManager()) audio->UpdateVolumes(false);
    for (const char* name : {VolumeSetter::soundButtonName, VolumeSetter::musicButtonName})
        if (auto* look = VolumeSetter::Named(name)) look->SetOffGO();
}

// Every component of type T below `root`, shown or hidden.
template <class T> std::vector<T*> Below(const char* root) {
    // A missing root gives an empty list and no warning, so callers can loop without a check.
    std::vector<T*> out;
    GameObject* top = MenuButtons::FindInScene(root, false);
    if (!top) return out;
    for (auto* component : top->GetComponentsInChildren<engine::Component>(true))
        if (auto* t = dynamic_cast<T*>(component)) out.push_back(t);
    return out;
}

} // namespace

void MenuButtons::SoundButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    if (!app) return;
    app->SetSoundVolume(Switched(app->SoundVolume()));
    ApplyVolumes(*app);
}

void MenuButtons::MusicButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    if (!app) return;
    app->SetMusicVolume(Switched(app->MusicVolume()));
    ApplyVolumes(*app);
}

// One switch for both, led by the sound volume.
void MenuButtons::MusicAndSoundButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    if (!app) return;
    const float sound = app->SoundVolume();
    // The music volume is not consulted: sound 1 with music 0 turns both to 0, and sound 0 turns
    // both to 1. With sound at 0.5 neither changes, whatever the music is.
    if (sound >= 0.99f || sound <= 0.01f) {
        const float both = Switched(sound);
        app->SetSoundVolume(both);
        app->SetMusicVolume(both);
    }
    ApplyVolumes(*app);
}

void MenuButtons::OpenLink(const std::string& url, const std::string& logPrefix) {
    // A page without an address ends here with a log entry, and nothing is opened.
    if (url.empty()) {
        Debuger::Log("ERROR:: no url to open");
        return;
    }
    if (!logPrefix.empty()) Debuger::Log(logPrefix + url);
    engine::Application::OpenURL(url);
}

void MenuButtons::FacebookButton() {
    PlayMenuSound();
    OpenLink(MenuLinks::Current().socialPage, "");
}

void MenuButtons::LikeButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    // Without an app controller the Google Play page is used.
    const auto store = app ? app->subPlatform : GameSettings::AndroidSubPlatform::GooglePlay;
    const std::string& url = MenuLinks::Current().RateURL(store);
    // The player counts as having rated once the page is about to open; nothing checks for a
    // rating afterwards. With no address the mark is not set.
    if (!url.empty() && app) app->SetPlayerRatedGame(1);
    OpenLink(url, "Open rate url: ");
}

void MenuButtons::MoreGamesButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    const auto store = app ? app->subPlatform : GameSettings::AndroidSubPlatform::GooglePlay;
    OpenLink(MenuLinks::Current().MoreGamesURL(store), "Open more games url: ");
}

void MenuButtons::ResetLevelButtons() {
    // A bare name, so "SelectLevels" is found at any depth of the active scene. Hidden buttons are
    // updated too.
    for (auto* button : Below<LevelButtonRefresh>("SelectLevels"))
        button->UpdateLevelState();
}

void MenuButtons::CloseMenuBubbles() {
    // The bubbles are collected before the first is destroyed, so the hierarchy is not walked
    // while it changes. Each is cast back to a component to reach its game object, which is
    // destroyed whole.
    for (auto* bubble : Below<PopupBubble>("MenuCanvas"))
        if (auto* component = dynamic_cast<engine::Component*>(bubble))
            engine::Destroy(component->gameObject());
}

} // namespace game
