// The application object's own work: the back button and the order in which it closes
// dialogs (the main menu's and the other scenes'), the hidden Delete-key reset, focus
// logging, and the check of the studio's other games at the start.
#include "flow_fixture.h"

#include "app/analytics_manager.h"

#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/package_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

using app_test::BackRecorder;
using app_test::FlowFixture;
using engine::GameObject;
using engine::InputState;
using engine::PlayerPrefs;

namespace {

// Adds input for single frames and a way to sum up a scene as text. Back and PressKey act on the
// game for one step; Object and Outcome then read what became of the named objects.
struct LifecycleTest : FlowFixture {
    // The release is put in before the step, so the game sees it in that frame, and BeginFrame
    // afterwards keeps it from counting again in the next one.
    void Back(const char* button = "Cancel") {
        InputState::Current().buttonsUp.insert(button);
        h.Step();
        InputState::Current().BeginFrame();
    }
    void PressKey(const char* key) {
        InputState::Current().keysDown.insert(key);
        h.Step();
        InputState::Current().BeginFrame();
    }
    // By path from a root of the active scene, active or not.
    GameObject* Object(const std::string& path) {
        // A path without a slash names a root itself: "Shop" is looked up whole, while
        // "MainStandPanel/Panel/CloseButton" finds the root MainStandPanel and asks it for
        // "Panel/CloseButton".
        const auto slash = path.find('/');
        GameObject* root = h.engine().scenes().GetActiveScene().FindRoot(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    // What happened to each watched object: its recorded actions, "hidden", or nothing.
    std::string Outcome(const std::string& watched) {
        // The watched paths are split at white space, so an object named in a test must have no
        // space in its name.
        std::istringstream in(watched);
        std::string out;
        for (std::string path; in >> path;) {
            GameObject* object = Object(path);
            // An object that can no longer be found is reported as gone, so a dialog that was
            // destroyed is not mistaken for one left untouched.
            std::string what = object ? "" : "gone";
            auto* recorder = object ? object->GetComponent<BackRecorder>() : nullptr;
            if (recorder)
                for (auto& action : recorder->actions)
                    what += (what.empty() ? "" : " ") + action;
            // Hidden is reported when no action was recorded, so a recorder's action takes
            // precedence. The object's own switch is read, which means that a hidden parent does
            // not count.
            if (object && what.empty() && !object->activeSelf()) what = "hidden";
            // Untouched objects are left out. For "StoryDialog OptionsBox" with just the second
            // one hidden the result is "OptionsBox:hidden", which also proves that StoryDialog was
            // left alone.
            if (!what.empty()) out += (out.empty() ? "" : ", ") + path + ":" + what;
        }
        return out;
    }
};

// One scene and one press of the back button: the objects to put in the scene, the paths to watch
// afterwards, and the text Outcome must give for them.
struct BackCase {
    const char* what;
    const char* scene;
    std::string objects;
    const char* watched;
    const char* expected;
};

// A recorder stands in for a dialog's own component and notes which action the back button called
// on it.
const char* kRec = "<BackRecorder/>";

// With the default inside, the object records its back action; with an empty string it has no back
// action, and being hidden is the change a test can see.
std::string Obj(const std::string& name, const std::string& inside = kRec) {
    return "<object name=\"" + name + "\">" + inside + "</object>";
}
// Has a recorder although it is inactive, so a search that wrongly took it into account would
// leave an action behind.
std::string Hidden(const std::string& name) {
    return "<object name=\"" + name + "\" active=\"false\">" + kRec + "</object>";
}
std::string Canvas(const std::string& inside) {
    return Obj("DialogCanvas", inside);
}
// The button's onClick names its receiver by path, so the path given here must be the place where
// the caller puts the object, or the press would not reach the recorder beside the button.
std::string PressButton(const std::string& path) {
    return "<Button onClick=\"" + path + ":BackRecorder.Pressed\"/><BackRecorder/>";
}

TEST_F(LifecycleTest, TheBackButtonClosesTheTopmostDialogInEachScenesOrder) {
    // An active CloseButton is what makes the cross promotion eligible for closing; the recorded
    // Close still lands on the panel. The row with an inactive button shows the other side: the
    // panel is passed over and MainStandPanel is hidden.
    const std::string closeButton = Obj("CloseButton", "");
    // Many rows place the expected winner after its rival, as in Shop then Dialog, so the order of
    // objects in the scene cannot explain the result. Watching both also shows that one press
    // closes no second dialog.
    const BackCase cases[] = {
        // The main menu: its dialogs anywhere in the scene.
        {"a dialog's OK before the shop", "MainMenu", (Obj("Shop") + Obj("Dialog")), "Shop Dialog",
         "Dialog:Ok"},
        {"the shop before the options box", "MainMenu", (Obj("OptionsBox", "") + Obj("Shop")),
         "OptionsBox Shop", "Shop:Close"},
        {"the instant-hint offer before the photo one", "MainMenu",
         (Obj("PhotoHintBonusDialog") + Obj("InstantHintBonusDialog")),
         "PhotoHintBonusDialog InstantHintBonusDialog", "InstantHintBonusDialog:Close"},
        {"the photo offer before the options box", "MainMenu",
         (Obj("OptionsBox", "") + Obj("PhotoHintBonusDialog")), "OptionsBox PhotoHintBonusDialog",
         "PhotoHintBonusDialog:Close"},
        {"the options box is hidden", "MainMenu", (Obj("StoryDialog", "") + Obj("OptionsBox", "")),
         "StoryDialog OptionsBox", "OptionsBox:hidden"},
        {"the options' back button", "MainMenu",
         (Obj("Options", "") +
          Obj("OptionsPanel", Obj("BackButton", PressButton("OptionsPanel/BackButton"))) +
          Obj("StoryDialog", "")),
         "StoryDialog OptionsPanel/BackButton", "OptionsPanel/BackButton:Pressed"},
        {"options without their back button go on", "MainMenu", (Obj("Options", "") + Obj("StoryDialog", "")),
         "Options StoryDialog", "StoryDialog:hidden"},
        {"the cross promotion with its close button", "MainMenu",
         (Obj("MainStandPanel", "") + Obj("NewCrossPromoPanel", kRec + closeButton)),
         "MainStandPanel NewCrossPromoPanel", "NewCrossPromoPanel:Close"},
        {"the cross promotion without one waits", "MainMenu",
         (Obj("MainStandPanel", "") +
          Obj("NewCrossPromoPanel", std::string(kRec) + "<object name=\"CloseButton\" active=\"false\"/>")),
         "MainStandPanel NewCrossPromoPanel", "MainStandPanel:hidden"},
        {"a dialog without a back action is hidden", "MainMenu", Obj("Dialog", ""), "Dialog",
         "Dialog:hidden"},
        {"a hidden dialog is not there", "MainMenu", (Hidden("Dialog") + Obj("Shop")), "Shop", "Shop:Close"},
        // Elsewhere: the children of DialogCanvas, then the stand and the cross promotion.
        {"a dialog's OK before the suggestion", "A", Canvas(Obj("SuggestDialog") + Obj("Dialog")),
         "DialogCanvas/SuggestDialog DialogCanvas/Dialog", "DialogCanvas/Dialog:Ok"},
        {"the suggestion's cancel before the shop", "A", Canvas(Obj("Shop") + Obj("SuggestDialog")),
         "DialogCanvas/Shop DialogCanvas/SuggestDialog", "DialogCanvas/SuggestDialog:Cancel"},
        {"an offer over the end screen says no", "A",
         (Canvas(Obj("InstantHintBonusDialog")) + Obj("EndScreen", "")),
         "DialogCanvas/InstantHintBonusDialog", "DialogCanvas/InstantHintBonusDialog:No"},
        {"an offer elsewhere closes", "A",
         Canvas(Hidden("InstantHintBonusDialog") + Obj("PhotoHintBonusDialog")),
         "DialogCanvas/PhotoHintBonusDialog", "DialogCanvas/PhotoHintBonusDialog:Close"},
        {"the last dialog before the shop", "A", Canvas(Obj("Shop") + Obj("LastDialog")),
         "DialogCanvas/Shop DialogCanvas/LastDialog", "DialogCanvas/LastDialog:Close"},
        {"only the canvas's shop counts", "A", (Obj("Shop") + Canvas(Obj("RateDialog"))),
         "Shop DialogCanvas/RateDialog", "DialogCanvas/RateDialog:Close"},
        {"the stand's close button before the info panel", "A",
         (Canvas("") + Obj("InfoPanel", "") +
          Obj("MainStandPanel",
              Obj("Panel", Obj("CloseButton", PressButton("MainStandPanel/Panel/CloseButton"))))),
         "InfoPanel MainStandPanel/Panel/CloseButton", "MainStandPanel/Panel/CloseButton:Pressed"},
        {"the stand without its button still ends the search", "A",
         (Canvas("") + Obj("InfoPanel", "") + Obj("MainStandPanel", "")), "InfoPanel MainStandPanel", ""},
        {"the info panel before the cross promotion", "A",
         (Canvas("") + Obj("InfoPanel", "") + Obj("NewCrossPromoPanel", kRec + closeButton)),
         "InfoPanel NewCrossPromoPanel", "InfoPanel:hidden"},
        {"without a canvas only the cross promotion", "A",
         (Obj("InfoPanel", "") + Obj("NewCrossPromoPanel", kRec + closeButton)),
         "InfoPanel NewCrossPromoPanel", "NewCrossPromoPanel:Close"},
    };
    // One application object serves the whole table, so a row also checks that nothing kept from
    // the rows before disturbs the search.
    Boot();
    for (auto& c : cases) {
        // The scene's content is written before it is entered, because rows reuse the same scene
        // name with other objects.
        Scene(c.scene, c.objects);
        Enter(c.scene);
        Back();
        EXPECT_EQ(Outcome(c.watched), c.expected) << c.what;
    }
}

TEST_F(LifecycleTest, BothBackButtonsInOneFrameCloseOneDialog) {
    Scene("MainMenu", Obj("Shop") + Obj("Dialog"));
    Boot();
    Develop();
    Enter("MainMenu");
    // Back adds Cancel before the step, so both releases fall into the same frame. If each were
    // handled by itself, the shop would have been closed as well and would appear in the outcome.
    InputState::Current().buttonsUp.insert("Gamepad_B");
    Back("Cancel");
    EXPECT_EQ(Outcome("Dialog Shop"), "Dialog:Ok");
    EXPECT_TRUE(Logged("KIVO AppController : CheckBackButtonPressed - \"Back\" button pressed"));
    // A second action on the dialog would make the outcome "Dialog:Ok Ok", so the unchanged text
    // shows that pressing the button down does nothing.
    InputState::Current().buttonsDown.insert("Cancel");
    h.Step();
    EXPECT_EQ(Outcome("Dialog Shop"), "Dialog:Ok") << "the press closes nothing, the release does";
}

TEST_F(LifecycleTest, TwentyPressesOfDeleteEmptyTheStore) {
    auto& app = Boot();
    // Lets the start-up work finish first; SessionsCount and FirstLaunch, checked below, are
    // written by the game and not by this test.
    h.Step(5);
    PlayerPrefs::SetInt("Stars_L2", 3);
    PlayerPrefs::SetString("routeStep", "one");
    const char* keys[] = {"Stars_L2", "routeStep", "SessionsCount", "FirstLaunch"};
    // Counting from 1 to below the limit gives one press fewer than needed: 19 for a limit of 20.
    for (int press = 1; press < app.deleteKeyPressesToReset; ++press)
        PressKey("Delete");
    // Holding the key for three frames must not count as presses. If it did, the first of these
    // frames would bring the count from 19 to 20 and empty the store early.
    InputState::Current().keysHeld.insert("Delete");
    h.Step(3);
    InputState::Current().keysHeld.clear();
    for (auto* key : keys)
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key << " after 19 presses and a held key";
    PressKey("Delete");
    for (auto* key : keys)
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key << " after the 20th press";
    // Had the count stayed at its limit after the reset, one of the next 19 presses would empty
    // the store again and this new key would be lost.
    PlayerPrefs::SetInt("Stars_L2", 1);
    for (int press = 1; press < app.deleteKeyPressesToReset; ++press)
        PressKey("Delete");
    EXPECT_TRUE(PlayerPrefs::HasKey("Stars_L2")) << "the count starts over after a reset";
}

TEST_F(LifecycleTest, FocusChangesAreLogged) {
    Boot();
    Develop();
    engine::Application::SetFocused(false);
    EXPECT_TRUE(Logged("KIVO AppController : OnApplicationFocus False"));
    engine::Application::SetFocused(true);
    EXPECT_TRUE(Logged("KIVO AppController : OnApplicationFocus True"));
    // The line for True is already in the log from the call before, so it is cleared to show that
    // setting the same focus again adds none.
    h.log().Clear();
    engine::Application::SetFocused(true);
    EXPECT_FALSE(Logged("OnApplicationFocus")) << "no change, no line";
}

// --- the studio's other games on the device ---

const std::string lantern = "com.curiogames.lanternkeeper";
const std::string tidemill = "com.curiogames.tidemillmysteries";
const std::string orchard = "com.curiogames.paperorchard";

// A package service under the test's control: it answers from a set of ids and throws for the one
// named in broken, even if that id is in the set as well.
struct Packages : engine::PackageManager {
    std::set<std::string> installed;
    std::string broken;
    bool IsInstalled(const std::string& id) override {
        if (id == broken) throw std::runtime_error("the package service is gone");
        return installed.count(id) != 0;
    }
    bool Launch(const std::string&) override { return false; }
};

// The state before a start, what the device reports, and the state expected after it. The two
// stored lists put a semicolon before each id, so two games read ";first;second", and an empty
// list has no semicolon.
struct InstalledCase {
    const char* what;
    bool firstLaunch; // a start before this one finished the check
    std::string preBefore, newBefore;
    std::set<std::string> installed;
    std::string broken;
    std::string preAfter, newAfter;
    std::vector<std::string> events; // "PreInstalled com..." in order
};

struct InstalledGamesTest : LifecycleTest, ::testing::WithParamInterface<InstalledCase> {
    Packages packages;
    void SetUp() override {
        LifecycleTest::SetUp();
        // Must happen before the test boots the game, because the check of installed games runs at
        // the start.
        engine::PackageManager::SetCurrent(&packages);
    }
    void TearDown() override {
        // The fake is a member of this fixture, so its pointer is withdrawn before the fixture
        // goes away.
        engine::PackageManager::SetCurrent(nullptr);
        LifecycleTest::TearDown();
    }
    static std::vector<std::string> RecordedEvents() {
        std::vector<std::string> out;
        std::ifstream in(game::AnalyticsManager::RecordFile());
        for (std::string line; std::getline(in, line);) {
            auto record = nlohmann::json::parse(line);
            // The start records other events too; the rest are skipped, and the order in the file
            // is kept because the expected list is ordered.
            if (record["event"] == "PreInstalled" || record["event"] == "NewInstalled")
                out.push_back(record["event"].get<std::string>() + " " +
                              record["parameters"]["GameID"].get<std::string>());
        }
        return out;
    }
};

TEST_P(InstalledGamesTest, GamesFoundAtTheFirstStartAndLater) {
    const InstalledCase& c = GetParam();
    // The preferences are seeded before Boot so that the check finds them as an earlier run would
    // have left them. Empty values are not written at all, which leaves the key absent as on a new
    // device.
    if (c.firstLaunch) PlayerPrefs::SetString("FirstLaunch", "true");
    if (!c.preBefore.empty()) PlayerPrefs::SetString("PreInstalled", c.preBefore);
    if (!c.newBefore.empty()) PlayerPrefs::SetString("NewInstalled", c.newBefore);
    packages.installed = c.installed;
    packages.broken = c.broken;
    Boot();
    Develop();
    h.Step(5);
    EXPECT_EQ(PlayerPrefs::GetString("PreInstalled"), c.preAfter) << c.what;
    EXPECT_EQ(PlayerPrefs::GetString("NewInstalled"), c.newAfter) << c.what;
    // Holds for a first start and for a later one: the first sets the mark and the later one keeps
    // it, and the mark decides whether a find goes to PreInstalled or to NewInstalled.
    EXPECT_EQ(PlayerPrefs::GetString("FirstLaunch"), "true") << c.what;
    EXPECT_EQ(RecordedEvents(), c.events) << c.what;
    // The exception's text must be in the log when a query fails and must be absent otherwise, so
    // both sides are compared as booleans.
    EXPECT_EQ(Logged("exceptionthe package service is gone"), !c.broken.empty()) << c.what;
}

// Two rows are easy to break. In the longer-id row the stored list holds orchard's id with an "s"
// added, so a plain substring search would find orchard there and miss the new game; ids must be
// compared whole. In the failed-query row the second game throws, yet the other two are still
// stored and reported, so one failure must not end the check.
INSTANTIATE_TEST_SUITE_P(
    Starts, InstalledGamesTest,
    ::testing::Values(InstalledCase{"the first start finds two",
                                    false,
                                    "",
                                    "",
                                    {lantern, orchard},
                                    "",
                                    ";" + lantern + ";" + orchard,
                                    "",
                                    {"PreInstalled " + lantern, "PreInstalled " + orchard}},
                      InstalledCase{"a later start finds one more",
                                    true,
                                    ";" + lantern,
                                    "",
                                    {lantern, tidemill},
                                    "",
                                    ";" + lantern,
                                    ";" + tidemill,
                                    {"NewInstalled " + tidemill}},
                      InstalledCase{"a game already counted as new is not counted again",
                                    true,
                                    ";" + lantern,
                                    ";" + tidemill,
                                    {lantern, tidemill},
                                    "",
                                    ";" + lantern,
                                    ";" + tidemill,
                                    {}},
                      InstalledCase{"a longer id is another game",
                                    true,
                                    ";" + orchard + "s",
                                    "",
                                    {orchard},
                                    "",
                                    ";" + orchard + "s",
                                    ";" + orchard,
                                    {"NewInstalled " + orchard}},
                      InstalledCase{"a failed query counts as not installed",
                                    false,
                                    "",
                                    "",
                                    {lantern, tidemill, orchard},
                                    tidemill,
                                    ";" + lantern + ";" + orchard,
                                    "",
                                    {"PreInstalled " + lantern, "PreInstalled " + orchard}}));

} // namespace
