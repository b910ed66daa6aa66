// The level registry of the application object: the game map, the level files and the stand.
#include "app/app_controller.h"

#include "app/content_report.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "app/kivo_utils.h"
#include "app/level_file.h"
#include "app/stand_file.h"
#include "app/tags_manager.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::xml::Attr;
using engine::xml::HasAttr;

namespace {
// Answers questions about levels from the game map, from level files opened at each call, and from
// the stand file. FillLevelsData reads the map's level files into LevelsData, and has to run
// before GetLevelParameters can give more than a placeholder. Three numberings meet here: a
// location's position counts from 0, its index from 1, and its level number, which is also the
// build index, from 2. So the first location has position 0, index 1 and level number 2.
std::string ActiveSceneName() {
    return engine::SceneManager::Get().GetActiveScene().name();
}
int ActiveLevelNumber() {
    return engine::SceneManager::Get().GetActiveScene().buildIndex();
}
} // namespace

// Only the exact values "no" and "false" switch the flag off; anything else leaves it as it was.
void AppController::SetSkipMap() {
    std::string skip = Attr(xmlGamemap.First("map"), "skip_map");
    if (skip == "no" || skip == "false") isSkipMap = false;
}

void AppController::FillLevelsData() {
    // Emptied first, so a second run does not report every location as a duplicate.
    LevelsData.Clear();
    const auto& map = xmlGamemap.document();
    int position = 0;
    for (auto location : xmlGamemap.Locations()) {
        // The position advances before the file is tried, so a location left out keeps its place:
        // if the second of three fails, the third still gets 2 and the numbering stays in step
        // with the map.
        const int p = position++;
        std::string name = Attr(location, "name");
        LevelFile file;
        if (!file.Load(name, ReportChannel::Development)) {
            ContentReport::Problem(map, location,
                                   "no level file " + LevelFile::ResourcePath(name) +
                                       "; the location is left out");
            continue;
        }
        if (!file.scene()) {
            ContentReport::Problem(file.document(), {}, "no scene element; the location is left out");
            continue;
        }
        LevelParameters parameters = file.ReadParameters(p);
        Debuger::Log("Add LevelParameters(" + std::to_string(p) + ", " +
                     std::to_string(parameters.BaseScore()) + ", " + std::to_string(parameters.BaseTime()) +
                     ", " + std::to_string(parameters.ItemScore()) + ", " +
                     std::to_string(parameters.ItemsToFind()) + ") to LevelsData");
        if (!LevelsData.Add(name, parameters))
            ContentReport::Problem(map, location,
                                   "location \"" + name + "\" is on the game map twice; the first counts");
    }
}

// Gives a usable object for any name: an unknown level is logged and answered with the
// placeholder.
LevelParameters AppController::GetLevelParameters(const std::string& levelName) const {
    if (auto* found = LevelsData.Find(levelName)) return *found;
    KivoUtils::KivoDebugError("KIVO AppController : getLevelParameters failed to load params for level \"" +
                              levelName + "\"");
    return LevelParameters::Placeholder();
}

// An unknown name gives the location count, the same answer as for the last location, so callers
// cannot tell the two apart. With 10 locations both are 10, and an empty map gives 0.
int AppController::GetIndexByLevelName(const std::string& levelName) const {
    const auto& locations = xmlGamemap.Locations();
    for (size_t i = 0; i < locations.size(); ++i)
        if (HasAttr(locations[i], "name") && Attr(locations[i], "name") == levelName)
            return static_cast<int>(i) + 1;
    return static_cast<int>(locations.size());
}

// Tells two failures apart: an empty string means there is no location at that index, and nullopt
// means the location is there but has no name attribute. Index 1 is the first location.
std::optional<std::string> AppController::GetLevelNameByIndex(int index) const {
    auto location = xmlGamemap.LocationAt(index - 1);
    if (index <= 0 || !location) return std::string();
    if (!HasAttr(location, "name")) return std::nullopt;
    return Attr(location, "name");
}

std::string AppController::GetXMLFileNameByLevelName(const std::string& levelName) const {
    return Attr(xmlGamemap.LocationNamed(levelName), "file");
}

std::string AppController::GetLocationType(const std::string& sceneName) {
    LevelFile file;
    if (!file.Load(sceneName, ReportChannel::Engine)) return "";
    return file.GameType();
}

// Tries three sources in order: the folder in the level parameters, then the scene's name
// attribute in the level file, then the text of its name element. If none has it the result is
// empty.
std::string AppController::GetFolderNameForLevel(const std::string& levelName) {
    if (Instance) {
        std::string folder = Instance->GetLevelParameters(levelName).FolderName();
        if (!folder.empty()) return folder;
    } else {
        Debuger::LogWarning("LevelParameters for " + levelName + " doesn't contain Folder information");
    }
    LevelFile file;
    if (!file.Load(levelName, ReportChannel::Engine)) return "";
    if (HasAttr(file.scene(), "name")) return Attr(file.scene(), "name");
    auto nameElement = file.FirstElement("name");
    return nameElement ? engine::xml::InnerText(nameElement) : "";
}

// The 2 for an unreadable file is neither yes nor no, so IsSkipMap falls back to the flag for the
// whole map.
int AppController::GetSkipMapForLevel(const std::string& levelName) const {
    LevelFile file;
    if (!file.Load(levelName, ReportChannel::Engine)) return 2;
    return file.SkipMap();
}

// The active level's own setting wins: 0 keeps the map, 1 skips it, and any other value leaves it
// to isSkipMap. The level file is opened at each call.
bool AppController::IsSkipMap() const {
    switch (GetSkipMapForLevel(ActiveSceneName())) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return isSkipMap;
    }
}

int AppController::GetPassForLevel(const std::string& /*levelName*/) const {
    // The location comes from the active scene, not from the argument: build index 2 is the first
    // location, at position 0.
    auto location = xmlGamemap.LocationAt(ActiveLevelNumber() - 2);
    return ContentReport::OptionalIntAttr(xmlGamemap.document(), location, "pass").value_or(0);
}

int AppController::GetTimeoutForLevel(const std::string& levelName) {
    StandFile stand;
    if (!stand.Load()) return 0;
    return stand.TimeoutFor(levelName);
}

bool AppController::ShowEndscreen(const std::string& levelName) const {
    // Only the exact value "yes" suppresses the end screen.
    return Attr(xmlGamemap.LocationNamed(levelName), "bridge") != "yes";
}

bool AppController::HaveAchievements(const std::string& levelName) {
    // In the menu the answer is true without opening the stand file.
    if (HelpFunctions::IsMenu()) return true;
    return GetAchievementsCount(levelName) > 0;
}

int AppController::GetAchievementsCount(const std::string& levelName) {
    StandFile stand;
    if (!stand.Load()) return 0;
    return stand.CountFor(levelName);
}

// The result runs from 1 to 4, one item being there from the start. With FindGame at 2, three
// stars and no find in time it is 3. The first key is built from the name and the other two checks
// use the index, so both arguments have to mean the same level.
int AppController::GetStandItemCountForLevel(const std::string& levelName, int levelIndex) {
    int count = 1;
    if (engine::PlayerPrefs::GetInt("FindGame" + levelName, 0) >= 2) ++count;
    if (HelpFunctions::GetStarsForLevel(levelIndex) == 3) ++count;
    if (engine::PlayerPrefs::GetInt("FindInTime" + std::to_string(levelIndex), 0) == 1) ++count;
    return count;
}

bool AppController::ShouldOpenAllLevels() const {
    // The local switch decides before the tags are looked at, so it works without a tags manager.
    if (openAllLevels) return true;
    auto* tags = tagsManager.Get();
    // The whole optional is compared, so a missing tag is simply unequal; the match is exact, and
    // "yes" does not count.
    return tags && tags->getTAGsValue(TAGsManager::openAllScenes) == std::optional<std::string>("YES");
}

} // namespace game
