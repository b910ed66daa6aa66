#pragma once
// A small puzzle location for the puzzle's tests: "Garden" (build index 2) whose 512 x 256
// picture is cut into 128-pixel pieces (four columns, two rows on a wide screen), a task line
// with its panel, a clock, and a stand-in for the end screen.
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture_info.h"
#include "harness/engine_harness.h"
#include "objects/game_logic_puzzle.h"
#include "objects/puzzle_pick.h"
#include "progress/end_screen_service.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace puzzle_test {

// Counts the calls instead of showing a dialog, so a test can tell one ending from two or none.
// After the first DialogTrue the dialog reports itself open for good, as nothing lowers the count,
// not even another Load.
struct StandInEndScreen : game::EndScreenService {
    int dialogs = 0;
    int cancelled = 0;
    void DialogTrue() override { ++dialogs; }
    bool IsEndDialogOpen() const override { return dialogs > 0; }
    void CancelEndscreen() override { ++cancelled; }
};

class PuzzleFixture : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    engine::FakeTextureInfo textures;
    StandInEndScreen end;
    std::unique_ptr<testing_support::ScopedService<game::EndScreenService>> endService;
    // Components of the puzzle area beside its RectTransform (a PuzzleResiser).
    std::string areaComponents;

    PuzzleFixture() {
        // Both sizes divide evenly by the puzzleSize of 128 that Load writes, so no strip is left
        // round the grid: 1024 / 128 by 256 / 128 makes 16 pieces.
        textures.sizes["Images/Garden/picture"] = {512, 256};
        textures.sizes["Images/Garden/second"] = {1024, 256};
    }
    // The texture source and the screen size are set through static calls and would outlive the
    // fixture. The pointer has to be cleared here because the textures member it refers to is
    // destroyed right after this body.
    ~PuzzleFixture() override {
        engine::TextureInfo::SetCurrent(nullptr);
        engine::ScreenSize::Set(800, 600, 96);
    }

    // Loads the location; `logic` adds attributes to GameLogicPuzzle. With `twoVariants` the
    // puzzle has a second picture, "Images/Garden/second" (1024 x 256: eight columns).
    void Load(const std::string& logic, int standTimeout = 0, bool twoVariants = false) {
        // A test may call Load several times. The old registration goes first, since the
        // assignment further down would otherwise build the new one before destroying the old.
        endService.reset();
        engine::TextureInfo::SetCurrent(&textures);
        engine::ScreenSize::Set(1280, 720, 96); // wide: no column is dropped
        // The order matters: Garden is third and so has index 2, the number that ends the award's
        // key FindInTime2.
        h.WriteBuildList({"PreMenu", "MainMenu", "Garden", "LoadScreen"});
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu"><object name="AppController">
  <AppController/><KivoPlayer/><GUIParameters/><TAGsManager/><KivoPurchasing/><AudioManager/><ADsManager/>
</object></scene>)");
        for (const char* name : {"MainMenu", "LoadScreen"})
            h.WriteContent(std::string("Scenes/") + name + ".xml",
                           std::string("<scene name=\"") + name + "\"><object name=\"Root\"/></scene>");
        h.WriteContent("Resources/Images/Map/gamemap.xml", R"(<gamemap><location name="Garden"/></gamemap>)");
        h.WriteContent("Resources/Levels/Garden.xml",
                       R"(<scene name="Garden" game_type="swapable" itemScore="-1"/>)");
        // With a timeout of 0 no stand file is written, and this Load sets no time limit.
        if (standTimeout > 0)
            h.WriteContent("Resources/Images/Map/stand.xml", "<stand><reward location=\"Garden\" timeout=\"" +
                                                                 std::to_string(standTimeout) +
                                                                 "\"/></stand>");
        // Both anchors at 0 0 tie a piece to the lower-left corner of its parent. The 100 x 100 is
        // only a starting size: the resizer test expects 128 times its factor. A click goes to
        // RotatePuzzle on the piece itself.
        h.WriteContent("Templates/Piece.xml", R"(<object name="Piece">
  <RectTransform anchorMin="0 0" anchorMax="0 0" sizeDelta="100 100"/>
  <Image/>
  <Button transition="None" onClick=".:PuzzlePick.RotatePuzzle"/>
  <PuzzlePick/>
</object>)");
        h.WriteContent("Scenes/Garden.xml", R"(<scene name="Garden">
  <object name="LevelCanvas">
    <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
    <Canvas/>
    <CanvasScaler referenceWidth="1280"/>
    <object name="LevelPanel">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <object name="Items" tag="Items">
        <RectTransform sizeDelta="512 256"/>)" + areaComponents +
                                                R"(
        <object name="Picture"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
        <object name="Second"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
      </object>
    </object>
  </object>
  <object name="Hud">
    <object name="TextPanel"><Text text=""/><TextPanelWorker/></object>
    <object name="Clock" active="false"><object name="Time"><Text text=""/></object></object>
  </object>
  <object name="GameController">
    <GamePlayManager/>
    <GameLogicPuzzle isAutopuzzle="true" )" + Variants(twoVariants) +
                                                R"( pieceTemplate="Templates/Piece" puzzleSize="128"
      findText="@Hud/TextPanel" timer="@Hud/Clock/Time" )" +
                                                logic + R"(/>
  </object>
</scene>)");
        // PreMenu goes first because it holds the AppController object with the managers. ASSERT
        // needs a void function and returns from that function alone, so a failure here ends Load
        // but not the calling test.
        ASSERT_TRUE(h.LoadScene("PreMenu"));
        ASSERT_TRUE(h.LoadScene("Garden"));
        endService = std::make_unique<testing_support::ScopedService<game::EndScreenService>>(&end);
        h.Step(2);
    }

    // The two lists are matched by position: the first texture is cut on Picture, the second on
    // Second.
    static std::string Variants(bool two) {
        if (!two)
            return R"(fonTexturesList="Images/Garden/picture" autoPuzzleList="@LevelCanvas/LevelPanel/Items/Picture")";
        return R"(fonTexturesList="Images/Garden/picture Images/Garden/second" )"
               R"(autoPuzzleList="@LevelCanvas/LevelPanel/Items/Picture @LevelCanvas/LevelPanel/Items/Second")";
    }

    // The location's rules (Images/Garden/gameplay.xml), written before Load.
    void Rules(const std::string& body) {
        h.WriteContent("Resources/Images/Garden/gameplay.xml", "<gameplay>\n" + body + "\n</gameplay>\n");
    }

    // Usable only after a Load, as the instance is dereferenced unchecked.
    game::GameLogicPuzzle& Logic() { return *game::GameLogicPuzzle::Instance.Get(); }
    // Finds a piece by its object's name, which is its number as text. An unknown name fails the
    // test but still returns the first piece, because a reference has to refer to something; the
    // list must therefore not be empty.
    game::PuzzlePick& Piece(const std::string& name) {
        for (const auto& item : Logic().allActiveItems)
            if (item && item->name() == name) return *item->GetComponent<game::PuzzlePick>();
        ADD_FAILURE() << "no piece " << name;
        return *Logic().allActiveItems.front()->GetComponent<game::PuzzlePick>();
    }
    // Gives the piece lying within one unit of the given piece's right place. That is the piece
    // itself once it is home, and nullptr while the place is empty, for instance during a flight.
    game::PuzzlePick* OnPlaceOf(const game::PuzzlePick& piece) {
        for (const auto& item : Logic().allActiveItems) {
            auto* other = item->GetComponent<game::PuzzlePick>();
            if (engine::Vector2::Distance(other->AreaPosition(), piece.startPosition) < 1) return other;
        }
        return nullptr;
    }
    // Each entry is 1 for a piece that lies right and 0 otherwise, so the sum is the number of
    // right pieces.
    int RightCount() {
        int sum = 0;
        for (int r : Logic().puzzlesRot)
            sum += r;
        return sum;
    }
    std::string TaskText() {
        auto* text = engine::GameObject::Find("Hud/TextPanel")->GetComponent<engine::Text>();
        return text ? text->text : "";
    }
    // Swaps each misplaced piece with the one on its place, a flight at a time.
    void SolveBySwaps() {
        // One swap a pass brings at least one piece home, so 8 pieces need at most 7 passes and 16
        // at most 15. The bound of 20 ends the loop for a puzzle that cannot finish.
        for (int guard = 0; guard < 20 && !Logic().endGame; ++guard) {
            for (const auto& item : Logic().allActiveItems) {
                auto* pick = item->GetComponent<game::PuzzlePick>();
                if (engine::Vector2::Distance(pick->AreaPosition(), pick->startPosition) < 1) continue;
                game::PuzzlePick* occupant = OnPlaceOf(*pick);
                ASSERT_NE(occupant, nullptr) << item->name();
                // Read before either piece is sent off, because it is the occupant's target.
                const engine::Vector2 former = pick->AreaPosition();
                pick->MoveToPosition(pick->startPosition);
                occupant->MoveToPosition(former);
                break;
            }
            // Lets both pieces land before the next pass compares positions; the break above keeps
            // it to one pair at a time.
            h.StepSeconds(0.3);
        }
    }
};

} // namespace puzzle_test
