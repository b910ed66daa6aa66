// test_services links the shop and the application's dialogs and everything below them.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "hints/hints_types.h"
#include "objects/objects_types.h"
#include "play/play_types.h"
#include "progress/progress_types.h"
#include "rules/rules_types.h"
#include "services/services_types.h"

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    game::RegisterRulesTypes(registry);
    game::RegisterPlayTypes(registry);
    game::RegisterObjectsTypes(registry);
    game::RegisterHintsTypes(registry);
    game::RegisterServicesTypes(registry);
}
