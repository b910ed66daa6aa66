/*
 * Registers AudioSource with the given registry under the name "AudioSource".
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"

namespace engine {

void RegisterAudioTypes(ComponentRegistry& registry) {
    RegisterComponent<AudioSource>(registry, "AudioSource");
}

} // namespace engine
