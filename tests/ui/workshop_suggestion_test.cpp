// The demo's suggestion dialog as a player meets it in the Workshop: the scope with no preview
// left opens it for a preview, a video watched to the end on the stand-in SDK gives one, a
// video closed early gives nothing.
#include "app/debuger.h"
#include "app/kivo_player.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/platform_settings.h"
#include "workshop_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;
using engine::PlatformSettings;

struct WorkshopSuggestionTest : ui_test::WorkshopFixture {
    ~WorkshopSuggestionTest() override { PlatformSettings::ClearOverrides(); }

    GameObject* Suggestion() {
        return GameObject::Find("GUIPanelCanvas")->FindChild("DialogCanvas/SuggestDialog");
    }
    static std::string TextOf(GameObject* o) { return o->GetComponentInChildren<engine::Text>(true)->text; }
    int Previews() { return game::KivoPlayer::Current()->FeaturePreviewHint(); }
    std::string LastDialogueType() {
        std::string type = "(none)";
        std::ifstream file(h.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["event"] == "OpenDialogue") type = event["parameters"]["DialogueType"];
        }
        return type;
    }
};

TEST_F(WorkshopSuggestionTest, TheScopeWithNoPreviewLeftOffersAVideoForOne) {
    struct Case {
        const char* ads;
        int gained;
    };
    PlatformSettings::Set("AD_SECONDS", "0.2");
    engine::PlayerPrefs::SetInt("HintInfoPanelShown", 1); // a player past the first hint tour
    ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
    for (int i = 0; i < 3; ++i)
        Frame();
    game::Debuger::EnableLog() = true;
    for (const Case c : {Case{"closed", 0}, Case{"rewarded", 1}}) {
        SCOPED_TRACE(c.ads);
        PlatformSettings::Set("ADS", c.ads);
        game::KivoPlayer::Current()->SetFeaturePreviewHint(0);
        h.StepSeconds(21); // the scope's recharge
        Tap(Hud("Scope"));
        ASSERT_TRUE(Suggestion()->activeSelf()) << h.Problems();
        EXPECT_EQ(TextOf(Suggestion()->FindChild("Panel/Title")), "The looking glass needs a rest");
        EXPECT_EQ(TextOf(Suggestion()->FindChild("Panel/Ok")), "Watch a video");
        EXPECT_EQ(LastDialogueType(), "IAP_PreviewHintPack");
        Tap(Suggestion()->FindChild("Panel/Ok"));
        h.StepSeconds(0.5); // the video's overlay
        EXPECT_EQ(Previews(), c.gained);
        h.StepSeconds(1);
        EXPECT_EQ(Suggestion()->activeSelf(), c.gained == 0) << "only a watched video closes it";
        if (Suggestion()->activeSelf()) Tap(Suggestion()->FindChild("Panel/Later"));
        h.StepSeconds(1);
        EXPECT_FALSE(Suggestion()->activeSelf());
    }
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Error, "")) << h.Problems();
}

} // namespace
