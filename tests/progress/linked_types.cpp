// test_progress links the progress screens and the application folder below them.
#include "harness/linked_types.h"
#include "app/app_types.h"
#include "progress/map_fixture.h"
#include "progress/progress_fixture.h"
#include "progress/progress_types.h"

namespace progress_test {
// Defined in notice_panels_test.cpp, which has no header, so namespace and signature must match
// the definition there or the link fails.
void RegisterNoticeTypes(engine::ComponentRegistry& registry);
}

void testing_support::RegisterLinkedTypes(engine::ComponentRegistry& registry) {
    RegisterEngineUnderTheGame(registry);
    // A component type has to be registered before a scene or template can name it as an element.
    game::RegisterAppTypes(registry);
    game::RegisterProgressTypes(registry);
    progress_test::RegisterFixtureTypes(registry);
    progress_test::RegisterNoticeTypes(registry);
    progress_test::RegisterMapFixtureTypes(registry);
}
