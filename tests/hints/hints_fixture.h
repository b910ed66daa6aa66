#pragma once
// The play fixture's Kitchen (build index 2, the first tutorial location) with the in-scene
// controls: the panel with its hint button, scope, task panel and drawer, the preview picture,
// and, when a test asks, the hint tour, the confirmation, the options panel, the suggestion
// dialog and the preview recharge. A stand-in channel SDK answers rewarded videos at once.
#include "play/play_fixture.h"

#include "app/prefs_tools.h"
#include "engine/events/input_state.h"
#include "harness/quiet_channel_sdk.h"
#include "hints/game_buttons_panel.h"
#include "hints/game_buttons_scroll_bar.h"
#include "hints/hint_info_manager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hints_test {

// Answers every rewarded video at once with `result`, and counts what it was asked.
class InstantSdk : public testing_support::QuietChannelSdk {
public:
    std::string result = "1";
    int videos = 0;
    void ShowRewardedVideo() override {
        ++videos;
        if (onRewardedVideoResult) onRewardedVideoResult(result);
    }
};

// What a test adds to the controls.
struct Controls {
    bool tour = false;
    bool confirm = false;
    bool options = false;
    bool suggestion = false;
    // A preview recharge of this many seconds (none when 0).
    float recharge = 0;
    // The zoom tutorial's panel, which the tour waits for.
    bool zoomInfo = false;
};

class HintsFixture : public play_test::PlayFixture {
public:
    InstantSdk sdk;

    HintsFixture() {
        engine::ChannelSdk::SetCurrent(&sdk);
        engine::InputState::Current() = engine::InputState{};
        h.WriteContent("Templates/Lasso.xml",
                       R"(<object name="Lasso"><RectTransform sizeDelta="50 50"/></object>)");
        // A bubble template without the bubble's own component: the application object makes
        // it, names it and puts it beside its target.
        h.WriteContent("Templates/Bubble.xml", R"(<object name="Bubble"><Image/></object>)");
    }
    ~HintsFixture() override {
        engine::ChannelSdk::SetCurrent(nullptr);
        engine::InputState::Current() = engine::InputState{};
    }

    // Enters the Kitchen with the controls and builds the play of `items` (all asked for).
    game::GameLogicFind& PlayWith(const Controls& c, std::vector<std::string> items = {"a", "b", "c"}) {
        play_test::Location loc;
        loc.items = items;
        std::string names;
        for (const auto& i : items)
            names += i.substr(0, i.find('=')) + " ";
        loc.logic = "firstElements=\"" + play_test::Refs(names) + "\"";
        loc.level = "itemScore=\"100\" items_to_find=\"" + std::to_string(items.size()) + "\"";
        loc.roots = ControlsXml(c);
        game::GameLogicFind& logic = Play(loc);
        App().popupBubbleTemplate = "Templates/Bubble";
        eventsBefore_ = AllEvents().size();
        return logic;
    }

    static game::GameButtonsPanel& Panel() { return *game::GameButtonsPanel::Instance.Get(); }
    static game::HintInfoManager* Tour() {
        auto* panel = engine::GameObject::Find("GUIControls/GuiPanel/HintInfoPanel");
        return panel ? panel->GetComponent<game::HintInfoManager>() : nullptr;
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    // The lassos drawn now (each a "HintLasso" under the objects' parent, or under an object).
    static int Lassos() {
        int n = 0;
        for (const auto& child : Art()->children())
            if (child->name() == "HintLasso" && child->activeSelf()) ++n;
        return n;
    }
    int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& line : h.log().Lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // The analytics events recorded since the play began (the scene loads before it record
    // theirs), in order: {"event": ..., "parameters": {...}}.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> all = AllEvents();
        all.erase(all.begin(),
                  all.begin() + static_cast<std::ptrdiff_t>(std::min(eventsBefore_, all.size())));
        return all;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : Events())
            out.push_back(e["event"]);
        return out;
    }
    // A release of the named button in the next frame.
    void Release(const std::string& button) {
        engine::InputState::Current().buttonsUp.insert(button);
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
    void ReleaseKey(const std::string& key) {
        engine::InputState::Current().keysUp.insert(key);
        h.Step();
        engine::InputState::Current().BeginFrame();
    }

private:
    std::vector<nlohmann::json> AllEvents() const {
        std::vector<nlohmann::json> out;
        std::ifstream file(h.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    size_t eventsBefore_ = 0;

    static std::string ControlsXml(const Controls& c) {
        std::string fields;
        std::string panels;
        if (c.confirm) {
            fields += " confirmDialog=\"@GUIControls/ConfirmDialog\"";
            panels += R"(<object name="ConfirmDialog" active="false"><Image/></object>)";
        }
        if (c.options) {
            fields += " optionsGO=\"@GUIControls/Options\"";
            panels += R"(<object name="Options" active="false"><Image/></object>)";
        }
        if (c.suggestion) {
            fields += " DialogGO=\"@GUIControls/SuggestDialog\"";
            panels += R"(<object name="SuggestDialog" active="false"><Image/></object>)";
        }
        std::string tour;
        if (c.tour) {
            tour =
                R"(<object name="HintInfoPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
        <HintInfoManager PhotoHintInfoBlockers="@GUIControls/GuiPanel/HintInfoPanel/P0 @GUIControls/GuiPanel/HintInfoPanel/P1 @GUIControls/GuiPanel/HintInfoPanel/P2 @GUIControls/GuiPanel/HintInfoPanel/P3"
          HintInfoBlockers="@GUIControls/GuiPanel/HintInfoPanel/H0 @GUIControls/GuiPanel/HintInfoPanel/H1"
          BlockToRemove="@GUIControls/GuiPanel/HintInfoPanel/P2"/>)";
            for (const char* piece : {"P0", "P1", "P2", "P3", "H0", "H1"})
                tour +=
                    std::string("<object name=\"") + piece +
                    R"(" active="false"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0"/><Image/></object>)";
            tour += "</object>";
        }
        std::string roots =
            R"(  <object name="GUIControls"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
    <Canvas sortingOrder="8"/>
    <object name="GuiPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <GameButtonsPanel lassoTemplate="Templates/Lasso" photoHintBG="@GUIControls/PhotoHint"
        photoHintImage="@GUIControls/PhotoHint/Picture:Image" hintButton="@GUIControls/GuiPanel/HintButton"
        drawer="@GUIControls/GuiPanel/Drawer")" +
            fields + R"(/>
      <object name="TaskPanel"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0"
        anchoredPosition="160 10" sizeDelta="480 70"/></object>
      <object name="Scope"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" anchoredPosition="80 0"
        sizeDelta="80 80"/><Image/>
        <object name="HintTimer" active="false"><HintTimer/><object name="Text"><Text text=""/></object></object>
      </object>
      <object name="HintButton"><RectTransform anchorMin="1 0" anchorMax="1 0" pivot="1 0" sizeDelta="80 80"/>
        <Image/></object>
      <object name="MenuButton"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="80 80"/>
        <Image/></object>
      <object name="Drawer" active="false"><RectTransform pivot="0.5 -1" sizeDelta="180 118"/><Image/>
        <GameButtonsScrollBar menuButton="@GUIControls/GuiPanel/MenuButton"
          centerOfPanelRelativeToMenuButtonSize="1.28" panelSizeRelativeToMenuButtonSize="2.4"/></object>
      )" + tour +
            R"(
    </object>
    <object name="PhotoHint" active="false"><Image/>
      <object name="Picture"><RectTransform sizeDelta="10 10"/><Image/></object>
    </object>
    )" + panels +
            R"(
  </object>
)";
        if (c.zoomInfo) roots += "  <object name=\"ZoomInfoPanel\"/>\n";
        if (c.recharge > 0)
            roots += "  <object name=\"Recharge\"><RewardIntervalTimer interval=\"" +
                     std::to_string(c.recharge) + "\"/></object>\n";
        return roots;
    }
};

} // namespace hints_test
