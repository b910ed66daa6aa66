// Script scenes: which script a panel chooses, the pre-script's path from the game map and the
// level file, the objects a script makes, taps that skip ahead, the end's event and what the
// loading screen does after the final script; the script objects' fade.
#include "script_scene_fixture.h"

#include "app/route.h"
#include "engine/core/fields.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "play/scene_controls_service.h"
#include "scripts/load_screen_controller.h"
#include "scripts/script_controller.h"

#include <filesystem>
#include <optional>

using engine::PlayerPrefs;
using scripts_test::ScriptSceneFixture;

namespace {

// A short script for tests that need a script to exist or to end soon: one picture that fades in
// over 0.2 seconds.
const char* kOneObject =
    R"(<script eventName="intro"><object image="x" alpha="0"><a dt="0.2" alpha="1"/></object></script>)";

struct ScriptSceneTest : ScriptSceneFixture {};

// The panel stands in the pre-menu beside the application object and has no filepath, so the boot
// itself makes it choose and build a script. The second half relies on the preferences surviving
// the restart, since the stored "false" is what marks the first launch as over.
TEST_F(ScriptSceneTest, TheFirstLaunchPlaysTheOneTimeStartScriptAndLaterOnesTheOrdinaryOne) {
    Script("Images/Map/StartScript_onetime", R"(<script><object image="once"/></script>)");
    Script("Images/Map/StartScript", R"(<script><object image="always"/></script>)");
    h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
    <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
  </object>)" + Panel() + "</scene>");
    Boot();
    ASSERT_EQ(Player().activeElements.size(), 1u);
    EXPECT_EQ(Player().activeElements[0]->name(), "once");
    EXPECT_EQ(PlayerPrefs::GetString("FirstLaunchLoadscreen"), "false");
    h.Restart();
    Boot();
    ASSERT_EQ(Player().activeElements.size(), 1u);
    EXPECT_EQ(Player().activeElements[0]->name(), "always") << "a later launch played the one-time script";
}

// A row describes the inputs to the choice of a pre-script and the resource path expected from
// them, without the .xml extension. An empty path means that the location has no pre-script.
struct PathCase {
    const char* what;
    const char* mapAttributes; // of location A
    const char* levelFile;     // Levels/A
    const char* existing;      // a script file that exists, or ""
    const char* path;
};

TEST_F(ScriptSceneTest, ThePreScriptComesFromTheLocationsStartFileThenTheLevelFile) {
    // An existing start file wins over the level file: the first two rows name the same intro.xml,
    // and the file A_start alone changes the answer. A bare name is looked up in the location's
    // folder, so intro.xml gives Images/A/intro, while common/intro.xml keeps its own folder and
    // gives Images/common/intro. A script attribute on the game map replaces the Images/A/ prefix
    // of the start file.
    const PathCase cases[] = {
        {"the location's own start file first", "", R"(<scene name="A" pre_script="intro.xml"/>)",
         "Images/A/A_start", "Images/A/A_start"},
        {"a pre_script in the location's folder", "", R"(<scene name="A" pre_script="intro.xml"/>)", "",
         "Images/A/intro"},
        {"a pre_script with a folder of its own", "", R"(<scene name="A" pre_script="common/intro.xml"/>)",
         "", "Images/common/intro"},
        {"off the route, a pre_script element", "",
         R"(<scene name="A"><pre_script path="walk.xml"/></scene>)", "", "Images/A/walk"},
        {"the game map's script is the prefix", R"(script="Images/Story/")", R"(<scene name="A"/>)",
         "Images/Story/A_start", "Images/Story/A_start"},
        {"nothing: no script", "", R"(<scene name="A"/>)", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMap(std::string(R"(<gamemap><map skip_map="false"/><location name="A" )") + c.mapAttributes +
                R"(/><location name="B"/></gamemap>)");
        Level("A", c.levelFile);
        if (*c.existing) Script(c.existing, kOneObject);
        // The panel gets a filepath of its own so that it does not choose a script as it starts;
        // the choice is asked for directly below.
        Scene("A", Panel("Images/none"));
        h.Restart(); // the application object reads the game map as it starts
        Boot();
        Enter("A");
        h.Step();
        auto& builder = Builder();
        EXPECT_EQ(builder.GetFilepathPrescriptInScene(), c.path);
        EXPECT_EQ(builder.folderName, "A/");
        // Without a pre-script play begins at once: the panel goes.
        EXPECT_EQ(builder.gameObject()->activeInHierarchy(), *c.path != 0);
        // The start file has to go before the next row. Images/A/A_start left over from the first
        // row would win again in the second, which expects Images/A/intro.
        if (*c.existing)
            std::filesystem::remove(h.contentDir() / "Resources" / (std::string(c.existing) + ".xml"));
    }
}

// Five objects go in and four elements come out. Numbers follow the script and positions follow
// the list, so the picture is element 0 with number 1, and the three texts are elements 1 to 3.
TEST_F(ScriptSceneTest, EveryObjectTakesItsNumberAndTextsTheirAnchoring) {
    Script("Images/A/kinds", R"(<script>
  <object/>
  <object image="x" x="10" y="20"/>
  <object text="folder/first.txt" alignment="top right"/>
  <object text="second" alignment="bottomleft"/>
  <object text="third" alignment="center"/>
</script>)");
    Scene("A", Panel("Images/A/kinds"));
    Boot();
    Enter("A");
    h.Step();
    Builder().SetupLoadscreen();
    auto& elements = Player().activeElements;
    ASSERT_EQ(elements.size(), 4u) << "an object with neither picture, text nor animation makes nothing";
    EXPECT_EQ(Element(0).objectIndex, 1) << "the empty object still took number 0";
    EXPECT_TRUE(Element(0).isImage);
    EXPECT_EQ(elements[1]->name(), "first") << "a text is named after its key, without folder or extension";
    using A = engine::TextAnchor;
    // The words for an alignment may be written apart or together, as in "top right" and
    // "bottomleft", and "center" alone centres the text both ways.
    const A anchors[] = {A::UpperRight, A::LowerLeft, A::MiddleCenter};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Element(i + 1).isText);
        EXPECT_EQ(elements[i + 1]->GetComponent<engine::Text>()->alignment, anchors[i]) << i;
    }
    EXPECT_TRUE(Builder().filepath.empty()) << "the path is cleared after a build";
}

TEST_F(ScriptSceneTest, ATapInTheFirstTwoSecondsDoesNothingAndOneAfterSkipsToTheNextPause) {
    // The first animation lasts 5 seconds, far longer than the test waits, so a move beyond it can
    // come from a tap alone. The pause's time is written with a decimal comma.
    Script("Images/A/long", R"(<script><object image="x" alpha="0">
  <a dt="5" alpha="1"/><p time="0,5"/><b dt="5" alpha="0"/></object></script>)");
    Scene("A", Panel("Images/A/long"));
    Boot();
    Enter("A");
    h.Step();
    Develop();
    Builder().SetupLoadscreen();
    h.StepSeconds(1);
    Tap();
    h.Step();
    EXPECT_FALSE(Player().isSkipable);
    // Index 1 means that the first animation is still running; the accepted tap below takes it to
    // 2, the timed pause.
    EXPECT_EQ(Element(0).currentKeypointIndex, 1) << "a tap in the first two seconds skipped ahead";
    h.StepSeconds(1.2);
    ASSERT_TRUE(Player().isSkipable);
    Tap();
    h.Step();
    EXPECT_TRUE(Logged("We move to next screen"));
    EXPECT_EQ(Element(0).currentKeypointIndex, 2) << "the tap did not stop at the timed pause";
    // The skip finishes the animation it cuts short: a little over 2 of the 5 seconds have passed,
    // yet the picture already has its final alpha of 1.
    EXPECT_FLOAT_EQ(Player().activeElements[0]->GetComponent<engine::Image>()->color.a, 1);
}

struct EndCase {
    const char* what;
    const char* scene;
    const char* eventName;
    const char* actor;
};

// The fixture's rule for didScriptFinished sets a flag named after the script that ended, so the
// flag shows which name the end was raised under. With an event name that is "walk"; without one,
// on the map, it is "_preScript".
TEST_F(ScriptSceneTest, TheEndIsRaisedUnderTheScriptsNameOrAsThePreScript) {
    const EndCase cases[] = {
        {"over a location, the event name", "A", R"( eventName="walk")", "walk"},
        {"on the map without an event name", "MainMenu", "", "_preScript"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script("Images/A/short", std::string("<script") + c.eventName +
                                     R"(><object image="x"><a dt="0.1" alpha="1"/></object></script>)");
        Scene(c.scene, Panel("Images/A/short"));
        h.Restart();
        Boot();
        Enter(c.scene);
        h.Step();
        Builder().SetupLoadscreen();
        // The animation takes 0.1 seconds, so one second leaves ample time for the end to be
        // raised and its rule to run.
        h.StepSeconds(1);
        EXPECT_TRUE(Flag(c.actor)) << h.Problems();
        // Find passes over inactive objects, so no result here means that the canvas was hidden,
        // not destroyed.
        EXPECT_FALSE(engine::GameObject::Find("Canvas")) << "the panel's parent was not hidden";
    }
}

TEST_F(ScriptSceneTest, AfterTheRouteTheLoadingScreenPlaysTheFinalScriptAndOpensTheMap) {
    RouteXml(R"(<route><routePoint step="one" location="A"/></route>)");
    Script("Images/Map/FinalScript", kOneObject);
    // A panel without a filepath chooses its script as it starts, so the route must already be
    // over when the loading screen opens. The final script lasts 0.2 seconds and the map follows
    // without a tap.
    Scene("LoadScreen", Panel());
    Boot();
    App().SetCurrentStep(); // past the route's one step
    ASSERT_TRUE(App().hasRoute);
    ASSERT_EQ(App().CurrentStep(), game::Route::routeEnded);
    Enter("LoadScreen");
    h.Step();
    ASSERT_EQ(Player().activeElements.size(), 1u) << "the final script was not built";
    EXPECT_EQ(PlayerPrefs::GetInt("finalScriptShown", 0), 1);
    h.StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(ScriptSceneTest, AScriptObjectsFadeStartsClearAndEndsAtItsValue) {
    // Half a second makes 30 steps, which is 60 a second. A time of 0 still gives one step, so the
    // value is reached and the division by the number of steps stays valid.
    EXPECT_EQ(game::ScriptController::FadeSteps(0.5f), 30);
    EXPECT_EQ(game::ScriptController::FadeSteps(0), 1);
    Scene("A", R"(<object name="Group"><ScriptController scriptObjects="@Group/One @Group/Two"/>
  <object name="One"><Image/></object><object name="Two"><Image/></object></object>)");
    Boot();
    Enter("A");
    h.Step();
    auto* group = Find<game::ScriptController>("Group");
    // The first step is taken inside the call, before any frame runs: 0.6 / 30 = 0.02. The 30
    // frames below cover the remaining 29 steps.
    group->SetAlpha(0.6f, 0.5f);
    auto* one = Find<engine::Image>("Group/One");
    EXPECT_NEAR(one->color.a, 0.02f, 1e-5) << "the first step is 1/30 of the value, from clear";
    h.Step(30);
    EXPECT_FLOAT_EQ(one->color.a, 0.6f);
    EXPECT_FLOAT_EQ(Find<engine::Image>("Group/Two")->color.a, 0.6f);
}

} // namespace

namespace {

// The scene holds no object called chimes, so the start action turns to the level file's items
// with that actionId. Two match and the last one counts: story.xml becomes Images/A/story. No
// script was written for old.xml, so an element on the panel shows that the right entry was taken.
TEST_F(ScriptSceneTest, StartWithNoSuchObjectPlaysTheScriptTheLevelFileNamesForTheActor) {
    h.WriteContent("Resources/Images/Map/gameplay.xml", R"(<gameplay>
  <rule event="tapped" item="bell" scene=""><action type="start" actor="chimes"/></rule>
  <rule event="didScriptFinished" item="" scene=""><action type="setflag"/></rule>
</gameplay>)");
    Level("A", R"(<scene name="A"><items>
  <item actionId="chimes"><image path="old.xml"/></item>
  <item actionId="chimes"><image path="story.xml"/></item>
  <item actionId="other"><image path="old.xml"/></item>
</items></scene>)");
    Script("Images/A/story", R"(<script><object image="x"><a dt="0.2" alpha="1"/></object></script>)");
    Scene("A", Panel());
    h.Restart();
    Boot();
    Enter("A");
    h.Step();
    ASSERT_FALSE(engine::GameObject::Find("Canvas")) << "a location without a pre-script hides its panel";
    game::GamePlayManager::Instance->RiseEvent(game::Rule::EventType::ET_tapped, "A", "bell");
    h.Step(2);
    auto* panel = engine::GameObject::Find("Canvas/Panel");
    ASSERT_NE(panel, nullptr) << "the script panel was not shown again";
    auto* player = panel->GetComponent<game::LoadSceneAnimationController>();
    EXPECT_EQ(player->scriptName, "chimes");
    ASSERT_EQ(player->activeElements.size(), 1u) << "the last entry for the actor names the script";
    h.StepSeconds(1);
    // The script has no eventName, so the name in the flag can come only from the actor that the
    // rule started.
    EXPECT_TRUE(Flag("chimes")) << "the script's end was not raised under the actor's name";
}

} // namespace

namespace {

// A location's text number is its scene number less 2, so 7 gives Level5text and 2 gives
// Level0text. The last scene, 8 of a count of 9, is the loading screen itself and stands for the
// end of the game.
TEST(LoadScreenStoryTest, TheTextIsTheLocationsOrTheEndsKey) {
    // Nine scenes: locations 2..7, the loading screen 8.
    EXPECT_EQ(game::LoadScreenController::StoryKey(7, 9), "Level5text") << "scene 7 is location 5";
    EXPECT_EQ(game::LoadScreenController::StoryKey(2, 9), "Level0text");
    EXPECT_EQ(game::LoadScreenController::StoryKey(8, 9), "common_message_end");
}

TEST_F(ScriptSceneTest, APlainLoadingScreenTakesATapAfterTwoSecondsAndOpensTheLocation) {
    Scene("LoadScreen", R"(<object name="Screen"><LoadScreenController textScript="@Screen/Story:Text"/>
  <object name="Story"><Text/></object></object>)");
    Boot();
    // Set before the screen opens, because the text is chosen as it starts. Number 4 gives both
    // the key Level2text and the location C that the accepted tap opens.
    App().levelToLoad = 4;
    Enter("LoadScreen");
    h.Step();
    EXPECT_EQ(Find<engine::Text>("Screen/Story")->text, "Level2text");
    // The first tap falls at about 1 s and the second at about 2.5 s, on either side of the
    // two-second wait.
    h.StepSeconds(1);
    Tap();
    h.StepSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "LoadScreen") << "a tap before two seconds was taken";
    h.StepSeconds(1);
    Tap();
    h.StepSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "C");
}

} // namespace

namespace {

// Stands in for a location's in-scene controls.
struct ControlsStandIn : game::SceneControlsService {
    // The answers are empty because the test depends on whether the service is provided, not on
    // what it returns.
    void LightItem(bool) override {}
    int PreviewHintCount() const override { return 0; }
    bool SetItemCountText(const std::string&) override { return false; }
    void RequestHint(const std::string&) override {}
};

TEST_F(ScriptSceneTest, ScriptingModeClearsThePanelsScriptAndShowsThePanelOnlyWithInSceneControls) {
    h.WriteContent("Resources/Images/Map/gameplay.xml", R"(<gameplay>
  <rule event="tapped" item="bell" scene=""><action type="scriptingmode"/></rule>
</gameplay>)");
    // The 30-second animation keeps the script running through the test, so an emptied panel can
    // come from scripting mode alone and not from the script's own end.
    Script("Images/A/long",
           R"(<script eventName="long"><object image="x"><a dt="30" alpha="1"/></object></script>)");
    Scene("A", Panel("Images/A/long"));
    for (bool controls : {false, true}) {
        SCOPED_TRACE(controls ? "with the in-scene controls" : "without them");
        h.Restart();
        Boot();
        Enter("A");
        h.Step();
        Builder().SetupLoadscreen();
        auto& player = Player();
        ASSERT_EQ(player.activeElements.size(), 1u);
        ControlsStandIn standIn;
        std::optional<testing_support::ScopedService<game::SceneControlsService>> provided;
        if (controls) provided.emplace(&standIn);
        game::GamePlayManager::Instance->RiseEvent(game::Rule::EventType::ET_tapped, "A", "bell");
        h.Step(2);
        // With the controls the elements and the name are cleared; without them the running script
        // is left as it was. The panel is active in both passes, since the script was already
        // showing on it.
        EXPECT_EQ(player.activeElements.empty(), controls);
        EXPECT_EQ(player.scriptName.empty(), controls);
        EXPECT_TRUE(player.gameObject()->activeInHierarchy());
    }
}

} // namespace

namespace {

// Stands in for the letterbox borders' sizer of the interface folder, under its name.
class SizerFake : public engine::Behaviour {
public:
    // Counted rather than kept as one state, so a repeated call or a call in the wrong direction
    // shows up.
    int shown = 0, hidden = 0;
    static void Describe(engine::Fields<SizerFake>& f) {
        // Code outside this test does not know this type, so the two methods are reachable by the
        // names given here.
        f.method("ActivateBorders", &SizerFake::ActivateBorders)
            .method("DeactivateBorders", &SizerFake::DeactivateBorders);
    }
    void ActivateBorders() { ++shown; }
    void DeactivateBorders() { ++hidden; }
};

struct DesignCase {
    const char* what;
    const char* cinematic;
    // The calls counted right after the build; the end of the script adds one more hide in both
    // rows.
    int shownAtBuild, hiddenAtBuild;
    float height;
};

TEST_F(ScriptSceneTest, OverALocationACinematicKeepsItsBordersAndAnyOtherScriptFillsTheWidth) {
    // The name must be registered before a scene with a BorderResiser element is loaded, or the
    // panel would come without its sizer.
    engine::RegisterComponent<SizerFake>("BorderResiser");
    // The design is 1920 by 1080 on a screen of aspect 2. An ordinary script keeps the width and
    // takes its height from the screen, 1920 / 2 = 960, with the borders hidden. A cinematic one
    // keeps 1080 and shows them.
    const DesignCase cases[] = {
        {"not cinematic: the height follows the screen", "", 0, 1, 960},
        {"cinematic: the borders show", R"( cinematic="yes")", 1, 0, 1080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script("Images/A/wide", std::string(R"(<script width="1920" height="1080")") + c.cinematic +
                                    R"(><object image="x"><a dt="0.1" alpha="1"/></object></script>)");
        Scene("A", Panel("Images/A/wide", "<BorderResiser/>"));
        h.Restart();
        // Set between the restart and the boot, so that the size is in place before the builder
        // works out its height.
        engine::ScreenSize::Set(2000, 1000, 96); // aspect 2
        Boot();
        Enter("A");
        h.Step();
        Builder().SetupLoadscreen();
        auto* sizer = Find<SizerFake>("Canvas/Panel");
        ASSERT_NE(sizer, nullptr);
        EXPECT_EQ(sizer->shown, c.shownAtBuild);
        EXPECT_EQ(sizer->hidden, c.hiddenAtBuild);
        EXPECT_FLOAT_EQ(Builder().height, c.height);
        EXPECT_FLOAT_EQ(Builder().rectTransform()->sizeDelta.y, c.height);
        h.StepSeconds(1);
        // The ordinary script reaches 2 hides, one from the build and one from the end; the
        // cinematic one reaches 1.
        EXPECT_EQ(sizer->hidden, c.hiddenAtBuild + 1) << "the end over a location hides the borders";
    }
}

} // namespace
