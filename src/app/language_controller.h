#pragma once
// The game's front to the localisation facility, on the application object for the whole
// run: it chooses the language from the player's stored choice ("choosenLanguage", a
// language name such as "Russian") or else the device's language, maps the name to a
// language code and hands out texts with the rules the Asian languages need (a space after
// their full-width commas and stops, so that lines can break there).
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class LanguageController : public engine::Behaviour {
public:
    static constexpr const char* kChosenKey = "choosenLanguage";

    // The current language code; empty until one is chosen.
    std::string lang;

    // The run's controller; null while none lives.
    static LanguageController* Instance();

    static void Describe(engine::Fields<LanguageController>& f);
    void Awake() override;
    void OnDestroy() override;

    // Chooses the language: a non-empty name is stored as the player's choice; an empty one
    // takes the stored choice, else the device's language. Switches the facility to its code.
    void CheckLanguage(const std::string& language);
    std::string GetLanguage() const { return lang; }
    // The key's text in the current language (see the file's head); the key when it has none.
    std::string GetString(const std::string& key);

    // The code of a language name, compared in lower case; "en" for a name not listed.
    static std::string CodeOf(const std::string& name);
    // The text as shown in the language `code`: a space after "，", "。" and "、" for
    // Chinese and Japanese, unchanged for the rest.
    static std::string Spaced(const std::string& code, std::string text);
};

// Switches to a fixed language (a button's "ChangeLanguage").
class ChangeLanguageScript : public engine::Behaviour {
public:
    std::string language;
    static void Describe(engine::Fields<ChangeLanguageScript>& f);
    void ChangeLanguage();
};

} // namespace game
