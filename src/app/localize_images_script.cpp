/*
 * Swaps an image's sprite for the one drawn in the current language. Describe makes the sprite
 * fields settable by name, FieldOf finds the field for a language code, and Awake ties them
 * together once. A later change of language does not reach a picture that is already awake.
 */
#include "app/localize_images_script.h"

#include "app/language_controller.h"
#include "engine/core/fields.h"
#include "engine/graphics/image.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/text/localization.h"

namespace game {

// A new language needs its field in the class, a line here and an entry in FieldOf's table.
// Without the line here the field cannot be filled by name; without the entry it is never chosen.
void LocalizeImagesScript::Describe(engine::Fields<LocalizeImagesScript>& f) {
    using S = LocalizeImagesScript;
    f.field("translatedSprite_cs", &S::translatedSprite_cs)
        .field("translatedSprite_en", &S::translatedSprite_en)
        .field("translatedSprite_da", &S::translatedSprite_da)
        .field("translatedSprite_de", &S::translatedSprite_de)
        .field("translatedSprite_es", &S::translatedSprite_es)
        .field("translatedSprite_fr", &S::translatedSprite_fr)
        .field("translatedSprite_hu", &S::translatedSprite_hu)
        .field("translatedSprite_it", &S::translatedSprite_it)
        .field("translatedSprite_ja", &S::translatedSprite_ja)
        .field("translatedSprite_ko", &S::translatedSprite_ko)
        .field("translatedSprite_nl", &S::translatedSprite_nl)
        .field("translatedSprite_pl", &S::translatedSprite_pl)
        .field("translatedSprite_pt", &S::translatedSprite_pt)
        .field("translatedSprite_ro", &S::translatedSprite_ro)
        .field("translatedSprite_ru", &S::translatedSprite_ru)
        .field("translatedSprite_uk", &S::translatedSprite_uk)
        .field("translatedSprite_zh_s", &S::translatedSprite_zh_s)
        .field("translatedSprite_zh_t", &S::translatedSprite_zh_t);
}

engine::SpriteRef* LocalizeImagesScript::FieldOf(const std::string& code) {
    struct Entry {
        const char* code;
        engine::SpriteRef LocalizeImagesScript::*field;
    };
    using S = LocalizeImagesScript;
    // One table serves all instances, so it holds pointers to members, which are applied to `this`
    // on a match. The Chinese codes differ from their field names: "zh-CHS" leads to
    // translatedSprite_zh_s and "zh-CHT" to translatedSprite_zh_t.
    static constexpr Entry kFields[] = {
        {"cs", &S::translatedSprite_cs},       {"en", &S::translatedSprite_en},
        {"da", &S::translatedSprite_da},       {"de", &S::translatedSprite_de},
        {"es", &S::translatedSprite_es},       {"fr", &S::translatedSprite_fr},
        {"hu", &S::translatedSprite_hu},       {"it", &S::translatedSprite_it},
        {"ja", &S::translatedSprite_ja},       {"ko", &S::translatedSprite_ko},
        {"nl", &S::translatedSprite_nl},       {"pl", &S::translatedSprite_pl},
        {"pt", &S::translatedSprite_pt},       {"ro", &S::translatedSprite_ro},
        {"ru", &S::translatedSprite_ru},       {"uk", &S::translatedSprite_uk},
        {"zh-CHS", &S::translatedSprite_zh_s}, {"zh-CHT", &S::translatedSprite_zh_t},
    };
    for (const auto& entry : kFields)
        if (code == entry.code) return &(this->*entry.field);
    // Reached for codes the controller can choose but this class has no field for, such as "tr" or
    // "vi".
    return nullptr;
}

void LocalizeImagesScript::Awake() {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    // Remembered before the swap below, which overwrites the image's own sprite.
    defaultSprite = image->sprite;
    auto* controller = LanguageController::Instance();
    // Without a controller the localisation facility is asked directly, so the picture still
    // follows the language set there.
    const std::string code = controller ? controller->GetLanguage() : engine::Localization::language();
    if (engine::SpriteRef* field = FieldOf(code)) {
        // An empty field must not be assigned, or the image would lose the sprite it has.
        if (*field) image->sprite = *field;
        return;
    }
    image->sprite = defaultSprite;
}

} // namespace game
