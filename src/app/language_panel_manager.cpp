/*
 * Steps through a fixed list of language names and makes the current one the player's language.
 * Awake fills the list and finds the starting position; the two buttons move it by one. All three
 * end in Choose, which wraps the position, stores it and passes the name to LanguageController.
 * Since Awake goes through Choose as well, creating the panel already stores a position and a
 * language choice.
 */
#include "app/language_panel_manager.h"

#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/language_controller.h"
#include "engine/core/fields.h"
#include "engine/io/player_prefs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

// What the chooser offers, in its order.
constexpr std::array<const char*, 18> kOffered{
    "russian", "english",  "ukrainian",  "german", "spanish", "italian", "french",    "tchinese", "schinese",
    "korean",  "japanese", "portuguese", "czech",  "dutch",   "polish",  "hungarian", "romanian", "danish",
};

// The chooser's names of the codes it knows.
constexpr std::array<std::pair<const char*, const char*>, 24> kNames{{
    {"ru", "russian"},      {"en", "english"},    {"uk", "ukrainian"},  {"de", "german"},
    {"es", "spanish"},      {"it", "italian"},    {"fr", "french"},     {"zh-CHT", "tchinese"},
    {"zh-CHS", "schinese"}, {"ko", "korean"},     {"ja", "japanese"},   {"pt", "portuguese"},
    {"cs", "czech"},        {"nl", "dutch"},      {"ar", "arabic"},     {"pl", "polish"},
    {"tr", "turkish"},      {"vi", "vietnamese"}, {"id", "indonesian"}, {"hu", "hungarian"},
    {"ro", "romanian"},     {"th", "thai"},       {"ms", "malay"},      {"da", "danish"},
}};

} // namespace

void LanguagePanelManager::Describe(engine::Fields<LanguagePanelManager>& f) {
    f.method("NextLanguageButton", &LanguagePanelManager::NextLanguageButton)
        .method("PreviousLanguageButton", &LanguagePanelManager::PreviousLanguageButton);
}

// Codes are compared exactly, case included. Some names here, such as "arabic" and "turkish", are
// not among the offered ones, so a caller must still look the result up in LanguageList.
std::string LanguagePanelManager::NameOfCode(const std::string& code) {
    for (const auto& [known, name] : kNames)
        if (code == known) return name;
    return "english";
}

void LanguagePanelManager::Awake() {
    LanguageList.assign(kOffered.begin(), kOffered.end());
    int index = 0;
    // With "FirstTutorial" stored, the remembered position counts, or 1 ("english") when there is
    // none. Before that the position follows the language in use: "de" gives "german", position 3.
    // A name that is not offered gives position 0.
    if (engine::PlayerPrefs::HasKey("FirstTutorial")) {
        index = engine::PlayerPrefs::GetInt(kIndexKey, 1);
    } else {
        auto* controller = LanguageController::Instance();
        const std::string name = NameOfCode(controller ? controller->GetLanguage() : "en");
        auto at = std::find(LanguageList.begin(), LanguageList.end(), name);
        index = at == LanguageList.end() ? 0 : static_cast<int>(at - LanguageList.begin());
    }
    Choose(index);
}

// Adding count before the second remainder keeps the result in range for negative positions, as
// C++ gives -1 % 18 = -1. Stepping back from 0 gives (-1 + 18) % 18 = 17, "danish"; stepping on
// from 17 gives 18 % 18 = 0. A stored position outside the list is wrapped the same way. The list
// must be filled first, because an empty one would mean a division by zero.
void LanguagePanelManager::Choose(int index) {
    const int count = static_cast<int>(LanguageList.size());
    currentLanguageIndex = ((index % count) + count) % count;
    currentLanguage = LanguageList[static_cast<size_t>(currentLanguageIndex)];
    engine::PlayerPrefs::SetInt(kIndexKey, currentLanguageIndex);
    // The offered names must also be known to LanguageController::CodeOf, which maps a name it
    // lacks to "en".
    if (auto* controller = LanguageController::Instance()) controller->CheckLanguage(currentLanguage);
}

void LanguagePanelManager::NextLanguageButton() {
    // The click sound is optional: without a controller or audio manager the language still
    // changes.
    if (auto* app = AppController::Instance.Get(); app && app->GetAudioManager())
        app->GetAudioManager()->PlayMenuButton();
    Choose(currentLanguageIndex + 1);
}

void LanguagePanelManager::PreviousLanguageButton() {
    if (auto* app = AppController::Instance.Get(); app && app->GetAudioManager())
        app->GetAudioManager()->PlayMenuButton();
    Choose(currentLanguageIndex - 1);
}

} // namespace game
