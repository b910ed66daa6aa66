#include "tools/subcommands.h"

#include "tools/content_check.h"

#include <string_view>

namespace game {

namespace {
struct Subcommand {
    std::string_view name;
    int (*main)(int argc, char** argv); // argv[0] is the subcommand's name
};

// One line per tool.
constexpr Subcommand kSubcommands[] = {
    {"check", ContentCheck::Main},
};
} // namespace

std::optional<int> RunSubcommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    for (const auto& subcommand : kSubcommands)
        if (subcommand.name == argv[1]) return subcommand.main(argc - 1, argv + 1);
    return std::nullopt;
}

} // namespace game
