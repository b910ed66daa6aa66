#pragma once
// Stand-ins for what the scene flow asks of the folders above the application: the rule
// dispatcher, the game logic, the dialogs' and panels' components, the activity indicators,
// the bubble and the map's carousel. Each records what it was asked; scenes and templates of
// the tests carry them by their type names.
#include "app/activity_indicator.h"
#include "app/back_button_target.h"
#include "app/cover_flow_scroller.h"
#include "app/message_dialog_panel.h"
#include "app/popup_bubble.h"
#include "app/rate_dialog_panel.h"
#include "app/scene_game_logic.h"
#include "app/scene_rules.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
}

namespace app_test {

// A rule dispatcher whose didSceneLoad answers `cancelStandard`.
struct FakeRules : engine::Behaviour, game::SceneRules {
    bool cancelStandard = false;
    std::vector<std::string> loaded; // "scene in folder"
    std::vector<std::string> raised; // "event in scene"
    static void Describe(engine::Fields<FakeRules>& f);
    void Awake() override { engine::ProvideService<game::SceneRules>(this, gameObject()); }
    void OnDestroy() override { engine::WithdrawService<game::SceneRules>(this); }
    bool LoadRulesForScene(const std::string& scene, const std::string& folder) override {
        loaded.push_back(scene + " in " + folder);
        return true;
    }
    bool RiseSceneEvent(const std::string& event, const std::string& scene) override {
        raised.push_back(event + " in " + scene);
        return cancelStandard;
    }
};

struct FakeLogic : engine::Behaviour, game::SceneGameLogic {
    bool cancelStandardLogic = false;
    bool paused = false;
    bool ignoring = false;
    bool prescriptEnded = false;
    static void Describe(engine::Fields<FakeLogic>& f);
    void Awake() override { engine::ProvideService<game::SceneGameLogic>(this, gameObject()); }
    void OnDestroy() override { engine::WithdrawService<game::SceneGameLogic>(this); }
    void SetCancelStandardLogic(bool value) override { cancelStandardLogic = value; }
    void PauseGame(bool value) override { paused = value; }
    void IgnoreClicking(bool value) override { ignoring = value; }
    void SetPrescriptEnd() override { prescriptEnded = true; }
};

// A dialog that answers the back button: "Ok", "Cancel", "No" or "Close" per press; a button
// bound to Pressed records "Pressed".
struct BackRecorder : engine::Behaviour, game::BackButtonTarget {
    std::vector<std::string> actions;
    static void Describe(engine::Fields<BackRecorder>& f);
    void OnBackAction(game::BackAction action) override;
    void Pressed() { actions.push_back("Pressed"); }
};

template <class Indicator> struct IndicatorRecorder : engine::Behaviour, Indicator {
    int shown = 0;
    void Awake() override { engine::ProvideService<Indicator>(this, gameObject()); }
    void OnDestroy() override { engine::WithdrawService<Indicator>(this); }
    void ShowActivityIndicator() override { ++shown; }
};
struct PanelIndicator : IndicatorRecorder<game::SceneActivityIndicator> {
    static void Describe(engine::Fields<PanelIndicator>& f);
};
struct MenuIndicator : IndicatorRecorder<game::MenuActivityIndicator> {
    static void Describe(engine::Fields<MenuIndicator>& f);
};

struct MessagePanel : engine::Behaviour, game::MessageDialogPanel {
    std::string title, info;
    static void Describe(engine::Fields<MessagePanel>& f);
    void SetDialog(const std::string& t, const std::string& i) override {
        title = t;
        info = i;
    }
};

struct RatePanel : engine::Behaviour, game::RateDialogPanel {
    int opened = 0;
    static void Describe(engine::Fields<RatePanel>& f);
    void OpenRateDialog() override { ++opened; }
};

struct BubbleRecorder : engine::Behaviour, game::PopupBubble {
    engine::GameObject* target = nullptr;
    std::string text;
    float hideTime = -1;
    game::BubbleArrowPosition position = game::BubbleArrowPosition::centerBottom;
    float scale = 0;
    bool toCanvas = false;
    static void Describe(engine::Fields<BubbleRecorder>& f);
    void CreatePopupBubble(engine::GameObject* t, const std::string& popupText, float hideTimeInSecond,
                           game::BubbleArrowPosition p, float s, bool setParentToCanvas) override {
        target = t;
        text = popupText;
        hideTime = hideTimeInSecond;
        position = p;
        scale = s;
        toCanvas = setParentToCanvas;
    }
};

struct CarouselRecorder : engine::Behaviour, game::CoverFlowScroller {
    int button = -1;
    static void Describe(engine::Fields<CarouselRecorder>& f);
    void GoToButton(int index) override { button = index; }
};

// Registers the fakes above so scene files in the tests can name them.
void RegisterFlowFakes(engine::ComponentRegistry& registry);

} // namespace app_test
