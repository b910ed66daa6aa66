#pragma once
// What the buttons of the main menu and its dialogs do: play, the shop, the panels, the sound
// and music switches, the outside pages, back and close, the reset of all progress, exit.
// It keeps no state: each button calls one operation, the dialogs and panels by their path
// in the scene ("DialogCanvas/Options"), shown or hidden. Every operation but ExitButton
// plays the menu button's sound first.
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class MenuButtons : public engine::Behaviour {
public:
    // Seconds a closing dialog has for its fade before it is deactivated.
    static constexpr float closeDialogSeconds = 0.5f;

    static void Describe(engine::Fields<MenuButtons>& f);
    void Start() override;

    void PlayButton();
    void ShopButton(engine::GameObject* shop);
    void OpenPanel(engine::GameObject* panel);
    void FacebookButton();
    void SoundButton();
    void MusicButton();
    void MusicAndSoundButton();
    void LikeButton();
    void MoreGamesButton();
    void BackButton(engine::GameObject* dialog);
    void CloseMenuButton(engine::GameObject* dialog);
    void ClearPrefs(engine::GameObject* dialog);
    void ExitButton();

    // The same, for a button naming the dialog or panel by its path in the scene.
    void ShopButtonAt(const std::string& path);
    void OpenPanelAt(const std::string& path);
    void BackButtonAt(const std::string& path);
    void CloseMenuButtonAt(const std::string& path);
    void ClearPrefsAt(const std::string& path);

    // Waits for the dialog's fade, deactivates it and waits a frame.
    static engine::Routine CloseDialog(engine::Ref<engine::GameObject> dialog);

    // The object at `path` from a root of the active scene, or the first of a bare name at any
    // depth, shown or hidden; null (logged when `warn`) when there is none.
    static engine::GameObject* FindInScene(const std::string& path, bool warn = true);

private:
    static void PlayMenuSound();
    // Hides the dialog through its fade and deactivates it after the fade.
    void HideAndClose(engine::GameObject* dialog);
    static bool HasBanner(const engine::GameObject* panel);
    static void OpenLink(const std::string& url, const std::string& logPrefix);
    static void ResetLevelButtons();
    static void CloseMenuBubbles();
};

} // namespace game
