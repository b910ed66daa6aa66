// The demo's own splash and main menu: they load cleanly, the splash opens the Workshop by
// itself on a fresh store, and the menu's buttons reach the dialogs they name, which the back
// key closes topmost first.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/canvas_group.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"
#include "harness/engine_harness.h"
#include "scripts/menu_buttons.h"
#include "scripts/volume_setter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;

// Looks objects up by path on every call and keeps no pointers, so the helpers still work after a
// scene change.
struct StartMenusDemoTest : ::testing::Test {
    testing_support::EngineHarness h{testing_support::DemoContent()};

    // Both calls return references to settings that outlive the harness, so they are put back for
    // the next test. gtest runs TearDown even when an ASSERT ended the test early.
    void TearDown() override {
        game::AppController::isDebugBuild() = false;
        game::Debuger::EnableLog() = true;
    }
    std::string Active() { return h.engine().scenes().GetActiveScene().name(); }
    static GameObject* At(const std::string& path) { return game::MenuButtons::FindInScene(path); }
    // False for a missing object as well as a hidden one, and also when the object is active but
    // one of its parents is not.
    static bool Shown(const std::string& path) { return At(path) && At(path)->activeInHierarchy(); }
    // Presses the button component directly, so neither screen position nor anything lying over it
    // matters. The 0.1 seconds afterwards let the result show before the caller checks it.
    void Press(const std::string& path) {
        GameObject* object = At(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
        h.StepSeconds(0.1);
    }
    // Loads the splash first, as a real start does, but leaves after one frame, long before it
    // would open the Workshop by itself.
    void EnterMenu() {
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        ASSERT_TRUE(h.LoadScene("MainMenu")) << h.Problems();
        h.Step(2);
    }
};

// The splash plays the start scripts (on a fresh store the one-time script, then at five
// seconds the ordinary one) and opens the Workshop when they have played.
TEST_F(StartMenusDemoTest, TheSplashOpensTheWorkshopOnAFreshStore) {
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.StepSeconds(2.2);
    EXPECT_EQ(Active(), "PreMenu");
    EXPECT_TRUE(Shown("Splash/TapToContinue"));
    // 2.2 and 3.3 make 5.5 seconds, just past the moment the ordinary script begins, so the splash
    // must still be up.
    h.StepSeconds(3.3);
    EXPECT_EQ(Active(), "PreMenu") << "the splash left before its start scripts had played";
    // The remaining time is not fixed, so this waits frame by frame. The limit of 600 frames turns
    // a splash that never leaves into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && Active() != "Workshop"; ++frame)
        h.Step();
    EXPECT_EQ(Active(), "Workshop");
    EXPECT_EQ(h.Problems(), "");
}

TEST_F(StartMenusDemoTest, TheMenuLoadsCleanlyWithItsBarAndSwitches) {
    EnterMenu();
    EXPECT_EQ(h.Problems(), "");
    for (const char* button : {"PlayButton", "StandButton", "ShopMenuButton", "OptionsButton", "ExitButton"})
        EXPECT_TRUE(Shown(std::string("MenuCanvas/MenuBar/") + button)) << button;
    for (const char* name : {"SoundButton", "MusicButton"}) {
        auto* look =
            At(std::string("DialogCanvas/Options/OptionsPanel/") + name)->GetComponent<game::VolumeSetter>();
        ASSERT_NE(look, nullptr) << name;
        EXPECT_TRUE(look->OffGO) << name << " has no off picture";
    }
    // Neither dialog may be showing before its button has been pressed.
    EXPECT_FALSE(Shown("DialogCanvas/MainStandPanel"));
    EXPECT_FALSE(Shown("DialogCanvas/Shop"));
}

TEST_F(StartMenusDemoTest, TheBackKeyClosesTheResetQuestionThenTheOptions) {
    EnterMenu();
    Press("MenuCanvas/MenuBar/OptionsButton");
    ASSERT_TRUE(Shown("DialogCanvas/Options"));
    Press("DialogCanvas/Options/OptionsPanel/ResetButton");
    ASSERT_TRUE(Shown("DialogCanvas/OptionsBox"));
    // Stands in for the back key. Each call may close only the topmost dialog, so the question
    // goes first and the options need a second call.
    game::HelpFunctions::CloseDialogsIfNeeded();
    h.Step();
    EXPECT_FALSE(Shown("DialogCanvas/OptionsBox"));
    EXPECT_TRUE(Shown("DialogCanvas/Options")) << "one press closed two dialogs";
    game::HelpFunctions::CloseDialogsIfNeeded();
    // The options fade out, so they get 0.6 seconds where the question needed one frame.
    h.StepSeconds(0.6);
    EXPECT_FALSE(Shown("DialogCanvas/Options"));
    Press("MenuCanvas/MenuBar/OptionsButton");
    EXPECT_TRUE(Shown("DialogCanvas/Options")) << "the options did not open again after Back";
    // Closing fades the group's alpha, so reopening must bring it back to 1; being active alone
    // would not prove the dialog can be seen.
    EXPECT_FLOAT_EQ(At("DialogCanvas/Options")->GetComponent<engine::CanvasGroup>()->alpha, 1)
        << "the options opened again still faded out";
}

TEST_F(StartMenusDemoTest, TheStandOpensFromTheBarAndTheBackKeyHidesIt) {
    EnterMenu();
    Press("MenuCanvas/MenuBar/StandButton");
    ASSERT_TRUE(Shown("DialogCanvas/MainStandPanel"));
    // The stand has to answer the same back action as the other dialogs, and is gone a frame
    // later.
    game::HelpFunctions::CloseDialogsIfNeeded();
    h.Step();
    EXPECT_FALSE(Shown("DialogCanvas/MainStandPanel"));
}

TEST_F(StartMenusDemoTest, ResettingFromTheOptionsEmptiesTheStore) {
    EnterMenu();
    // A fresh store may lack this key anyway, so it is written first; otherwise its absence at the
    // end would prove nothing.
    engine::PlayerPrefs::SetInt("Stars_L2", 3);
    Press("MenuCanvas/MenuBar/OptionsButton");
    Press("DialogCanvas/Options/OptionsPanel/ResetButton");
    // The options' own reset button only opens the question; this one, inside the question,
    // empties the store.
    Press("DialogCanvas/OptionsBox/Panel/ResetButton");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Stars_L2"));
    // The store is checked straight after the press, while the question gets 0.6 seconds to close.
    h.StepSeconds(0.6);
    EXPECT_FALSE(Shown("DialogCanvas/OptionsBox"));
    EXPECT_TRUE(Shown("DialogCanvas/Options")) << "the options stay open behind the question";
}

TEST_F(StartMenusDemoTest, PlayOpensTheStorysFirstLocation) {
    EnterMenu();
    Press("MenuCanvas/MenuBar/PlayButton");
    // With the 0.1 seconds inside Press, the scene has 0.4 seconds to change.
    h.StepSeconds(0.3);
    EXPECT_EQ(Active(), "Workshop");
}

} // namespace
