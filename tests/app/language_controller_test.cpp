// The language: chosen from the player's stored choice or the device's language, switched by
// a button, and texts as each language shows them.
#include "app_fixture.h"

#include "app/language_controller.h"
#include "app/language_panel_manager.h"
#include "app/localize_images_script.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"
#include "engine/text/localization.h"

#include <cctype>

using app_test::AppFixture;
using game::LanguageController;

namespace {

// Loads a small scene from files written into the harness and checks which language comes out of
// it, in the controller, in Localization, on a label and in PlayerPrefs. SetUp writes the text
// files and the scene, then Start sets the device language and the stored choice and loads the
// scene; both have to be in place before that load, because the controller chooses while the scene
// starts. The tests then switch the language by the button or the chooser and compare the results.
// PlayerPrefs outlive a scene load, so the loops empty them before each case.
struct LanguageControllerTest : AppFixture {
    void SetUp() override {
        // Switched on before any scene loads, since the first test looks for the line in which the
        // controller names the device's language and the chosen code.
        game::Debuger::EnableLog() = true;
        // English alone has the "tap" key, with two platform variants beside it, so one lookup has
        // three texts to choose from.
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en" name="English">
  <text key="play">Play</text>
  <text key="hello">Hello, Mira.</text>
  <text key="tap">Click to continue</text>
  <text key="tap_android">Tap to continue</text>
  <text key="tap_android_sensor">Touch to continue</text>
</language>)");
        h.WriteContent("Resources/Localization/ru.xml", R"(<language code="ru" name="Русский">
  <text key="play">Играть</text>
  <text key="hello">Здравствуй, Мира.</text>
</language>)");
        // The greeting has full-width marks with no space after them, which the text test needs to
        // see spaces added.
        h.WriteContent("Resources/Localization/zh-CHS.xml", R"(<language code="zh-CHS" name="简体中文">
  <text key="play">开始</text>
  <text key="hello">你好，米拉。钟、表</text>
</language>)");
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="Lang"><LanguageController/></object>
  <object name="Canvas"><Canvas/>
    <object name="Label"><RectTransform/><Text/><LocalizedText key="play"/></object>
    <object name="RussianButton"><ChangeLanguageScript language="Russian"/></object>
  </object>
</scene>)");
    }
    // The device language set by Start is a global override; left in place it would reach the next
    // test.
    void TearDown() override { engine::PlatformSettings::ClearOverrides(); }
    // An empty stored choice writes nothing but does not delete an older one either, so a caller
    // that loops has to empty PlayerPrefs first. A missing controller throws, because a reference
    // cannot stand for "none" and the tests use it at once.
    LanguageController& Start(const std::string& device, const std::string& stored) {
        engine::PlatformSettings::Set("LANGUAGE", device);
        if (!stored.empty()) engine::PlayerPrefs::SetString(LanguageController::kChosenKey, stored);
        EXPECT_TRUE(h.LoadScene("Main")) << h.Problems();
        auto* controller = LanguageController::Instance();
        if (!controller) throw std::runtime_error("no LanguageController: " + h.Problems());
        return *controller;
    }
    // Looks the label up anew on each call, so it stays right after a scene reload. It checks for
    // no null: the Main scene must be loaded.
    std::string Label() { return engine::GameObject::Find("Label")->GetComponent<engine::Text>()->text; }
};

// An unknown stored name does not fall back to the device: with a Russian device, "Klingon" gives
// "en", not "ru".
TEST_F(LanguageControllerTest, TheStoredChoiceWinsOverTheDeviceAndUnknownNamesReadEnglish) {
    struct {
        const char* device;
        const char* stored;
        const char* code;
        const char* label;
    } cases[] = {
        {"Russian", "", "ru", "Играть"},
        {"English", "Russian", "ru", "Играть"},
        {"Russian", "Dutch", "nl", "Play"}, // no Dutch file: the English texts stand in
        {"ChineseSimplified", "", "zh-CHS", "开始"},
        {"English", "schinese", "zh-CHS", "开始"},
        {"Swedish", "", "en", "Play"},
        {"Russian", "Klingon", "en", "Play"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.stored);
        // Without this the row for ChineseSimplified, which stores nothing, would still find
        // "Dutch" from the row before it and start in "nl".
        engine::PlayerPrefs::DeleteAll();
        h.log().Clear();
        auto& controller = Start(c.device, c.stored);
        EXPECT_EQ(controller.GetLanguage(), c.code);
        EXPECT_EQ(engine::Localization::language(), c.code);
        EXPECT_EQ(Label(), c.label);
        // The log line carries the device's language in lower case, for example
        // "chinesesimplified", so the expected text is lowered in the same way.
        std::string device = c.device;
        // tolower is defined only for unsigned char values and EOF, hence the cast before the
        // call.
        for (auto& ch : device)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(Logged("VORTANE LanguageController : systemLanguage - " + device + " | lang - " + c.code))
            << h.Problems();
    }
}

TEST_F(LanguageControllerTest, TheButtonSwitchesTheLanguageStoresTheChoiceAndTextsFollow) {
    auto& controller = Start("English", "");
    EXPECT_EQ(Label(), "Play");
    EXPECT_FALSE(
        engine::PlayerPrefs::HasKey(LanguageController::kChosenKey)); // the device's language is not stored
    // The handler is called directly, and the label is compared without a step or a reload in
    // between, so the text has to follow within this call.
    engine::GameObject::Find("RussianButton")->GetComponent<game::ChangeLanguageScript>()->ChangeLanguage();
    EXPECT_EQ(controller.GetLanguage(), "ru");
    EXPECT_EQ(Label(), "Играть");
    // What is stored is the button's language name, not the code "ru" that the controller answers.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageController::kChosenKey), "Russian");
    // The next run starts in the stored choice although the device says English.
    EXPECT_TRUE(h.LoadScene("Main")) << h.Problems();
    // The instance is asked for again, since the scene has been loaded a second time.
    EXPECT_EQ(LanguageController::Instance()->GetLanguage(), "ru");
}

TEST_F(LanguageControllerTest, ASecondControllerRemovesItself) {
    auto& first = Start("English", "");
    engine::GameObject::Find("Canvas")->AddComponent<LanguageController>();
    // One frame runs before the checks, so the second controller has until the end of that step to
    // go.
    h.Step();
    EXPECT_EQ(LanguageController::Instance(), &first);
    // Just the component goes; the Canvas object that carried it must still be found.
    EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponent<LanguageController>(), nullptr);
}

// The device is English in each row, so the stored name alone picks the language. In the Chinese
// row the full-width comma turns into ", " while the other marks stay and gain a space. A key
// without a text answers the key itself.
TEST_F(LanguageControllerTest, TextsAsEachLanguageShowsThem) {
    struct {
        const char* stored;
        const char* key;
        const char* text;
    } cases[] = {
        {"English", "hello", "Hello, Mira."},
        {"English", "tap", "Touch to continue"}, // the key's platform variants win
        {"Russian", "hello", "Здравствуй, Мира."},
        {"Chinese", "hello", "你好, 米拉。 钟、 表"}, // lines may break after the full-width marks
        {"Russian", "nothing", "nothing"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.key);
        engine::PlayerPrefs::DeleteAll();
        auto& controller = Start("English", c.stored);
        EXPECT_EQ(controller.GetString(c.key), c.text);
    }
}

// The stored position 5 is no row's expected start, so a chooser that read it before the first
// tutorial would be caught.
TEST_F(LanguageControllerTest, TheChooserStartsAtTheCurrentLanguageOrTheStoredPosition) {
    struct {
        const char* device;
        bool firstTutorial;
        int storedIndex;
        int start;
        const char* startCode;
    } cases[] = {
        {"English", false, 5, 1, "en"},
        {"ChineseSimplified", false, 5, 8, "zh-CHS"},
        {"Swedish", false, 5, 1, "en"},
        {"Turkish", false, 5, 0, "ru"},  // offered nowhere: the first position
        {"English", true, 13, 13, "nl"}, // after the first tutorial the stored position wins
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.device);
        engine::PlayerPrefs::DeleteAll();
        if (c.firstTutorial) engine::PlayerPrefs::SetInt("FirstTutorial", 1);
        engine::PlayerPrefs::SetInt(game::LanguagePanelManager::kIndexKey, c.storedIndex);
        auto& controller = Start(c.device, "");
        // The chooser picks its start as it is added, with no step before the checks, so the
        // tutorial flag and the position must be stored earlier. It also switches the controller:
        // the Turkish row ends in "ru", the last row in "nl".
        auto* chooser = engine::GameObject::Find("Canvas")->AddComponent<game::LanguagePanelManager>();
        EXPECT_EQ(chooser->currentLanguageIndex, c.start);
        EXPECT_EQ(controller.GetLanguage(), c.startCode);
        // The start is written back, so in the first row the stored 5 becomes 1.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::LanguagePanelManager::kIndexKey), c.start);
    }
}

TEST_F(LanguageControllerTest, TheChooserButtonsStepThroughTheOfferedLanguages) {
    auto& controller = Start("Russian", "");
    auto* chooser = engine::GameObject::Find("Canvas")->AddComponent<game::LanguagePanelManager>();
    ASSERT_EQ(chooser->currentLanguageIndex, 0);
    chooser->PreviousLanguageButton(); // from the first to the last
    EXPECT_EQ(chooser->currentLanguage, "danish");
    EXPECT_EQ(controller.GetLanguage(), "da");
    chooser->NextLanguageButton(); // and back round
    EXPECT_EQ(chooser->currentLanguageIndex, 0);
    EXPECT_EQ(Label(), "Играть");
    // Eight steps from position 0 reach position 8, the place of Simplified Chinese.
    for (int i = 0; i < 8; ++i)
        chooser->NextLanguageButton();
    EXPECT_EQ(controller.GetLanguage(), "zh-CHS");
    EXPECT_EQ(Label(), "开始");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::LanguagePanelManager::kIndexKey), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageController::kChosenKey), "schinese");
}

// Sprites are compared by identity, so three empty ones are enough to tell the pictures apart.
TEST_F(LanguageControllerTest, APictureShowsItsLanguagesSpriteOrKeepsItsOwn) {
    auto own = std::make_shared<engine::Sprite>();
    auto russian = std::make_shared<engine::Sprite>();
    auto traditional = std::make_shared<engine::Sprite>();
    const auto none = engine::SpriteRef();
    struct {
        const char* stored;
        engine::SpriteRef zhSimplified;
        engine::SpriteRef shown;
    } cases[] = {
        {"Russian", none, russian},
        {"tchinese", none, traditional}, // the traditional picture needs no simplified one
        {"schinese", none, own},         // a field without a sprite leaves the image as it is
        {"schinese", russian, russian},
        {"Turkish", none, own}, // no field for the language: the image's own sprite
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::DeleteAll();
        Start("English", c.stored);
        auto* sign = engine::GameObject::Create("Sign", engine::GameObject::Find("Canvas"));
        // The object stays inactive until the script's fields are filled; on an active one the
        // script could start before it had any sprite to show.
        sign->SetActive(false);
        sign->AddComponent<engine::Image>()->sprite = own;
        auto* script = sign->AddComponent<game::LocalizeImagesScript>();
        script->translatedSprite_ru = russian;
        script->translatedSprite_zh_t = traditional;
        script->translatedSprite_zh_s = c.zhSimplified;
        sign->SetActive(true);
        EXPECT_EQ(sign->GetComponent<engine::Image>()->sprite, c.shown);
        // The image's first sprite is kept as the default even when a translated one has replaced
        // it.
        EXPECT_EQ(script->defaultSprite, own);
    }
}

} // namespace
