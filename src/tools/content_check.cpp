#include "tools/content_check.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/engine.h"
#include "tools/build_order_check.h"
#include "tools/check_context.h"
#include "tools/content_index.h"
#include "tools/find_list_check.h"
#include "tools/location_check.h"
#include "tools/map_check.h"
#include "tools/picture_check.h"
#include "tools/route_check.h"
#include "tools/rule_check.h"
#include "tools/stand_check.h"
#include "tools/word_check.h"

#include <cstdio>
#include <string_view>

namespace game {

namespace fs = std::filesystem;

namespace {
constexpr const char* kUsage = "usage: curio check [--content DIR]\n";

// The content folder the game itself would play: --content, else ./content, else the
// repository's.
fs::path DefaultContent() {
    if (fs::is_directory("content")) return "content";
    return fs::path(CURIO_SOURCE_DIR) / "content";
}

// The game's readers log as the development build does, plainly, and nothing reaches stderr:
// what they say is turned into findings.
void QuietReaders() {
    engine::Console::SetStderr(false);
    AppController::isDebugBuild() = true;
    Debuger::EnableLog() = false;
    Debuger::EnableTime() = false;
    Debuger::Prefix() = "";
}
} // namespace

void ContentCheck::Run(const fs::path& contentDir, CheckReport& report) {
    engine::LogCapture capture;
    engine::EngineConfig config;
    config.contentDir = contentDir;
    config.headless = true;
    config.development = true;
    // No data folder: the check reads content and stores nothing.
    engine::Engine engine(config);
    QuietReaders();
    ContentIndex index;
    index.Read(capture, report);
    const CheckContext context{index, report, capture};
    for (auto check : {WordCheck::Run, FindListCheck::Run})
        check(context);
    // The rest is measured against the game map: without one that reads, its error says it all.
    if (index.map.loaded())
        for (auto check : {BuildOrderCheck::Run, LocationCheck::Run, StandCheck::Run, RouteCheck::Run,
                           RuleCheck::Run, PictureCheck::Run, MapCheck::Run})
            check(context);
    report.TakeLog(capture, "");
}

int ContentCheck::Main(int argc, char** argv) {
    fs::path content;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (flag == "--content") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "curio check: --content needs a folder\n%s", kUsage);
                return 2;
            }
            content = argv[++i];
            continue;
        }
        std::fprintf(stderr, "curio check: unknown flag \"%s\"\n%s", argv[i], kUsage);
        return 2;
    }
    if (content.empty()) content = DefaultContent();
    if (!fs::is_directory(content)) {
        std::fprintf(stderr, "curio check: the content folder \"%s\" does not exist\n",
                     content.string().c_str());
        return 2;
    }
    CheckReport report;
    Run(content, report);
    engine::Console::SetStderr(true);
    for (const auto& finding : report.findings())
        std::printf("%s\n", CheckReport::Format(finding).c_str());
    return report.errors() > 0 ? 1 : 0;
}

} // namespace game
