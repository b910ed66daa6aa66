#include "menus_fixture.h"

#include "engine/core/fields.h"

namespace menus_test {

void RegisterMenusFakes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<FadeFake>(registry, "FadeFake");
    engine::RegisterComponent<ShopFake>(registry, "ShopFake");
    engine::RegisterComponent<LoaderFake>(registry, "LoaderFake");
    engine::RegisterComponent<LevelFake>(registry, "LevelFake");
    engine::RegisterComponent<BubbleFake>(registry, "BubbleFake");
}

} // namespace menus_test
