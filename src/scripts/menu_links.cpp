/*
 * Keeps the menu's outside addresses for the current run, filled from the game settings, and picks
 * the rating or more-games page by store.
 */
#include "scripts/menu_links.h"

#include "engine/base/run_state.h"

namespace game {

namespace {
size_t Slot(MenuLinks::Store store) {
    const auto index = static_cast<size_t>(store);
    // A store value outside the four slots falls back to the first.
    return index < 4 ? index : 0;
}

struct RunLinks {
    MenuLinks links = MenuLinks::Product();
};
} // namespace

MenuLinks& MenuLinks::Current() {
    // Returned by reference, so a change made through it is seen by later callers in the run.
    return engine::Run<RunLinks>().links;
}

MenuLinks MenuLinks::Product() {
    MenuLinks links;
    links.socialPage = GameSettings::socialPageURL;
    // The order must follow the numeric values of Store, since Slot uses them as indexes. Slots 1
    // and 2 share one address.
    links.ratePage = {GameSettings::rateURLGooglePlay, GameSettings::rateURLAmazon,
                      GameSettings::rateURLAmazon, GameSettings::rateURLSamsung};
    links.developerPage = {GameSettings::moreGamesURLGooglePlay, GameSettings::moreGamesURLAmazon,
                           GameSettings::moreGamesURLAmazon, GameSettings::moreGamesURLSamsung};
    return links;
}

const std::string& MenuLinks::RateURL(Store store) const {
    return ratePage[Slot(store)];
}

const std::string& MenuLinks::MoreGamesURL(Store store) const {
    return developerPage[Slot(store)];
}

} // namespace game
