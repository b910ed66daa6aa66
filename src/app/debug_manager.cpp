/*
 * Runs the diagnostics panel and decides whether it stays. Start launches the routine Begin, which
 * binds the toggles, labels the route buttons, waits, and then merges the tag manager's test
 * devices into the saved list. showPanel collects the result of two checks, a debug build and a
 * listed device; when neither holds, the object is destroyed. The modes and route steps live on
 * the shared AppController, which is tested for null before use.
 */
#include "app/debug_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/kivo_utils.h"
#include "app/tags_manager.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/toggle.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values that a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
} // namespace

void DebugManager::Describe(engine::Fields<DebugManager>& f) {
    f.field("TestDialogMode", &DebugManager::TestDialogMode)
        .field("ShowAllItemsMode", &DebugManager::ShowAllItemsMode)
        .field("debugPanel", &DebugManager::debugPanel)
        .field("closeButton", &DebugManager::closeButton)
        .field("openButton", &DebugManager::openButton)
        .field("showButton", &DebugManager::showButton)
        .field("chooseRoutePanel", &DebugManager::chooseRoutePanel)
        .field("routes", &DebugManager::routes)
        .field("text1", &DebugManager::text1)
        .field("text2", &DebugManager::text2)
        .method("SetTestDialogMode", &DebugManager::SetTestDialogMode)
        .method("SetShowAllItemsMode", &DebugManager::SetShowAllItemsMode)
        .method("CloseOrOpenDebugPanelButton", &DebugManager::CloseOrOpenDebugPanelButton)
        .method("HideOrShowRoutePanel", &DebugManager::HideOrShowRoutePanel);
}

void DebugManager::Start() {
    StartRoutine(Begin());
}

std::string DebugManager::DeviceIdentifier() {
    // The platform layer's device identifier answers here once it exists.
    return "";
}

// Cuts ids at the commas and appends the pieces that stored lacks. With stored "a1," and ids
// "a1,,b2" the result is "a1,b2,": a1 is already there, the empty piece is skipped and b2 is
// added.
std::string DebugManager::MergeTestDevices(std::string stored, const std::string& ids) {
    size_t start = 0;
    while (start < ids.size()) {
        size_t comma = ids.find(',', start);
        // The last piece has no comma behind it, so the end of the string closes it; start then
        // passes the size and the loop ends.
        if (comma == std::string::npos) comma = ids.size();
        std::string id = ids.substr(start, comma - start);
        if (!id.empty() && stored.find(id) == std::string::npos) stored += id + ",";
        start = comma + 1;
    }
    return stored;
}

void DebugManager::SetLabel(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    auto* label = object->GetComponent<engine::Text>();
    if (!label) label = object->GetComponentInChildren<engine::Text>(true);
    if (label) label->text = text;
}

void DebugManager::BindToggles() {
    auto* app = AppController::Instance.Get();
    // A toggle may fire after this object is gone, so the callbacks capture a Ref and test it
    // instead of holding a bare pointer.
    engine::Ref<DebugManager> self(this);
    if (auto* toggle = TestDialogMode.Get()) {
        // The toggle takes over the current mode before the listener below is attached, so this
        // first setting does not come back through that listener.
        if (app) toggle->SetIsOn(app->isTestDialogMode, false);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->SetTestDialogMode(on);
        });
    }
    if (auto* toggle = ShowAllItemsMode.Get()) {
        if (app) toggle->SetIsOn(app->showAllItemsMode, false);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->SetShowAllItemsMode(on);
        });
    }
}

void DebugManager::LabelRouteButtons() {
    auto* app = AppController::Instance.Get();
    if (!app) return;
    for (size_t i = 0; i < app->route.size(); ++i) {
        // Steps and buttons are paired by index, and the first step without a button is reported
        // and ends the loop. With 5 steps and 3 buttons, the first 3 are labelled and one error is
        // logged.
        if (i >= routes.size() || !routes[i]) {
            KivoUtils::KivoDebugError("DebugManager : " + std::to_string(routes.size()) +
                                      " route buttons for " + std::to_string(app->route.size()) +
                                      " route steps");
            return;
        }
        routes[i]->SetActive(true);
        routes[i]->SetName(app->route[i].step());
        SetLabel(routes[i].Get(), app->route[i].step());
    }
}

engine::Routine DebugManager::Begin() {
    auto* app = AppController::Instance.Get();
    if (AppController::isDebugBuild()) {
        Show(text1, true);
        SetLabel(text1.Get(), testAdUnitsNotice);
        showPanel = true;
    }
    BindToggles();
    const std::string device = DeviceIdentifier();
    Debuger::Log("Android MD5 ID = " + device);
    LabelRouteButtons();
    co_await engine::Wait(1);

    auto* tags = app ? app->GetTAGsManager() : nullptr;
    std::string stored = engine::PlayerPrefs::GetString("testDevicesID");
    if (tags) {
        // Merging into the saved list keeps identifiers from earlier runs; a missing tag value
        // counts as an empty list and adds nothing.
        stored =
            MergeTestDevices(stored, tags->getTAGsValue(TAGsManager::feature_ADsTestDeviceIDs).value_or(""));
        engine::PlayerPrefs::SetString("testDevicesID", stored);
        engine::PlayerPrefs::Save();
    }
    // An unknown identifier would match any list.
    if (!device.empty() && Lower(stored).find(Lower(device)) != std::string::npos) {
        Show(text2, true);
        SetLabel(text2.Get(), testDeviceNotice);
        showPanel = true;
    }
    // Both checks have run by now, so this is the earliest point at which the object can be given
    // up.
    if (!showPanel) {
        engine::Destroy(gameObject());
        co_return;
    }
    Show(openButton, true);
}

void DebugManager::SetTestDialogMode(bool value) {
    if (auto* app = AppController::Instance.Get()) app->isTestDialogMode = value;
}

void DebugManager::SetShowAllItemsMode(bool value) {
    if (auto* app = AppController::Instance.Get()) app->showAllItemsMode = value;
}

// The open button shows the opposite state of the panel and its close button. Closing also folds
// away the route panel, but only when it is visible: HideOrShowRoutePanel is a toggle and would
// otherwise open it.
void DebugManager::CloseOrOpenDebugPanelButton(bool value) {
    Show(closeButton, value);
    Show(debugPanel, value);
    Show(openButton, !value);
    if (!value && !isRoutePanelHidden) HideOrShowRoutePanel();
}

// The flag is inverted last because the lines before it read the old state. When it is true, the
// panel appears, the button offers "Hide Route" and the flag becomes false.
void DebugManager::HideOrShowRoutePanel() {
    Show(chooseRoutePanel, isRoutePanelHidden);
    SetLabel(showButton.Get(), isRoutePanelHidden ? "Hide Route" : "Show Route");
    isRoutePanelHidden = !isRoutePanelHidden;
}

} // namespace game
