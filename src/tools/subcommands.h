#pragma once
// The authors' tools behind the first word of the command line ("curio check ...",
// "curio autoplay ..."), before any flag of a run.
#include <optional>

namespace game {

// Runs the subcommand argv[1] names with the words after it and answers its exit status;
// nullopt when argv[1] is no subcommand (a flag, or nothing), so the game plays.
std::optional<int> RunSubcommand(int argc, char** argv);

} // namespace game
