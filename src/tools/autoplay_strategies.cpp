#include "tools/autoplay_strategies.h"

#include "tools/autoplay_bridge_strategy.h"
#include "tools/autoplay_differences_strategy.h"
#include "tools/autoplay_find_strategy.h"
#include "tools/autoplay_inventory_strategy.h"
#include "tools/autoplay_pairs_strategy.h"
#include "tools/autoplay_puzzle_strategy.h"

#include <array>
#include <string_view>

namespace game {

namespace {

template <class S> std::unique_ptr<AutoplayStrategy> Make() {
    return std::make_unique<S>();
}

struct Entry {
    std::string_view kind;
    std::unique_ptr<AutoplayStrategy> (*make)();
};

// The words list and the outlines list play alike: the task panel names what to tap. A words
// list with an inventory (the Cellar) then drags its keys onto their places.
constexpr std::array<Entry, 8> strategies = {{
    {"list", &Make<AutoplayInventoryStrategy>},
    {"contour", &Make<AutoplayFindStrategy>},
    {"", &Make<AutoplayFindStrategy>},
    // The puzzles: drag pieces onto one another, or tap them round.
    {"swapable", &Make<AutoplayPuzzleStrategy>},
    {"rotation", &Make<AutoplayPuzzleStrategy>},
    {"pairs", &Make<AutoplayPairsStrategy>},
    {"differences", &Make<AutoplayDifferencesStrategy>},
    // A walk between two parts of the story: its script is tapped through.
    {"bridge", &Make<AutoplayBridgeStrategy>},
}};

} // namespace

std::unique_ptr<AutoplayStrategy> AutoplayStrategies::For(const std::string& kind) {
    for (const Entry& e : strategies)
        if (e.kind == kind) return e.make();
    return nullptr;
}

} // namespace game
