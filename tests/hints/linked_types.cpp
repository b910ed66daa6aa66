// test_hints links the in-scene controls and everything below them (the start menus too).
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "hints/hints_types.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "rules/rules_types.h"
#include "scripts/scripts_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterRulesTypes(registry);
    game::RegisterPlayTypes(registry);
    game::RegisterObjectsTypes(registry);
    game::RegisterScriptsTypes(registry);
    game::RegisterHintsTypes(registry);
}
