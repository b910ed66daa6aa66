/*
 * Carries out the menu buttons' actions on dialogs and panels. Operations ending in At turn a
 * scene path into an object with FindInScene and pass it on, null included, to the operation that
 * does the work. Opening activates the panel and then asks its fade to reset and open; closing
 * asks the fade to hide and deactivates the panel from a routine once the fade has had its time.
 * Closing the menu can also start the map's script.
 */
#include "scripts/menu_buttons.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debuger.h"
#include "app/interstitials.h"
#include "app/panel_fade_switches.h"
#include "app/shop_dialog.h"
#include "scripts/main_menu_object_holder.h"
#include "scripts/script_panel_loader.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/channel_sdk.h"

namespace game {

using engine::GameObject;

namespace {

// Requests are or-ed in, so a call adds to those already pending and never clears one. A panel
// without the fade component is left as it is.
void Fade(GameObject* panel, bool reset, bool open, bool hide) {
    auto* fade = panel ? panel->GetComponent<PanelFadeSwitches>() : nullptr;
    if (!fade) return;
    fade->resetPanel |= reset;
    fade->openPanel |= open;
    fade->hidePanel |= hide;
}

} // namespace

void MenuButtons::Describe(engine::Fields<MenuButtons>& f) {
    using M = MenuButtons;
    // The bound names differ from the C++ ones where a path is taken: "ShopButton" calls
    // ShopButtonAt, and likewise for the other four.
    f.method("PlayButton", &M::PlayButton)
        .method("ShopButton", &M::ShopButtonAt)
        .method("OpenPanel", &M::OpenPanelAt)
        .method("FacebookButton", &M::FacebookButton)
        .method("SoundButton", &M::SoundButton)
        .method("MusicButton", &M::MusicButton)
        .method("MusicAndSoundButton", &M::MusicAndSoundButton)
        .method("LikeButton", &M::LikeButton)
        .method("MoreGamesButton", &M::MoreGamesButton)
        .method("BackButton", &M::BackButtonAt)
        .method("CloseMenuButton", &M::CloseMenuButtonAt)
        .method("ClearPrefs", &M::ClearPrefsAt)
        .method("ExitButton", &M::ExitButton);
}

// The desktop build has a way out and no separate info button; the shop is reached from the
// menu bar's own button, so a stray "ShopButton" carrying these buttons hides.
void MenuButtons::Start() {
    const std::string& name = gameObject()->name();
    if (name == "InfoButton") gameObject()->SetActive(false);
    if (name == "ExitButton") gameObject()->SetActive(true);
    if (name == "ShopButton") gameObject()->SetActive(false);
}

void MenuButtons::PlayMenuSound() {
    auto* app = AppController::Instance.Get();
    if (auto* audio = app ? app->GetAudioManager() : nullptr) audio->PlayMenuButton();
}

namespace {
// Depth first, shown or hidden, without recursion.
GameObject* Named(GameObject* top, const std::string& name) {
    std::vector<GameObject*> pending{top};
    while (!pending.empty()) {
        GameObject* at = pending.back();
        pending.pop_back();
        if (at->name() == name) return at;
        const auto& children = at->children();
        // Children are pushed last to first so that the first child is popped next. With children
        // A and B, A and everything below it are visited before B, which makes the result the
        // first match in hierarchy order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(it->get());
    }
    return nullptr;
}
} // namespace

GameObject* MenuButtons::FindInScene(const std::string& path, bool warn) {
    auto* engine = engine::Engine::Current();
    // An empty path returns null without the warning.
    if (!engine || path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // "DialogCanvas/Options" splits into the root "DialogCanvas" and the rest "Options". Only the
    // first slash counts, so deeper paths reach FindChild whole.
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (const auto& root : engine->scenes().GetActiveScene().roots()) {
        // A bare name is looked for at any depth; a path starts at a root.
        GameObject* found = rest.empty()            ? Named(root.get(), first)
                            : root->name() == first ? root->FindChild(rest)
                                                    : nullptr;
        // A root with the right name but no such child does not end the search; the next root is
        // tried.
        if (found) return found;
    }
    if (warn) Debuger::LogWarning("MenuButtons : nothing at \"" + path + "\"");
    return nullptr;
}

// --- play, shop, panels ---

void MenuButtons::PlayButton() {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    if (!app) return;
    app->MoveToLevel(app->GetNextLocation(), false, app->GetLocationOnRoute(), false);
}

void MenuButtons::ShopButton(GameObject* shop) {
    PlayMenuSound();
    // Logged before the null check, so the event counts even when no shop is found.
    AnalyticsManager::LogEvent("OpenShop", {{"LevelName", "Map"}});
    if (!shop) return;
    if (auto* dialog = shop->GetComponent<ShopDialog>())
        dialog->OpenShopDialog();
    else
        shop->SetActive(true);
    // Done after the shop is opened or activated, whichever branch ran.
    Fade(shop, true, true, false);
}

void MenuButtons::OpenPanel(GameObject* panel) {
    PlayMenuSound();
    if (!panel) return;
    panel->SetActive(true);
    Debuger::Log("打开的面板的名称：" + panel->name());
    // BackButton hides the banner by the same HasBanner test, so a name added there covers both
    // showing and hiding.
    if (HasBanner(panel)) engine::ChannelSdk::Current().ShowBanner("0");
    if (panel->name() == "MainStandPanel") Interstitials::ShowSoon();
    // A panel closed with Back was faded out; it opens with its own opacities again.
    Fade(panel, true, true, false);
}

bool MenuButtons::HasBanner(const GameObject* panel) {
    return panel->name() == "Options" || panel->name() == "Language";
}

// --- closing ---

void MenuButtons::BackButton(GameObject* dialog) {
    PlayMenuSound();
    if (!dialog) return;
    HideAndClose(dialog);
    if (HasBanner(dialog)) engine::ChannelSdk::Current().HideBanner();
}

void MenuButtons::HideAndClose(GameObject* dialog) {
    // The fade starts now and the routine deactivates the dialog half a second later. A fade
    // longer than closeDialogSeconds would be cut off.
    Fade(dialog, false, false, true);
    StartRoutine(CloseDialog(dialog));
}

engine::Routine MenuButtons::CloseDialog(engine::Ref<GameObject> dialog) {
    co_await engine::Wait(closeDialogSeconds);
    // Tested after the wait because the dialog may have been destroyed in the meantime.
    if (dialog) dialog->SetActive(false);
    co_await engine::NextFrame();
}

// The first closing of the menu over the map lets the map's script go on.
void MenuButtons::CloseMenuButton(GameObject* dialog) {
    PlayMenuSound();
    auto* app = AppController::Instance.Get();
    auto* holder = MainMenuObjectHolder::OnDialogCanvas();
    // The script goes on only when the map is not skipped, one of the two flags is set, and the
    // holder has a menu panel. Either flag is enough.
    if (app && !app->IsSkipMap() && (app->firstOpenMenu || app->showMenu) && holder && holder->menuPanel) {
        // Both flags are cleared together, so closing the menu again does not restart the script
        // unless one is set anew.
        app->firstOpenMenu = false;
        app->showMenu = false;
        if (GameObject* canvas = holder->prescriptCanvas.Get()) {
            // The canvas is activated before its loader is set up. The search includes hidden
            // children, and only the first loader found is used.
            canvas->SetActive(true);
            for (auto* component : canvas->GetComponentsInChildren<engine::Component>(true))
                if (auto* loader = dynamic_cast<ScriptPanelLoader*>(component)) {
                    loader->SetupLoadscreen();
                    break;
                }
        }
    }
    // Closes at once, without the fade that BackButton gives, and also when no script was started.
    if (dialog) dialog->SetActive(false);
}

// --- the reset of all progress ---

void MenuButtons::ClearPrefs(GameObject* dialog) {
    PlayMenuSound();
    // The order matters: the store is emptied and saved first, so the deletion cannot remove
    // anything ResetProgress writes. The level buttons are updated after that, when the progress
    // they show has been reset.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    if (auto* app = AppController::Instance.Get()) app->ResetProgress();
    ResetLevelButtons();
    CloseMenuBubbles();
    // The dialog is only what closes afterwards; with a null dialog, as from a path that finds
    // nothing, the progress is still reset.
    if (dialog) HideAndClose(dialog);
    Debuger::Log("MenuButtons : ClearPrefs - the progress is reset");
}

void MenuButtons::ExitButton() {
    engine::ChannelSdk::Current().Exit();
}

// --- by path ---

void MenuButtons::ShopButtonAt(const std::string& path) {
    ShopButton(FindInScene(path));
}
void MenuButtons::OpenPanelAt(const std::string& path) {
    OpenPanel(FindInScene(path));
}
void MenuButtons::BackButtonAt(const std::string& path) {
    BackButton(FindInScene(path));
}
void MenuButtons::CloseMenuButtonAt(const std::string& path) {
    CloseMenuButton(FindInScene(path));
}
void MenuButtons::ClearPrefsAt(const std::string& path) {
    ClearPrefs(FindInScene(path));
}

} // namespace game
