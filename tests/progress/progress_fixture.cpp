#include "progress/progress_fixture.h"

#include "engine/core/fields.h"

namespace progress_test {

// The list is built on first use and outlives any single game, so entries from one test would
// reach the next without the clear in the constructor.
std::vector<BubbleCall>& BubbleCalls() {
    static std::vector<BubbleCall> calls;
    return calls;
}

// The bubble template's component: records what it is asked to lay out.
class RecordingBubble : public engine::Behaviour, public game::PopupBubble {
public:
    // Empty because the template's element carries no attributes to bind.
    static void Describe(engine::Fields<RecordingBubble>&) {}
    void CreatePopupBubble(engine::GameObject* target, const std::string& popupText, float hideTimeInSecond,
                           game::BubbleArrowPosition position, float scale, bool setParentToCanvas) override {
        // The values follow BubbleCall's member order. Names are stored as strings, so an entry
        // stays readable after its objects are gone; a null target is recorded as an empty name.
        BubbleCalls().push_back({gameObject()->name(), target ? target->name() : "", popupText,
                                 hideTimeInSecond, position, scale, setParentToCanvas});
    }
};

// Has to run before the bubble template is instantiated, and the registered name must equal the
// element name in Templates/Bubble.xml.
void RegisterFixtureTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<RecordingBubble>(registry, "RecordingBubble");
}

namespace {
// References starting with "@" spell out the path from the canvas, so renaming or moving an object
// means changing them too. EndScreen starts inactive, and Write swaps %COUNTER% for the counter or
// for nothing.
const char* kEndScreen = R"(
  <object name="EndScreenCanvas"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Canvas/>
    <object name="EndScreen" active="false"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <EndScreenController placeStar="@EndScreenCanvas/EndScreen/Stars:Image"
        scores="@EndScreenCanvas/EndScreen/ScoreText:Text" infoPanel="@EndScreenCanvas/EndScreen/InfoPanel"/>
      <object name="Stars"><Image/></object>
      <object name="ScoreText"><Text/></object>
      %COUNTER%
      <object name="Replay"/><object name="Next"/><object name="HelpButton"/>
      <object name="StandInLinePanel"><object name="ViewportPanel"><object name="ContentPanel">
        <object name="Row"><object name="FirstReward"/><object name="SecondReward"/><object name="ThirdReward"/></object>
      </object></object></object>
      <object name="InfoPanel" active="false"><InfoPanelManager/></object>
    </object>
  </object>)";

// The digit paths assume this piece lands directly under EndScreen, where the placeholder stands.
const char* kCounter = R"(<object name="Counter">
        <StarsCounterManager firstDigit="@EndScreenCanvas/EndScreen/Counter/H" secondDigit="@EndScreenCanvas/EndScreen/Counter/T"
          thirdDigit="@EndScreenCanvas/EndScreen/Counter/U"/>
        <object name="H"><RectTransform sizeDelta="20 130"/></object>
        <object name="T"><RectTransform sizeDelta="20 130"/></object>
        <object name="U"><RectTransform sizeDelta="20 130"/></object>
      </object>)";

// Changes the first occurrence only. The searched text must be present: otherwise find gives npos
// and std::string::replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
}
} // namespace

ProgressGame::ProgressGame() {
    BubbleCalls().clear();
    game::PrefsTools::IsTryPlayGame() = false;
    // The index is the number of stars, so starSprites[2] is the two-star picture. Start hands out
    // 1 to 3.
    for (int i = 0; i < 4; ++i)
        starSprites[i] = engine::Sprite::Create("Images/stars_" + std::to_string(i), {0, 0, 30, 10});
}

// Both switches are global, so they are put back for whichever test runs next in the process.
ProgressGame::~ProgressGame() {
    game::PrefsTools::IsTryPlayGame() = false;
    game::Debuger::EnableLog() = true;
}

void ProgressGame::Write(const Location& location) {
    h.WriteBuildList({"PreMenu", "MainMenu", "Kitchen", "LoadScreen"});
    h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController popupBubbleTemplate="Templates/Bubble"/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/>
  <AudioManager/><ADsManager/>
</object></scene>)");
    h.WriteContent("Scenes/MainMenu.xml", R"(<scene name="MainMenu"><object name="Root"/></scene>)");
    h.WriteContent("Scenes/LoadScreen.xml", R"(<scene name="LoadScreen"><object name="Root"/></scene>)");
    h.WriteContent("Templates/Bubble.xml", R"(<object name="Bubble"><RecordingBubble/></object>)");
    // The map attributes are pasted in as they are: bridge="yes" gives a location entry ending in
    // file="Kitchen.xml" bridge="yes"/>.
    h.WriteContent("Resources/Images/Map/gamemap.xml",
                   "<gamemap><location name=\"Kitchen\" file=\"Kitchen.xml\" " + location.map +
                       "/></gamemap>");
    // An unset level leaves the file out altogether, while an empty string would still write a
    // scene element, just without scores.
    if (location.level)
        h.WriteContent("Resources/Levels/Kitchen.xml", "<scene name=\"Kitchen\" " + *location.level + "/>");
    if (!location.route.empty())
        h.WriteContent("Resources/Images/Map/route.xml", "<route>" + location.route + "</route>");
    std::string screen = Replace(kEndScreen, "%COUNTER%", location.starCounter ? kCounter : "");
    h.WriteContent(
        "Scenes/Kitchen.xml",
        "<scene name=\"Kitchen\">" + screen +
            R"(<object name="GameController"><EndGame dialog="@EndScreenCanvas/EndScreen"/></object>
</scene>)");
}

// A failing ASSERT leaves Start only; the calling test carries on unless it checks for a fatal
// failure.
void ProgressGame::Start(const Location& location) {
    Write(location);
    ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
    h.Step();
    ASSERT_NE(game::AppController::Instance.Get(), nullptr);
    // Set after the pre-menu's frame, so nothing that scene does to the switch affects what
    // Kitchen logs.
    game::Debuger::EnableLog() = true;
    ASSERT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
    // The services point at members of this object. The hints member is not provided here, so a
    // test that needs a hint count has to provide it itself.
    engine::ProvideService<game::LevelGameService>(&game);
    engine::ProvideService<game::SceneCompletedService>(&rules);
    auto& screen = Screen();
    screen.oneStar = starSprites[1];
    screen.twoStar = starSprites[2];
    screen.theerStar = starSprites[3];
    h.Step();
}

// Paths start below the canvas, as in "EndScreen/Stars". Gives null once a scene without that
// canvas is active.
engine::GameObject* ProgressGame::Child(const std::string& path) const {
    auto* canvas = engine::GameObject::Find("EndScreenCanvas");
    return canvas ? canvas->FindChild(path) : nullptr;
}

engine::GameObject* ProgressGame::EndScreen() const {
    return Child("EndScreen");
}

// Valid only while Kitchen is the loaded scene, since GameController exists nowhere else in this
// game.
game::EndGame& ProgressGame::End() const {
    return *engine::GameObject::Find("GameController")->GetComponent<game::EndGame>();
}

game::EndScreenController& ProgressGame::Screen() const {
    return *EndScreen()->GetComponent<game::EndScreenController>();
}

} // namespace progress_test
