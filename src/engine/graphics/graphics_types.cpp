/*
 * Makes the graphics components known to a registry under fixed string names.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/core/fields.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/text.h"

namespace engine {

// Each name is a plain string kept apart from the class name, so renaming a class leaves its
// registered name as it was.
void RegisterGraphicsTypes(ComponentRegistry& registry) {
    RegisterComponent<Animator>(registry, "Animator");
    RegisterComponent<Camera>(registry, "Camera");
    RegisterComponent<Canvas>(registry, "Canvas");
    RegisterComponent<CanvasGroup>(registry, "CanvasGroup");
    RegisterComponent<CanvasScaler>(registry, "CanvasScaler");
    RegisterComponent<Graphic>(registry, "Graphic");
    RegisterComponent<Outline>(registry, "Outline");
    // Image, ParticleEmitter and Text also pass the name of Graphic, the type they build on, which
    // is registered above under that same string.
    RegisterComponent<Image>(registry, "Image", "Graphic");
    RegisterComponent<ParticleEmitter>(registry, "ParticleEmitter", "Graphic");
    RegisterComponent<Text>(registry, "Text", "Graphic");
}

} // namespace engine
