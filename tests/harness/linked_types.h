#pragma once
// What a test program registers before its tests run (see test_main.cpp): the component types
// of exactly the modules it links, folder by folder from the lowest up, as the game's main does
// with engine::RegisterEngineTypes and game::RegisterGameTypes. A program that links only the
// core cannot name a widget. Each test folder defines RegisterLinkedTypes in linked_types.cpp,
// with the helpers below where it links the engine's upper folders.
#include "engine/audio/audio_types.h"
#include "engine/core/core_types.h"
#include "engine/core/registry.h"
#include "engine/events/events_types.h"
#include "engine/graphics/graphics_types.h"
#include "engine/layout/layout_types.h"
#include "engine/platform/platform_types.h"
#include "engine/text/text_types.h"
#include "engine/widgets/widgets_types.h"

namespace testing_support {

void RegisterLinkedTypes(engine::ComponentRegistry& registry);

// The engine up to its widgets (engine_widgets and below).
inline void RegisterEngineUpToWidgets(engine::ComponentRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    engine::RegisterLayoutTypes(registry);
    engine::RegisterGraphicsTypes(registry);
    engine::RegisterEventsTypes(registry);
    engine::RegisterWidgetsTypes(registry);
}

// The engine folders the game builds on: every one with component types, as
// engine::RegisterEngineTypes lists them (a game test program does not link the host).
inline void RegisterEngineUnderTheGame(engine::ComponentRegistry& registry) {
    RegisterEngineUpToWidgets(registry);
    engine::RegisterTextTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterPlatformTypes(registry);
}

} // namespace testing_support
