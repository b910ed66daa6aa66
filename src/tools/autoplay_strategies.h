#pragma once
// Which strategy plays which kind of location (the level file's game_type). A kind without
// one is skipped with a line saying so; the kinds of later milestones add theirs here.
#include "tools/autoplay_strategy.h"

#include <memory>
#include <string>

namespace game {

class AutoplayStrategies {
public:
    // A fresh strategy for one play of a location of `kind`; null when autoplay cannot play
    // that kind yet. A level file without a game_type is a list location.
    static std::unique_ptr<AutoplayStrategy> For(const std::string& kind);
};

} // namespace game
