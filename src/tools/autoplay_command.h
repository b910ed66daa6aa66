#pragma once
// `curio autoplay`: see AutoplayOptions for its flags and AutoplaySession for what it does.
#include <optional>

namespace game {

// The exit status of `curio autoplay ...` when argv[1] is "autoplay"; nullopt for any other
// command line (the game itself runs then).
std::optional<int> RunAutoplay(int argc, char** argv);

} // namespace game
