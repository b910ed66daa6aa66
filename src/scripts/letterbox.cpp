/*
 * Shows or hides borders by finding a component through its registered type name and calling one
 * of its bound methods by name. An unregistered type, a null panel and a panel without the
 * component are all treated as having no sizer.
 */
#include "scripts/letterbox.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace game {

namespace {
const engine::TypeInfo* SizerType() {
    return engine::ComponentRegistry::Get().Find(Letterbox::sizerType);
}
engine::Component* Sizer(const engine::GameObject* panel) {
    const engine::TypeInfo* type = SizerType();
    return panel && type ? panel->GetComponent(*type) : nullptr;
}
} // namespace

bool Letterbox::HasSizer(const engine::GameObject* panel) {
    return Sizer(panel) != nullptr;
}

bool Letterbox::Show(engine::GameObject* panel, bool shown) {
    engine::Component* sizer = Sizer(panel);
    if (!sizer) return false;
    const engine::MethodInfo* method =
        SizerType()->FindMethod(shown ? "ActivateBorders" : "DeactivateBorders");
    // The answer is also false when the method is not bound or the call itself reports false.
    return method && method->call(*sizer, "");
}

} // namespace game
