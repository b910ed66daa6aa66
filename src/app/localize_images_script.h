#pragma once
// A picture with words drawn in it (a sign, a title): one sprite per language code, chosen
// once when the object is created. A language with its own field but no sprite keeps the
// image as it is; a language without a field shows the image's own sprite.
#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class LocalizeImagesScript : public engine::Behaviour {
public:
    engine::SpriteRef translatedSprite_cs, translatedSprite_en, translatedSprite_da, translatedSprite_de,
        translatedSprite_es, translatedSprite_fr, translatedSprite_hu, translatedSprite_it,
        translatedSprite_ja, translatedSprite_ko, translatedSprite_nl, translatedSprite_pl,
        translatedSprite_pt, translatedSprite_ro, translatedSprite_ru, translatedSprite_uk,
        translatedSprite_zh_s, translatedSprite_zh_t;
    engine::SpriteRef defaultSprite; // the image's own sprite

    static void Describe(engine::Fields<LocalizeImagesScript>& f);
    void Awake() override;

    // The field of a language code; null for a code without one.
    engine::SpriteRef* FieldOf(const std::string& code);
};

} // namespace game
