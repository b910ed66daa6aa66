/*
 * Turns a language name into a code and hands out texts in that language. CheckLanguage does the
 * choosing: Awake calls it with an empty name, ChangeLanguageScript and the options panel with a
 * given one. It maps the name through CodeOf, keeps the code in lang and passes it to the
 * localisation facility. GetString then reads its texts from that facility and runs them through
 * Spaced. One controller at a time is registered in Current, which is where Instance looks.
 */
#include "app/language_controller.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/base/run_state.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/application.h"
#include "engine/text/localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace game {

namespace {

// The run's slot for the registered controller: Awake fills it and OnDestroy empties it.
struct Current {
    engine::Ref<LanguageController> controller;
};

std::string Lower(std::string s) {
    // Taking each byte as unsigned char matters: std::tolower is undefined for a negative value,
    // which a plain char can hold for a non-ASCII byte.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The language names the game knows and their codes; the rest read English.
constexpr std::array<std::pair<const char*, const char*>, 29> kCodes{{
    {"english", "en"},      {"russian", "ru"},
    {"ukrainian", "uk"},    {"german", "de"},
    {"spanish", "es"},      {"italian", "it"},
    {"french", "fr"},       {"portuguese", "pt"},
    {"brazilian", "pt"},    {"dutch", "nl"},
    {"danish", "da"},       {"czech", "cs"},
    {"polish", "pl"},       {"hungarian", "hu"},
    {"romanian", "ro"},     {"turkish", "tr"},
    {"arabic", "ar"},       {"japanese", "ja"},
    {"korean", "ko"},       {"koreana", "ko"},
    {"chinese", "zh-CHS"},  {"chinesesimplified", "zh-CHS"},
    {"schinese", "zh-CHS"}, {"chinesetraditional", "zh-CHT"},
    {"tchinese", "zh-CHT"}, {"vietnamese", "vi"},
    {"indonesian", "id"},   {"thai", "th"},
    {"malay", "ms"},
}};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text. Spaced replaces "。" with "。 ", which contains
    // the mark itself, so searching from `at` again would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool TestDialogMode() {
    auto* app = AppController::Instance.Get();
    return app && app->isTestDialogMode;
}

} // namespace

LanguageController* LanguageController::Instance() {
    return engine::Run<Current>().controller.Get();
}

void LanguageController::Describe(engine::Fields<LanguageController>& f) {
    f.field("lang", &LanguageController::lang).method("CheckLanguage", &LanguageController::CheckLanguage);
}

void LanguageController::Awake() {
    auto& current = engine::Run<Current>().controller;
    // The first controller wins. A second one destroys itself before CheckLanguage, so it neither
    // takes the slot nor switches the language.
    if (current && current.Get() != this) {
        engine::Destroy(this);
        return;
    }
    current = this;
    CheckLanguage("");
}

void LanguageController::OnDestroy() {
    auto& current = engine::Run<Current>().controller;
    // Only the registered controller empties the slot; a duplicate being destroyed must leave the
    // first one in place.
    if (current.Get() == this) current.Reset();
}

std::string LanguageController::CodeOf(const std::string& name) {
    const std::string lower = Lower(name);
    for (const auto& [known, code] : kCodes)
        if (lower == known) return code;
    return "en";
}

// The name is stored as given, before it is mapped, so a later start maps it again. "Russian" is
// stored as "Russian" and gives lang "ru"; a name not in the table is stored too and reads as
// "en". The device's language is used without being stored, so it is asked for again next time
// until a choice is made.
void LanguageController::CheckLanguage(const std::string& language) {
    std::string name = language;
    if (!name.empty()) {
        engine::PlayerPrefs::SetString(kChosenKey, name);
        engine::PlayerPrefs::Save();
    } else if (engine::PlayerPrefs::HasKey(kChosenKey)) {
        name = engine::PlayerPrefs::GetString(kChosenKey);
    } else {
        name = engine::Application::systemLanguage();
    }
    lang = CodeOf(name);
    Debuger::Log("VORTANE LanguageController : systemLanguage - " +
                 Lower(engine::Application::systemLanguage()) + " | lang - " + lang);
    engine::Localization::SetLanguage(lang);
}

std::string LanguageController::Spaced(const std::string& code, std::string text) {
    if (code != "ja" && code != "zh-CHT" && code != "zh-CHS") return text;
    ReplaceAll(text, "，", ", ");
    ReplaceAll(text, "。", "。 ");
    ReplaceAll(text, "、", "、 ");
    return text;
}

std::string LanguageController::GetString(const std::string& key) {
    // A text may be asked for before Awake has run, so the language is chosen here on first need.
    if (lang.empty()) CheckLanguage("");
    std::string found = key;
    // The suffixes build on each other. For "hint", an existing "hint_android" is taken first and
    // then "hint_android_sensor" is tried; without the former, "hint_sensor" is tried instead.
    if (engine::Localization::HasKey(found + "_android")) found += "_android";
    if (engine::Localization::HasKey(found + "_sensor")) found += "_sensor";
    // In test dialog mode a missing key is logged and shown as "wrong key", without the "@" that
    // marks the other texts. Otherwise it falls through to the empty-text case below.
    if (!engine::Localization::HasKey(found) && TestDialogMode()) {
        Debuger::LogWarning("Exeption: key " + key + " doesn't exists");
        return "wrong key";
    }
    const std::string text = engine::Localization::GetText(found);
    // The fallback is the caller's key, without any suffix added above.
    std::string result = text.empty() ? key : Spaced(lang, text);
    if (TestDialogMode()) result += "@";
    return result;
}

void ChangeLanguageScript::Describe(engine::Fields<ChangeLanguageScript>& f) {
    f.field("language", &ChangeLanguageScript::language)
        .method("ChangeLanguage", &ChangeLanguageScript::ChangeLanguage);
}

void ChangeLanguageScript::ChangeLanguage() {
    if (auto* controller = LanguageController::Instance()) controller->CheckLanguage(language);
}

} // namespace game
