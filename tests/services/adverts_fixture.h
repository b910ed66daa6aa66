/*
 * Writes a small game's scenes and dialog templates through the engine harness, makes a counting
 * SDK the current one, and starts that game for a test. The constructor only writes content; Start
 * then loads PreMenu, which brings the application object, and after it the Kitchen, which relies
 * on that object. From there tests fetch live components with Front and Dialog, which throw when
 * the component is absent, and read results back as label texts, analytics events and log lines.
 * Advert behaviour is steered through the public fields of `sdk`, and a changed Kitchen takes
 * effect only when the scene is loaded again.
 */
#pragma once
// A small game for the adverts and the offer dialogs (one run each): the pre-menu's application
// object with its advertising fronts, the main menu, the Kitchen with a "DialogCanvas" holding
// the suggestion, rating, energy and message dialogs, and the loading screen. The publisher's
// SDK is a recorder whose answers each test chooses.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/sdk_manager.h"
#include "app/tags_manager.h"
#include "harness/engine_harness.h"
#include "harness/quiet_channel_sdk.h"

#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/platform/platform_settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace services_test {

// Counts what the game asks of the publisher's SDK; a rewarded video answers `videoCode` at
// once (or keeps the answer for the test when `answerLater`).
struct AdvertSdk : testing_support::QuietChannelSdk {
    // Read at the moment the game asks, so a test may change it between a request and the end of
    // its delay.
    bool interstitialReady = true;
    bool videoReady = true;
    // Handed to the game unchanged. The tests use "1" for a video watched to the end and "0" for
    // one closed early.
    std::string videoCode = "1";
    // Nothing here sets the counters back, so a test that loops over cases in one run zeroes them
    // itself.
    int interstitials = 0, splashes = 0, videos = 0, bannersHidden = 0;
    std::vector<std::string> banners;

    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowSplash() override { ++splashes; }
    void ShowBanner(const std::string& message) override { banners.push_back(message); }
    void HideBanner() override { ++bannersHidden; }
    bool IsVideoReady() override { return videoReady; }
    void ShowRewardedVideo() override {
        ++videos;
        // The answer runs inside this call, so a reward is already granted when the game's
        // ShowReward returns. The slot can be empty, for instance when a test calls this again
        // after an answer; then the video is only counted.
        if (onRewardedVideoResult) onRewardedVideoResult(videoCode);
    }
};

// Kept as a separate string because a test also puts a second copy into the Kitchen. The two
// templates it names are written by the AdvertsGame constructor.
inline const char* kAppObject = R"(<object name="AppController">
    <AppController messageDialogTemplate="Templates/Message" rateDialogTemplate="Templates/Rate"/>
    <KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/><SDKManager/>
  </object>)";

class AdvertsGame {
public:
    testing_support::EngineHarness h;
    AdvertSdk sdk;

    AdvertsGame() {
        // The overrides are shared by the whole process, so they are cleared at both ends: an
        // INTERNET value of "none" from one test must not reach the next.
        engine::PlatformSettings::ClearOverrides();
        engine::ChannelSdk::SetCurrent(&sdk);
        h.WriteBuildList({"PreMenu", "MainMenu", "Kitchen", "LoadScreen"});
        h.WriteContent("Scenes/PreMenu.xml",
                       std::string("<scene name=\"PreMenu\">") + kAppObject + "</scene>");
        // These two scenes only have to load and report their name. A test that needs a canvas on
        // LoadScreen writes the file again before loading it.
        for (const char* name : {"MainMenu", "LoadScreen"})
            h.WriteContent(std::string("Scenes/") + name + ".xml",
                           std::string("<scene name=\"") + name + "\"><object name=\"Root\"/></scene>");
        WriteKitchen("");
        // WatchAd starts inactive and `watchAdFor` names the one title that turns it on: a
        // "level_locked" message shows the button, an "alert_error" message does not.
        h.WriteContent("Templates/Message.xml", R"(<object name="Message">
  <MessageDialog title="@Title:Text" info="@Info:Text" watchAdButton="@WatchAd" watchAdFor="level_locked"/>
  <object name="Title"><Text/></object><object name="Info"><Text/></object>
  <object name="WatchAd" active="false"><Button/></object>
</object>)");
        h.WriteContent("Templates/Rate.xml", R"(<object name="Rate">
  <RatePanelManager TextRate="@Text" ButtonRate="@Yes" ButtonRateLater="@Later" rateUrl="https://example.org/rate"/>
  <object name="Text"><Text/></object>
  <object name="Yes"><object name="Label"><Text/></object></object>
  <object name="Later"><object name="Label"><Text/></object></object>
</object>)");
        h.WriteContent("Templates/Bonus.xml", R"(<object name="Bonus"><Image/></object>)");
        // Several translations differ from their keys on purpose: "Preview hints are used up" must
        // appear as "No looks left", which proves that the dialog went through the localization.
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en" name="English">
  <text key="btnLater">Later</text><text key="Get it!">Watch</text><text key="RateText">Rate us?</text>
  <text key="YesRate">Rate</text><text key="Preview hints are used up">No looks left</text>
</language>)");
    }
    ~AdvertsGame() {
        // Members are destroyed after this body, `sdk` before `h`, so the current pointer has to
        // be dropped here or it would outlive the object it points to.
        engine::ChannelSdk::SetCurrent(nullptr);
        engine::PlatformSettings::ClearOverrides();
    }

    // The Kitchen: the suggestion dialog and the energy dialog under "DialogCanvas", and
    // `extra` objects at the root.
    void WriteKitchen(const std::string& extra) {
        // The whole file is replaced, and `extra` is pasted in as it is, so it must be well-formed
        // XML. The "@Canvas/..." references are full paths: renaming or moving an object means
        // changing them too.
        h.WriteContent("Scenes/Kitchen.xml", R"(<scene name="Kitchen"><object name="Canvas"><Canvas/>
  <object name="DialogCanvas">
    <object name="SuggestDialog" active="false">
      <SuggestDialogManager Text1="@Canvas/DialogCanvas/SuggestDialog/Title"
          Text2="@Canvas/DialogCanvas/SuggestDialog/Description" ButtonOk="@Canvas/DialogCanvas/SuggestDialog/Ok"
          ButtonCancel="@Canvas/DialogCanvas/SuggestDialog/Later"
          instantHintBonusDialogTemplate="Templates/Bonus" photoHintBonusDialogTemplate="Templates/Bonus"/>
      <object name="Title"><Text text="editor title"/></object>
      <object name="Description"><Text text="editor text"/></object>
      <object name="Ok"><object name="Label"><Text/></object></object>
      <object name="Later"><object name="Label"><Text/></object></object>
    </object>
    <object name="EnergyDialog" active="false">
      <EnergyDialogManager panel1="@Canvas/DialogCanvas/EnergyDialog/Page1"
          panel2="@Canvas/DialogCanvas/EnergyDialog/Page2" ShopGO="@Canvas/Shop"/>
      <object name="Page1"/><object name="Page2" active="false"/>
    </object>
  </object>
  <object name="Shop" active="false"><ShopPanelManager/></object>
</object>)" + extra + "</scene>");
    }

    // The pre-menu, then the Kitchen, with the development log on.
    void Start() {
        // The order matters: the Kitchen has no application object of its own, and SetTag and
        // Front need the one that PreMenu creates.
        if (!h.LoadScene("PreMenu")) throw std::runtime_error(h.Problems());
        h.Step();
        game::Debuger::EnableLog() = true;
        if (!h.LoadScene("Kitchen")) throw std::runtime_error(h.Problems());
        h.Step();
    }
    game::SDKManager& Front() {
        game::SDKManager* front = game::SDKManager::Current();
        // An exception is used because the ASSERT macros return without a value and cannot stand
        // in a function that returns a reference. The test framework reports the exception as a
        // failure.
        if (!front) throw std::runtime_error("no SDKManager: " + h.Problems());
        return *front;
    }
    // Promotions on (the tag showPromo "true"), as a remote configuration might set it.
    void PromotionsOn() { SetTag(game::TAGsManager::showPromo, "True"); }
    static void SetTag(const std::string& tag, const std::string& text) {
        // Only entries that already exist are changed, so an unknown tag is silently ignored. The
        // application object must exist, which means after Start.
        for (auto& [key, value] : game::AppController::Instance->GetTAGsManager()->defaultValues)
            if (key == tag) value = text;
    }
    template <class T> T& Dialog(const std::string& name) {
        // The search starts at DialogCanvas and also reaches dialogs that are still inactive, as
        // the suggestion and energy dialogs are at first. The active scene must have that canvas.
        engine::GameObject* o = engine::GameObject::Find("Canvas/DialogCanvas")->FindChild(name);
        if (!o || !o->GetComponent<T>()) throw std::runtime_error("no dialog " + name);
        return *o->GetComponent<T>();
    }
    static std::string TextAt(const std::string& path) {
        // The path may name a button instead of its label: "SuggestDialog/Ok" yields the text of
        // its child Label. A missing object and a missing text both give "(no text)", so a
        // comparison fails readably.
        engine::GameObject* o = engine::GameObject::Find("Canvas/DialogCanvas")->FindChild(path);
        auto* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "(no text)";
    }
    // The analytics events of the run with this name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        // The file is read from the start on each call, so events of earlier cases in the same run
        // are included. Callers take the last one or compare sizes before and after. A file that
        // does not exist gives an empty list.
        std::vector<nlohmann::json> out;
        std::ifstream file(h.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["event"] == name) out.push_back(event);
        }
        return out;
    }
    bool Logged(const std::string& text) { return h.log().Contains(text); }
};

} // namespace services_test
