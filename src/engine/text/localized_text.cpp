/*
 * Keeps the Text on the same object showing the text of a key. Enabling, SetKey and language
 * changes all end in Refresh, which does the lookup.
 */
#include "engine/text/localized_text.h"

#include "engine/base/console.h"
#include "engine/core/fields.h"
#include "engine/graphics/text.h"
#include "engine/text/localization.h"

namespace engine {

void LocalizedText::Describe(Fields<LocalizedText>& f) {
    f.field("key", &LocalizedText::key).method("SetKey", &LocalizedText::SetKey);
}

void LocalizedText::OnEnable() {
    // The listener captures `this`, so OnDisable must remove it before the object goes away.
    listener_ = Localization::languageChanged().AddListener([this](const std::string&) { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::languageChanged().RemoveListener(listener_);
    listener_ = 0;
}

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    Refresh();
}

void LocalizedText::Refresh() {
    auto* text = GetComponent<Text>();
    if (!text) {
        Console::Warning("LOCALIZATION: " + gameObject()->Path() + " has a LocalizedText but no Text");
        return;
    }
    std::string value = Localization::TextOrKey(key);
    // TextOrKey returns an empty string for a key whose text is empty; the key is shown then too.
    text->text = value.empty() ? key : value;
}

} // namespace engine
