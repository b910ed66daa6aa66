/*
 * Fills one registry with the component types of eight engine folders, through one call for each.
 */
#include "engine/host/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/core/core_types.h"
#include "engine/events/events_types.h"
#include "engine/graphics/graphics_types.h"
#include "engine/layout/layout_types.h"
#include "engine/platform/platform_types.h"
#include "engine/text/text_types.h"
#include "engine/widgets/widgets_types.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry) {
    // The order is the one the header promises, lowest folder first; a new folder's call belongs
    // at its level.
    RegisterCoreTypes(registry);
    RegisterLayoutTypes(registry);
    RegisterGraphicsTypes(registry);
    RegisterEventsTypes(registry);
    RegisterWidgetsTypes(registry);
    RegisterTextTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPlatformTypes(registry);
}

} // namespace engine
