#pragma once
// The outside pages the menu opens: the maker's social page, the game's rating page and the
// maker's developer page, per store of the Android sub-platform. A run starts with the
// product's addresses (GameSettings) and may be given others (a build for another store, a
// test); an empty address means the store has none and the button only logs.
#include "app/game_settings.h"

#include <array>
#include <string>

namespace game {

struct MenuLinks {
    using Store = GameSettings::AndroidSubPlatform;

    std::string socialPage;
    // By store: Google Play, Amazon, Amazon Underground, Samsung Galaxy Apps.
    std::array<std::string, 4> ratePage;
    std::array<std::string, 4> developerPage;

    // The run's addresses, filled with the product's at first use.
    static MenuLinks& Current();
    static MenuLinks Product();

    const std::string& RateURL(Store store) const;
    const std::string& MoreGamesURL(Store store) const;
};

} // namespace game
