// The dev tools join a run only when it is a development one (--dev): a release run has no
// reloader, error panel or overlay.
#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "tools/dev_overlay.h"
#include "tools/dev_reloader.h"
#include "tools/dev_tools.h"

#include <gtest/gtest.h>

namespace tools_test {
namespace {

TEST(DevToolsTest, OnlyADevelopmentRunHasThem) {
    for (bool development : {false, true}) {
        testing_support::TempDir data;
        engine::RunOptions options;
        options.contentDir = testing_support::DemoContent();
        options.dataDir = data.path();
        options.headless = true;
        options.dpi = 96;
        options.fixedDt = 1.0 / 60;
        options.scene = "Workshop";
        options.frames = 3;
        options.development = development;
        engine::Host host(std::move(options));
        game::DevTools::AttachTo(host);
        ASSERT_TRUE(host.Start());
        while (host.StepFrame()) {
        }
        engine::GameObject* tools = engine::GameObject::Find(game::DevTools::objectName);
        EXPECT_EQ(tools != nullptr, development) << (development ? "--dev" : "a release run");
        if (tools) {
            EXPECT_NE(tools->GetComponent<game::DevReloader>(), nullptr);
            EXPECT_NE(tools->GetComponent<game::DevOverlay>(), nullptr);
        }
        host.Finish();
    }
}

} // namespace
} // namespace tools_test
