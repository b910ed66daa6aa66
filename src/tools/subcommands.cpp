#include "tools/subcommands.h"

#include "tools/autoplay_command.h"
#include "tools/content_check.h"

#include <string_view>

namespace game {

namespace {
struct Subcommand {
    std::string_view name;
    int (*main)(int argc, char** argv); // the whole command line: argv[1] is the subcommand
};

// One line per tool.
constexpr Subcommand kSubcommands[] = {
    {"check", [](int argc, char** argv) { return ContentCheck::Main(argc - 1, argv + 1); }},
    {"autoplay", [](int argc, char** argv) { return RunAutoplay(argc, argv).value_or(2); }},
};
} // namespace

std::optional<int> RunSubcommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    for (const auto& subcommand : kSubcommands)
        if (subcommand.name == argv[1]) return subcommand.main(argc, argv);
    return std::nullopt;
}

} // namespace game
