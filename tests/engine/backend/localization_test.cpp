// The localisation facility: texts by key in the current language, key presence, a change
// of language with its signal, English standing in for a language without a file, and
// LocalizedText following the language.
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Localization is reached through static calls, so its state outlives a test. SetUp therefore
// writes the files first, then reloads and goes back to English, whatever language the last test
// left.
struct LocalizationTest : ::testing::Test {
    testing_support::EngineHarness h;
    void SetUp() override {
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en">
  <text key="play">Play</text>
  <text key="greeting">Hello, &lt;color=#ffcc00&gt;friend&lt;/color&gt;</text>
  <text key="empty"></text>
</language>)");
        // Russian repeats "play" and lacks "greeting", for the tests of duplicates and of missing
        // keys.
        h.WriteContent("Resources/Localization/ru.xml", R"(<language code="ru">
  <text key="play">Играть</text>
  <text key="play">Второй раз</text>
</language>)");
        Localization::Reload();
        Localization::SetLanguage("en");
    }
};

TEST_F(LocalizationTest, LooksUpTextsAndKeysInTheCurrentLanguage) {
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_TRUE(Localization::HasKey("play"));
    // An empty text is still a key. GetText gives "" both for it and for a missing key, so only
    // HasKey tells them apart.
    EXPECT_TRUE(Localization::HasKey("empty"));
    EXPECT_FALSE(Localization::HasKey("missing"));
    EXPECT_EQ(Localization::GetText("play"), "Play");
    // The file escapes the angle brackets as entities; the reader turns them back into the tags.
    EXPECT_EQ(Localization::GetText("greeting"), "Hello, <color=#ffcc00>friend</color>");
    EXPECT_EQ(Localization::GetText("missing"), "");
    EXPECT_EQ(Localization::AvailableLanguages(), (std::vector<std::string>{"en", "ru"}));
}

TEST_F(LocalizationTest, ChangingLanguageSwitchesTextsAndSignalsOnce) {
    std::vector<std::string> changes;
    int id = Localization::languageChanged().AddListener(
        [&](const std::string& code) { changes.push_back(code); });
    Localization::SetLanguage("ru");
    // Asking for the language already in use is no change, so the listener hears "ru" once.
    Localization::SetLanguage("ru");
    EXPECT_EQ(changes, (std::vector<std::string>{"ru"}));
    // Of the two entries for "play" the first is kept, and the second only causes the warning
    // below.
    EXPECT_EQ(Localization::GetText("play"), "Играть");
    EXPECT_FALSE(Localization::HasKey("greeting")); // only what ru.xml holds
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "ru.xml:3: the key \"play\" is given twice"));
    // The listener captures a local vector, while the signal lives on after the test, so it has to
    // be removed.
    Localization::languageChanged().RemoveListener(id);
}

TEST_F(LocalizationTest, ALanguageWithoutAFileReadsEnglish) {
    Localization::SetLanguage("uk");
    // The code asked for is kept as the current language, though the texts come from en.xml.
    EXPECT_EQ(Localization::language(), "uk");
    EXPECT_EQ(Localization::GetText("play"), "Play");
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "no language file for \"uk\""));
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguageAndShowsUnknownKeysAsThemselves) {
    h.WriteBuildList({"Main"});
    h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Label"><Text/><LocalizedText key="play"/></object>
</scene>)");
    ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    auto* label = GameObject::Find("Label");
    auto* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text, "Play");
    Localization::SetLanguage("ru");
    // The same Text component, found before the change, has been rewritten without reloading the
    // scene.
    EXPECT_EQ(text->text, "Играть");
    // A new key takes effect at once, and with no text for it the key itself is shown.
    label->GetComponent<LocalizedText>()->SetKey("no.such.key");
    EXPECT_EQ(text->text, "no.such.key");
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfWithOneWarningNamingTheLanguageFile) {
    h.WriteBuildList({"Main"});
    h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="A"><Text/><LocalizedText key="gear"/></object>
  <object name="B"><Text/><LocalizedText key="gear"/></object>
</scene>)");
    // Counts the missing-key warnings in the whole log; each matching line adds a bool, that is 1.
    const auto missing = [&] {
        int n = 0;
        for (const auto& line : h.log().Lines())
            n += line.level == LogLevel::Warning &&
                 line.text.find("has no text for the key") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    EXPECT_EQ(GameObject::Find("B")->GetComponent<Text>()->text, "gear");
    // Two labels and these three calls have all asked for "gear", yet only one warning is
    // expected.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Localization::TextOrKey("gear"), "gear");
    EXPECT_EQ(Localization::TextOrKey("play"), "Play");
    EXPECT_EQ(missing(), 1) << h.Problems();
    EXPECT_TRUE(h.log().Contains(
        LogLevel::Warning,
        "LOCALIZATION: Resources/Localization/en.xml has no text for the key \"gear\"; the key is shown"));
    // The labels look their key up again at each change. Russian warns the first time; going back
    // to English and then to Russian adds nothing, since both have already been reported: 1 + 1 =
    // 2.
    Localization::SetLanguage("ru");
    Localization::SetLanguage("en");
    Localization::SetLanguage("ru");
    EXPECT_EQ(missing(), 2) << "once more for the other language's file\n" << h.Problems();
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning,
                                 "Resources/Localization/ru.xml has no text for the key \"gear\""));
}

TEST_F(LocalizationTest, ABrokenLanguageFileIsReportedWithItsLine) {
    // <b> is closed by </text> on the second line, which is the line the error must name. The file
    // is written after SetUp's reload, so it is the change of language that reads it.
    h.WriteContent("Resources/Localization/de.xml",
                   "<language code=\"de\">\n  <text key=\"a\">Tag <b>x</text>\n</language>");
    Localization::SetLanguage("de");
    EXPECT_FALSE(Localization::HasKey("a"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "LOCALIZATION: Resources/Localization/de.xml:2:"))
        << h.Problems();
}

} // namespace
