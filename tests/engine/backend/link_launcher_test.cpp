// Links are opened without a shell: a link holding ";", "$(...)" and "|" reaches the
// opener as one argument, exactly as written, and none of its pieces runs as a command.
#include "engine/platform/application.h"
#include "engine/platform/link_launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// The process id in the directory's name keeps test runs at the same time from sharing files. The
// marker is never created here, so finding it later would mean a shell ran a piece of the link.
struct LinkLauncherTest : testing::Test {
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("curio-link-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        marker = (dir / "ran").string();
        // Each piece would run `touch <marker>` if a shell ever saw the link.
        link = "https://example.org/a;touch${IFS}" + marker + "|touch${IFS}" + marker + "&x=$(touch${IFS}" +
               marker + ")";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::string marker;
    std::string link;
};

TEST_F(LinkLauncherTest, TheLinkIsTheOpenersOneArgument) {
    ASSERT_TRUE(Application::IsOpenableUrl(link)) << "the link is one word of an http link, so it is opened";
    std::vector<std::string> opened;
    // Replaces the real opener, so no browser starts and the address can be compared as it was
    // passed.
    Application::SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL(link));
    // The opener captures the local vector by reference, so it is taken out before the vector goes
    // away.
    Application::SetLinkOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{link});
    EXPECT_EQ(LinkLauncher::Command(link), (std::vector<std::string>{"xdg-open", link}));
}

TEST_F(LinkLauncherTest, TheStartedOpenerGetsTheLinkWholeAndNoShellRunsIt) {
    const std::string receiver = std::string(CURIO_SOURCE_DIR) + "/tests/engine/backend/fixtures/argv_dump";
    const std::string out = (dir / "argv.txt").string();
    auto command = LinkLauncher::Command(link);
    // Keeps the link where Command put it but swaps the program for a receiver, with the output
    // file slipped in ahead of the link.
    command[0] = receiver;
    command.insert(command.begin() + 1, out);
    auto pid = LinkLauncher::Spawn(command);
    ASSERT_TRUE(pid);
    int status = 0;
    // Waiting reaps the child and makes sure the dump is finished before it is read.
    ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a piece of the link ran as a command";
}

TEST_F(LinkLauncherTest, AnOpenerThatIsNotThereIsReported) {
    // A program that cannot be started shows in Spawn's own result, with no child to wait for; an
    // empty command has no program at all and is refused the same way.
    EXPECT_FALSE(LinkLauncher::Spawn({(dir / "no-such-opener").string(), link}));
    EXPECT_FALSE(LinkLauncher::Spawn({}));
}

} // namespace
