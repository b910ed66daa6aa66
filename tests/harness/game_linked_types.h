#pragma once
// The game's folders for the test programs that link them (see linked_types.h): each step
// registers one folder more, from the application object up, over the engine the game builds
// on. Included only by test folders of the game, whose programs link these folders.
#include "app/app_types.h"
#include "harness/linked_types.h"
#include "hints/hints_types.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"
#include "scripts/scripts_types.h"
#include "services/services_types.h"

namespace testing_support {

// The application object up to the scene objects (game_objects and below).
inline void RegisterGameUpToObjects(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    game::RegisterRulesTypes(registry);
    game::RegisterPlayTypes(registry);
    game::RegisterObjectsTypes(registry);
}

// ... and the script scenes and start menus (game_scripts).
inline void RegisterGameUpToScripts(engine::ComponentRegistry& registry) {
    RegisterGameUpToObjects(registry);
    game::RegisterScriptsTypes(registry);
}

// ... and the in-scene controls (game_hints).
inline void RegisterGameUpToHints(engine::ComponentRegistry& registry) {
    RegisterGameUpToScripts(registry);
    game::RegisterHintsTypes(registry);
}

// ... and the shop, adverts and offer dialogs (game_services).
inline void RegisterGameUpToServices(engine::ComponentRegistry& registry) {
    RegisterGameUpToHints(registry);
    game::RegisterServicesTypes(registry);
}

} // namespace testing_support
