#pragma once
// The localisation facility: one file of key/text pairs per language code under
// content/Resources/Localization ("en.xml", "ru.xml", "zh-CHS.xml"):
//
//   <language code="en" name="English">
//     <text key="Play">Play</text>
//   </language>
//
// Each run starts in "en". A language without a file keeps its code but reads the
// English texts (and says so once).
#include "engine/core/event.h"

#include <string>
#include <vector>

namespace engine {

class Localization {
public:
    // Switches to `code` and raises languageChanged when it differs from the current one.
    static void SetLanguage(const std::string& code);
    static const std::string& language();
    // Whether the current language's file has the key.
    static bool HasKey(const std::string& key);
    // The current language file's keys, sorted.
    static std::vector<std::string> Keys();
    // The text of the key in the current language; empty when it has none.
    static std::string GetText(const std::string& key);
    // What a text on screen shows for the key: its text, or the key itself when the current
    // language has no such key, warned once a run for each key and language file.
    static std::string TextOrKey(const std::string& key);
    // The codes that have a file, sorted.
    static std::vector<std::string> AvailableLanguages();
    // Forgets what was read, so that the next lookup reads the files again (content changed).
    static void Reload();

    // Raised with the new code after the language changed.
    static Signal<const std::string&>& languageChanged();
};

} // namespace engine
