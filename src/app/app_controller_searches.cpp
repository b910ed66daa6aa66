// Which location to offer next once the story no longer decides: the one with the most
// items still unseen, else the one with the fewest stand items earned.
#include "app/app_controller.h"

#include "app/help_functions.h"
#include "app/stand_file.h"

#include "engine/base/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace game {

using engine::xml::Attr;
using engine::xml::HasAttr;

namespace {

std::string ActiveSceneName() {
    return engine::SceneManager::Get().GetActiveScene().name();
}

bool IsListType(const std::string& type) {
    return type == "list" || type == "contour";
}
bool IsDifferencesType(const std::string& type) {
    return type == "differences";
}
bool IsPuzzleType(const std::string& type) {
    return type == "swapable" || type == "rotation";
}

} // namespace

// Leaves out map entries without a name, locations for which ShowEndscreen is false, and the scene
// the player is in now, so that a search does not offer the same place again.
bool AppController::SkipInSearch(pugi::xml_node location, const std::string& activeScene) const {
    if (!HasAttr(location, "name")) return true;
    std::string name = Attr(location, "name");
    return !ShowEndscreen(name) || name == activeScene;
}

// Both steps: a location with unseen items wins by their number (without getting more stand
// items than the best so far); otherwise the fewest stand items among those with rewards left.
std::string AppController::SearchByItemsAndStand(bool (*typeMatches)(const std::string&)) const {
    StandFile stand;
    stand.Load();
    const std::string active = ActiveSceneName();
    int bestRemaining = 0;
    // One limit serves both tests below, so the order of the locations on the map matters.
    // Starting at 100, it keeps out a location with more than 100 stand items.
    int bestStand = 100;
    std::string byItems, byStand;
    for (auto location : xmlGamemap.Locations()) {
        if (SkipInSearch(location, active)) continue;
        std::string name = Attr(location, "name");
        if (!typeMatches(GetLocationType(name))) continue;
        const int n = GetIndexByLevelName(name) + 1;
        const int standItems = GetStandItemCountForLevel(name, n);
        const int rewards = stand.CountFor(name);
        const int played = HelpFunctions::GetPlayedItemsCountForLevel(n);
        const int maximum = HelpFunctions::GetMaxPlayedItemsCountForLevel(n);
        if (!HasAttr(location, "pass") && played < maximum) {
            const int remaining = maximum - played;
            // Suppose the best so far has 5 unseen items and 3 stand items. A location with 8
            // unseen and 4 stand items is refused because 4 > 3, while one with 6 unseen and 3
            // stand items takes over.
            if (remaining > bestRemaining && standItems <= bestStand) {
                bestRemaining = remaining;
                bestStand = standItems;
                byItems = name;
            }
        }
        // Zero rewards means there is nothing to earn, and rewards equal to standItems means all
        // are earned. A location just taken by the test above cannot pass here as well, because
        // bestStand now equals its own count and the comparison is strict.
        if (rewards != 0 && rewards != standItems && standItems < bestStand) {
            bestStand = standItems;
            byStand = name;
        }
    }
    return byItems.empty() ? byStand : byItems;
}

std::string AppController::GetLocationWithLessPassesAndStandItems() const {
    return SearchByItemsAndStand(&IsListType);
}

std::string AppController::GetLocationDiffWithLessPassesAndStandItems() const {
    return SearchByItemsAndStand(&IsDifferencesType);
}

// Picks the matching location with the fewest stand items; on a tie the earlier one on the map
// stays. kindMatches is a plain function pointer, so its lambdas cannot capture and receive the
// application object as an argument.
std::string AppController::SearchByStand(bool (*kindMatches)(const AppController&, pugi::xml_node),
                                         bool offerWithoutRewards) const {
    StandFile stand;
    stand.Load();
    const std::string active = ActiveSceneName();
    int bestStand = 100;
    std::string byStand;
    for (auto location : xmlGamemap.Locations()) {
        if (SkipInSearch(location, active) || !kindMatches(*this, location)) continue;
        std::string name = Attr(location, "name");
        const int standItems = GetStandItemCountForLevel(name, GetIndexByLevelName(name) + 1);
        const int rewards = stand.CountFor(name);
        if ((rewards != 0 || offerWithoutRewards) && rewards != standItems && standItems < bestStand) {
            bestStand = standItems;
            byStand = name;
        }
    }
    return byStand;
}

std::string AppController::GetLocationPuzzleWithLessStandItems() const {
    return SearchByStand([](const AppController& app,
                            pugi::xml_node l) { return IsPuzzleType(app.GetLocationType(Attr(l, "name"))); },
                         false);
}

std::string AppController::GetLocationPairsWithLessStandItems() const {
    // Unlike the others, a pairs location without rewards may still be offered.
    return SearchByStand(
        [](const AppController&, pugi::xml_node l) { return Attr(l, "game_type") == "pairs"; }, true);
}

std::string AppController::GetRandomLocation() const {
    const auto& names = LevelsData.Names();
    if (names.empty()) return "";
    const std::string active = ActiveSceneName();
    std::vector<std::string> others;
    for (auto& name : names)
        if (name != active) others.push_back(name);
    // Drawing among the others is drawing again until the active scene is not hit.
    if (others.empty()) return names.front();
    return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

// Below the last scene index the highest level played is returned as it is; from there on the
// searches decide. With 12 scenes, 7 gives 7, while 11 starts a search, whose name is turned into
// its level index plus one.
int AppController::GetNextLocation() {
    const int sceneCount = engine::SceneManager::Get().sceneCountInBuildSettings();
    const int maxPlayed = MaxPlayedLevel();
    if (maxPlayed < sceneCount - 1) return maxPlayed;
    return GetIndexByLevelName(SearchAfterRouteEnd()) + 1;
}

// The order is the priority: list and contour games, differences, puzzles, then pairs. The first
// search with a name wins, even if a later kind has a location with fewer stand items. An empty
// name means that kind has nothing to offer, and the random draw comes last; it is empty only when
// there are no level names.
std::string AppController::SearchAfterRouteEnd() const {
    for (auto search : {&AppController::GetLocationWithLessPassesAndStandItems,
                        &AppController::GetLocationDiffWithLessPassesAndStandItems,
                        &AppController::GetLocationPuzzleWithLessStandItems,
                        &AppController::GetLocationPairsWithLessStandItems}) {
        std::string name = (this->*search)();
        if (!name.empty()) return name;
    }
    return GetRandomLocation();
}

} // namespace game
