// Resources resolve by path without extension under content/Resources, and refuse every
// path that would leave it.
#include "engine/io/resources.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

// Writes files into a harness's content folder and asks Resources for them by path, without the
// extension. The first test covers what is found and what is merely absent. The other two cover
// what must be refused, by the text of the path or by where a link leads, and there each refusal
// must also leave an error in the log.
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
    // A real file right above Resources, so that "../secret" has something to find and an empty
    // answer means refusal.
    h.WriteContent("secret.txt", "secret");
    const char* refused[] = {"../secret", "Levels/../../secret", "/etc/passwd", "Levels\\..\\x", "C:/x", ""};
    for (const char* path : refused) {
        // Otherwise the message for an earlier path would satisfy the check for this one.
        h.log().Clear();
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, "RESOURCES: refused path")) << path;
    }
}

TEST(Resources, RefusesALinkThatLeadsOutAndFollowsOneThatStaysIn) {
    struct Case {
        const char* name;
        const char* link;   // under Resources
        bool toOutside;     // else to Resources/inside
        const char* target; // a file, or a folder holding loot.txt
        const char* read;   // what is asked for
        bool allowed;
    };
    const Case cases[] = {
        {"a file linked out", "loot.txt", true, "loot.txt", "loot", false},
        {"a folder linked out", "Sub", true, "", "Sub/loot", false},
        {"a file linked within", "alias.txt", false, "loot.txt", "alias", true},
        {"a folder linked within", "Same", false, "", "Same/loot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::EngineHarness h;
        testing_support::TempDir outside;
        outside.Write("loot.txt", "outside");
        // Also creates the Resources folder, which has to be there before a link can be placed in
        // it.
        h.WriteContent("Resources/inside/loot.txt", "inside");
        const auto from = c.toOutside ? outside.path() : h.contentDir() / "Resources" / "inside";
        // An empty target leaves the folder itself, so the same line links files and folders.
        std::filesystem::create_symlink(from / c.target, h.contentDir() / "Resources" / c.link);
        EXPECT_EQ(Resources::LoadText(c.read).has_value(), c.allowed);
        // The message must be there when the link leads out and absent when it stays within.
        EXPECT_EQ(h.log().Contains(LogLevel::Error, "leads out of the content folder"), !c.allowed);
    }
}
