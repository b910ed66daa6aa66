// The component type registry is filled by the folders' registration functions: calling one
// again (every test program and run may) changes nothing, and a second type under a taken
// name is refused with a line saying so.
#include "engine/core/core_types.h"
#include "engine/core/fields.h"
#include "engine/core/rect_transform.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

namespace {

class Impostor : public engine::Behaviour {};

TEST(ComponentRegistry, RegisteringAgainChangesNothingAndATakenNameIsRefused) {
    engine::LogCapture log;
    auto& registry = engine::ComponentRegistry::Get();
    const auto names = registry.Names();
    const engine::TypeInfo* rect = registry.Of<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << "the test program registered the core's types";

    engine::RegisterCoreTypes(registry);
    EXPECT_EQ(registry.Names(), names);
    EXPECT_EQ(registry.Of<engine::RectTransform>(), rect) << "the same description, not a new one";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    engine::RegisterComponent<Impostor>(registry, "RectTransform");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "component type \"RectTransform\" registered twice"));
    EXPECT_EQ(registry.Find("RectTransform"), rect);
    EXPECT_EQ(registry.Of<Impostor>(), nullptr);
}

} // namespace
