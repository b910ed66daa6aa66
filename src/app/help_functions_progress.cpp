// Stars and played items per location, kept in the preference store.
#include "app/help_functions.h"

#include "app/app_controller.h"
#include "app/debuger.h"

#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;

namespace {
// Builds the preference key of one location: "Stars_L" and 4 give "Stars_L4".
std::string Key(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Empty parts are dropped, so the comma that ends a stored list adds no name: "a,b," gives "a" and
// "b".
std::vector<std::string> SplitStored(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// With an application object the count goes through its accessors; without one the preference is
// raised directly, starting from 0.
void RaiseMaxStarsLevels() {
    if (auto* app = AppController::Instance.Get()) {
        app->SetAchivMaxStarsLevels(app->AchivMaxStarsLevels() + 1);
        return;
    }
    PlayerPrefs::SetInt("AchivMaxStarsLevels", PlayerPrefs::GetInt("AchivMaxStarsLevels", 0) + 1);
}
} // namespace

// A location without a stored result gives -1, which differs from a stored 0.
int HelpFunctions::GetStarsForLevel(int n) {
    return PlayerPrefs::GetInt(Key("Stars_L", n), -1);
}

// The old result is read before anything is written, because both tests compare against it. The
// counter rises only on the step to 3 stars: stored 2 and new 3 raise it, a second 3 does not. A
// lower result never replaces a better one.
void HelpFunctions::SetStarsForLevel(int n, int stars) {
    const int stored = GetStarsForLevel(n);
    if (stars == 3 && stored != 3) RaiseMaxStarsLevels();
    if (stored < stars) PlayerPrefs::SetInt(Key("Stars_L", n), stars);
    PlayerPrefs::Save();
}

int HelpFunctions::GetPlayedItemsCountForLevel(int n) {
    return PlayerPrefs::GetInt(Key("PlayedItemsCount_", n), 0);
}

int HelpFunctions::GetMaxPlayedItemsCountForLevel(int n) {
    return PlayerPrefs::GetInt(Key("MaxPlayedItemsCount_", n), -1);
}

void HelpFunctions::SetMaxPlayedItemsCountForLevel(int n, int count) {
    PlayerPrefs::SetInt(Key("MaxPlayedItemsCount_", n), count);
    PlayerPrefs::Save();
}

std::vector<std::string> HelpFunctions::GetPlayedItemsForLevel(int n) {
    return SplitStored(PlayerPrefs::GetString(Key("PlayedItems_", n)));
}

// Appends the names not stored yet. Accepted names also join `known`, so a repeat within `names`
// is skipped too: stored "a,b," with b, c, c adds "c," and raises the count by 1.
void HelpFunctions::SetPlayedItemsForLevel(int n, const std::vector<std::string>& names) {
    const std::string stored = PlayerPrefs::GetString(Key("PlayedItems_", n));
    std::vector<std::string> known = SplitStored(stored);
    std::string addition;
    int added = 0;
    for (auto& name : names) {
        // A name with a comma would split into others when read back; it cannot be kept.
        if (name.empty() || name.find(',') != std::string::npos) continue;
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        known.push_back(name);
        addition += name + ",";
        ++added;
    }
    Debuger::Log("saved played items: " + addition);
    // Plain joining works because every name is written with a comma after it; without that comma
    // the next name would run into the last one.
    PlayerPrefs::SetString(Key("PlayedItems_", n), stored + addition);
    // The count has its own key, so reading it needs no splitting. It must be raised together with
    // the list.
    PlayerPrefs::SetInt(Key("PlayedItemsCount_", n), GetPlayedItemsCountForLevel(n) + added);
    PlayerPrefs::Save();
}

} // namespace game
