#pragma once
// The start menus on the scene flow's small game (locations A..F, level numbers 2..7): a
// splash on the pre-menu beside the application object, and a main menu with the menu's
// buttons, the two switches, a dialog canvas with its holder, the map's level buttons and a
// bubble. Stand-ins answer for the parts above this folder (the shop, the script panel, the
// level buttons, the fade scripts, the bubbles) and for the publisher's SDK.
#include "app/flow_fixture.h"

#include "app/level_button_refresh.h"
#include "app/panel_fade_switches.h"
#include "app/popup_bubble.h"
#include "app/shop_dialog.h"
#include "harness/quiet_channel_sdk.h"
#include "scripts/menu_buttons.h"
#include "scripts/premenu_manager.h"
#include "scripts/script_panel_loader.h"

#include "engine/core/component.h"
#include "engine/events/input_state.h"

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace menus_test {

struct FadeFake : engine::Behaviour, game::PanelFadeSwitches {
    static void Describe(engine::Fields<FadeFake>&) {}
};
struct ShopFake : engine::Behaviour, game::ShopDialog {
    int opened = 0;
    static void Describe(engine::Fields<ShopFake>&) {}
    void OpenShopDialog() override {
        ++opened;
        gameObject()->SetActive(true);
    }
    void SetItemIsPurchased(const std::string&, bool) override {}
    void EnableItems(bool) override {}
};
struct LoaderFake : engine::Behaviour, game::ScriptPanelLoader {
    int built = 0;
    static void Describe(engine::Fields<LoaderFake>&) {}
    void SetupLoadscreen() override { ++built; }
};
struct LevelFake : engine::Behaviour, game::LevelButtonRefresh {
    int updates = 0;
    static void Describe(engine::Fields<LevelFake>&) {}
    void UpdateLevelState() override { ++updates; }
};
struct BubbleFake : engine::Behaviour, game::PopupBubble {
    static void Describe(engine::Fields<BubbleFake>&) {}
    void CreatePopupBubble(engine::GameObject*, const std::string&, float, game::BubbleArrowPosition, float,
                           bool) override {}
};

// Counts what the menus ask of the publisher's SDK.
struct SdkRecorder : testing_support::QuietChannelSdk {
    int bannersShown = 0, bannersHidden = 0, interstitials = 0, exits = 0;
    std::string bannerMessage;
    void ShowBanner(const std::string& message) override {
        ++bannersShown;
        bannerMessage = message;
    }
    void HideBanner() override { ++bannersHidden; }
    void ShowInterstitial() override { ++interstitials; }
    void Exit() override { ++exits; }
};

void RegisterMenusFakes(engine::ComponentRegistry& registry);

// What the splash is made with.
struct Splash {
    bool crossPromo = false;
};

struct MenusFixture : app_test::FlowFixture {
    SdkRecorder sdk;

    void SetUp() override {
        FlowFixture::SetUp();
        engine::ChannelSdk::SetCurrent(&sdk);
        engine::InputState::Current() = engine::InputState{};
        WriteMainMenu();
    }
    void TearDown() override {
        engine::ChannelSdk::SetCurrent(nullptr);
        FlowFixture::TearDown();
    }

    // The pre-menu with the application object and, when asked, the splash.
    void WritePreMenu(const Splash* splash) {
        std::string objects = R"(<object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
  </object>)";
        if (splash) {
            const std::string promo = splash->crossPromo ? R"( crossPromoPanel="@Splash/CrossPromo")" : "";
            objects += R"(<object name="Splash">
    <PremenuManager activityIndicator="@Splash/Indicator" storyText="@Splash/TapText:Text")" +
                       promo + R"(/>
    <object name="Indicator" active="false"/>
    <object name="TapText"><Text/></object>
    <object name="CrossPromo" active="false"/>
  </object>)";
        }
        h.WriteContent("Scenes/PreMenu.xml", "<scene name=\"PreMenu\">" + objects + "</scene>");
    }

    // The splash's scene loaded and its first frame run, with these tags in place first.
    void StartSplash(const Splash& splash,
                     const std::vector<std::pair<std::string, std::string>>& tags = {}) {
        WritePreMenu(&splash);
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        Develop();
        for (const auto& [key, value] : tags)
            SetTag(key, value);
        h.Step();
    }

    // The pre-menu without a splash, then the main menu.
    void EnterMenu(bool holder = true) {
        WritePreMenu(nullptr);
        Boot();
        Develop();
        if (!holder) WriteMainMenu(false);
        Enter("MainMenu");
        h.Step();
    }

    void WriteMainMenu(bool holder = true) {
        const std::string holderXml =
            holder
                ? R"(<MainMenuObjectHolder menuPanel="@DialogCanvas/MenuPanel" prescriptCanvas="@PrescriptCanvas"
                     activityIndicator="@DialogCanvas/Indicator"/>)"
                : "";
        Scene("MainMenu", R"xml(
  <object name="MenuCanvas"><MenuButtons/>
    <object name="SoundButton"><Image/><VolumeSetter OffGO="@MenuCanvas/SoundButton/Off"/><object name="Off" active="false"/></object>
    <object name="MusicButton"><Image/><VolumeSetter OffGO="@MenuCanvas/MusicButton/Off"/><object name="Off" active="false"/></object>
    <object name="InfoButton"><MenuButtons/></object>
    <object name="ExitButton" ><MenuButtons/></object>
    <object name="ShopButton"><MenuButtons/></object>
    <object name="Hint"><BubbleFake/></object>
    <object name="Bar"><object name="Tip"><BubbleFake/></object></object>
  </object>
  <object name="DialogCanvas">)xml" +
                              holderXml +
                              R"xml(
    <object name="MenuPanel" active="false"/>
    <object name="Indicator" active="false"/>
    <object name="Options" active="false"><FadeFake/>
      <object name="OptionsPanel"><object name="BackButton">
        <Button onClick="MenuCanvas:MenuButtons.BackButton(DialogCanvas/Options)"/></object></object>
    </object>
    <object name="ResetDialog" active="false"><FadeFake/></object>
    <object name="MainStandPanel" active="false"><FadeFake/></object>
    <object name="Shop" active="false"><FadeFake/><ShopFake/></object>
  </object>
  <object name="PrescriptCanvas" active="false"><object name="Panel"><LoaderFake/></object></object>
  <object name="Map"><object name="Scroll"><object name="SelectLevels">
    <object name="Workshop"><LevelFake/></object>
    <object name="Kitchen" active="false"><LevelFake/></object>
  </object></object></object>)xml");
    }

    static game::MenuButtons& Buttons() { return *Find<game::MenuButtons>("MenuCanvas"); }
    static game::PremenuManager& Premenu() { return *Find<game::PremenuManager>("Splash"); }
    static engine::GameObject* Object(const std::string& path) {
        return game::MenuButtons::FindInScene(path);
    }

    // A press of "Fire1" (a tap or a click) in the next frame.
    void Tap() {
        engine::InputState::Current().buttonsDown.insert("Fire1");
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
    int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& line : h.log().Lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

} // namespace menus_test
