/*
 * Matches a menu switch's look to a volume read from AppController, picked by the name of the
 * switch's object. Awake applies the look once and nothing here watches the volume afterwards, so
 * code that changes it has to call SetOffGO again, for instance on the result of Named, after a
 * null check.
 */
#include "scripts/volume_setter.h"

#include "app/app_controller.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"

#include <optional>
#include <string>

namespace game {

namespace {
// The volume the switch on this object follows; none on an object of another name.
std::optional<float> VolumeFor(const std::string& name) {
    auto* app = AppController::Instance.Get();
    if (!app) return std::nullopt;
    if (name == VolumeSetter::soundButtonName) return app->SoundVolume();
    if (name == VolumeSetter::musicButtonName) return app->MusicVolume();
    return std::nullopt;
}
} // namespace

void VolumeSetter::Describe(engine::Fields<VolumeSetter>& f) {
    f.field("OffGO", &VolumeSetter::OffGO).method("SetOffGO", &VolumeSetter::SetOffGO);
}

void VolumeSetter::Awake() {
    SetOffGO();
}

void VolumeSetter::SetOffGO() {
    const std::optional<float> volume = VolumeFor(gameObject()->name());
    if (!volume) return;
    // A volume of 1 counts as on and 0.005 as off; at 0.5 the return below leaves picture and mark
    // untouched.
    const bool on = *volume >= 0.99f;
    if (!on && *volume > 0.01f) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->color = on ? engine::Color::White() : engine::Color{1, 1, 1, 0};
    if (OffGO) OffGO->SetActive(!on);
}

VolumeSetter* VolumeSetter::Named(const char* name) {
    auto* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<VolumeSetter>() : nullptr;
}

} // namespace game
