#pragma once
// The component types of the audio (engine/audio/), registered in one place; see engine_types.h
// for the order the folders are registered in.
namespace engine {

class ComponentRegistry;

// Registers every component type of this folder; a second call changes nothing.
void RegisterAudioTypes(ComponentRegistry& registry);

} // namespace engine
