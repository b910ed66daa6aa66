// Resources resolve by path without extension under content/Resources, and refuse every
// path that would leave it.
#include "engine/io/resources.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(Resources, ReadsTextByPathWithoutExtension) {
    testing_support::EngineHarness h;
    h.WriteContent("Resources/Levels/Workshop.xml", "<scene/>");
    h.WriteContent("Resources/Images/Workshop/cup.png", "png");
    EXPECT_EQ(Resources::LoadText("Levels/Workshop").value_or(""), "<scene/>");
    EXPECT_TRUE(Resources::Exists("Images/Workshop/cup"));
    EXPECT_FALSE(Resources::Exists("Images/Workshop/saucer"));
    EXPECT_FALSE(Resources::LoadText("Levels/Nowhere").has_value());
}

TEST(Resources, RefusesPathsThatLeaveTheFolder) {
    testing_support::EngineHarness h;
    h.WriteContent("secret.txt", "secret");
    const char* refused[] = {"../secret", "Levels/../../secret", "/etc/passwd", "Levels\\..\\x", "C:/x", ""};
    for (const char* path : refused) {
        h.log().Clear();
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, "RESOURCES: refused path")) << path;
    }
}

TEST(Resources, RefusesALinkThatLeadsOut) {
    testing_support::EngineHarness h;
    testing_support::TempDir outside;
    outside.Write("loot.txt", "outside");
    std::filesystem::create_directories(h.contentDir() / "Resources");
    std::filesystem::create_symlink(outside.path() / "loot.txt", h.contentDir() / "Resources" / "loot.txt");
    EXPECT_FALSE(Resources::LoadText("loot").has_value());
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "leads out of the content folder"));
}
