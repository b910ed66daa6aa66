// What a task panel element says and does: the count after the word, the pairs wording in
// whichever order a language puts number and word, and a tap on a lit word.
#include "play/text_panel_fixture.h"

#include "app/debuger.h"

#include <string>
#include <vector>

namespace play_test {

using Wording = game::TaskObjectScript::CountWording;

// In the Find wording the number appears only from two objects up, so 0 and 1 both give the bare
// word. In the Pairs wording the count is objects, not pairs: it is halved and rounded down, so 9
// reads as 4. The key is chosen by the object count too, which is why 9 and 10 are both tried.
TEST(TaskObjectScriptText, CountsFollowTheWordInTheFindGameAndPairsInThePairsGame) {
    struct Case {
        int count;
        Wording wording;
        const char* expected;
    };
    const std::vector<Case> cases{
        {0, Wording::Find, "Key"},
        {1, Wording::Find, "Key"},
        {2, Wording::Find, "Key x 2"},
        {3, Wording::Find, "Key x 3"},
        // Up to 9 the key is "{0} pairs of %@" with the pairs written in: "3 pairs of %@".
        {6, Wording::Pairs, "3 pairs of Key"},
        {9, Wording::Pairs, "4 pairs of Key"},
        // From 10 the key is "%d pairs of %@".
        {10, Wording::Pairs, "5 pairs of Key"},
        {12, Wording::Pairs, "6 pairs of Key"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::TaskObjectScript::CountedText("Key", c.count, c.wording), c.expected) << c.count;
}

// The number handed in is already the number of pairs and is not halved again: 6 stays 6. A marker
// that is absent is passed over, so a pattern with its number written in keeps its own 3 and takes
// the word alone.
TEST(TaskObjectScriptText, APairsPatternTakesNumberAndWordInEitherOrder) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"%d pairs of %@", "6 pairs of Gear"}, {"%@: %d pairs", "Gear: 6 pairs"}, {"%@%d", "Gear6"},
        {"3 pairs of %@", "3 pairs of Gear"},  {"no markers", "no markers"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::TaskObjectScript::FillPairsPattern(c.pattern, 6, "Gear"), c.expected) << c.pattern;
}

TEST_F(TextPanelFixture, AFindWordWithCountThreeReadsAsTheWordAloneAfterTwoFinds) {
    Build({.width = 400, .height = 40});
    ASSERT_EQ(panel->TryAddWord("gear", "Gear", 3), game::TextPanelWorker::AddWordResult::WasAdded);
    auto* gear = Element("gear");
    EXPECT_EQ(gear->TextScript->text, "Gear x 3");
    EXPECT_EQ(gear->Count, 3);
    EXPECT_EQ(gear->ItemName, "gear");
    EXPECT_EQ(gear->BaseText, "Gear");
    // Lowering Count does not by itself change what is shown, so each find also calls UpdateText
    // and then ResizeText, in that order because the width has to fit the new text. The count goes
    // 3, 2, 1, and at 1 the number drops off.
    for (int found = 0; found < 2; ++found) {
        gear->Count -= 1;
        gear->UpdateText();
        panel->ResizeText(gear->gameObject(), gear);
    }
    EXPECT_EQ(gear->TextScript->text, "Gear");
    EXPECT_FLOAT_EQ(gear->gameObject()->rectTransform()->sizeDelta.x, 40);
}

TEST_F(TextPanelFixture, APairsWordCountsPairs) {
    // The override is set on the class, not on an element, and before the word is added, so the
    // first text is already in pairs.
    game::TaskObjectScript::SetWordingOverride(Wording::Pairs);
    Build({.width = 400, .height = 40});
    panel->TryAddWord("sock", "Sock", 6);
    EXPECT_EQ(Element("sock")->TextScript->text, "3 pairs of Sock");
}

TEST_F(TextPanelFixture, AStruckWordShowsItsStrikeLine) {
    Build({.width = 400, .height = 40});
    panel->TryAddWord("a", "aaaa", 1);
    auto* strike = Element("a")->StrikeObject.Get();
    ASSERT_NE(strike, nullptr);
    h.Step();
    EXPECT_FALSE(strike->activeSelf());
    Element("a")->IsPicked = true;
    h.Step();
    EXPECT_TRUE(strike->activeSelf());
}

TEST_F(TextPanelFixture, TappingALitWordAsksForAHintAndShowsTheHintTimer) {
    Build({.width = 400, .height = 40});
    auto* scope = engine::GameObject::Create("Scope");
    auto* timer = engine::GameObject::Create("HintTimer", scope);
    timer->SetActive(false);
    StandInControls controls;
    testing_support::ScopedService<game::SceneControlsService> provided(&controls);
    const std::vector<std::string>& asked = controls.hints;
    game::Debuger::EnableLog() = true;
    panel->TryAddWord("lamp", "Lamp", 1);
    // The tap comes after the words are lit, the state this test is about.
    panel->HighlightWords(true);
    Element("lamp")->ButtonScript->onClick.Invoke();
    EXPECT_EQ(asked, (std::vector<std::string>{"lamp"}));
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_TRUE(h.log().Contains("VORTANE TaskObjectScript : 任务文本点击 - lamp")) << h.Problems();
}

} // namespace play_test
