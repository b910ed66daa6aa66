// test_rules links the rules and everything below them.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    game::RegisterRulesTypes(registry);
}
