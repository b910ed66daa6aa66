// test_objects links the scene objects and everything below them.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    game::RegisterRulesTypes(registry);
    game::RegisterPlayTypes(registry);
    game::RegisterObjectsTypes(registry);
}
