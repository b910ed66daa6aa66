#include "tools/autoplay_strategies.h"

#include "tools/autoplay_bridge_strategy.h"
#include "tools/autoplay_find_strategy.h"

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

// The words list and the outlines list play alike: the task panel names what to tap.
constexpr std::array<Entry, 4> strategies = {{
    {"list", &Make<AutoplayFindStrategy>},
    {"contour", &Make<AutoplayFindStrategy>},
    {"", &Make<AutoplayFindStrategy>},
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
