#pragma once
// The language chooser of the options panel: its previous and next buttons step through the
// languages the game offers (GameSettings::SupportedLanguages, in that order), wrapping round,
// remember the position ("CurrentLanguageIndex") and switch the run to the language.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class Fields;
}

namespace game {

class LanguagePanelManager : public engine::Behaviour {
public:
    static constexpr const char* kIndexKey = "CurrentLanguageIndex";

    // The chooser's language names by position ("russian", "english", ...).
    std::vector<std::string> LanguageList;
    std::string currentLanguage;
    int currentLanguageIndex = 0;

    static void Describe(engine::Fields<LanguagePanelManager>& f);
    void Awake() override;
    void NextLanguageButton();
    void PreviousLanguageButton();

    // The chooser's name of a language code; "english" for a code it has no name for.
    static std::string NameOfCode(const std::string& code);

private:
    void Choose(int index);
};

} // namespace game
