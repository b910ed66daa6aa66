/*
 * Tells where the game is from the active scene's build index, passes pause and script-end calls
 * to the scene's logic, and turns content strings into the text shown. GetText chains two steps:
 * it looks the key up, then colours the marked parts of the result. Reports of unknown game-map
 * variables are remembered for the run.
 */
#include "app/help_functions.h"

#include "app/app_controller.h"
#include "app/kivo_utils.h"
#include "app/scene_game_logic.h"

#include "engine/base/run_state.h"
#include "engine/core/content_errors.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "engine/text/localization.h"

#include <algorithm>
#include <set>

namespace game {

namespace {
int ActiveLevelNumber() {
    return engine::SceneManager::Get().GetActiveScene().buildIndex();
}
int SceneCount() {
    return engine::SceneManager::Get().sceneCountInBuildSettings();
}
} // namespace

bool HelpFunctions::IsPreMenu() {
    return ActiveLevelNumber() == 0;
}

bool HelpFunctions::IsMenu() {
    return ActiveLevelNumber() == 1 || engine::SceneManager::Get().GetActiveScene().name() == "MainMenu";
}

bool HelpFunctions::IsPlayLevel() {
    const int n = ActiveLevelNumber();
    // With 10 scenes, levels 2 to 8 are locations and 9 is the loading screen.
    return n >= 2 && n < SceneCount() - 1;
}

bool HelpFunctions::IsLoadingScreen() {
    return ActiveLevelNumber() == SceneCount() - 1;
}

bool HelpFunctions::CheckForExist(const std::string& path) {
    return engine::Resources::Exists(path);
}

void HelpFunctions::PauseGame(bool value) {
    if (auto* logic = engine::FindService<SceneGameLogic>()) logic->PauseGame(value);
}

void HelpFunctions::SetPrescriptEnd() {
    if (auto* logic = engine::FindService<SceneGameLogic>()) logic->SetPrescriptEnd();
}

namespace {
// Game-map variables content asked for and the map lacked, reported already in this run.
struct ReportedVariables {
    std::set<std::string> names;
};
} // namespace

std::string HelpFunctions::GetVarFromGamemap(const std::string& value) {
    if (value.find('#') == std::string::npos) return value;
    std::string name = value;
    // Drops every '#', wherever it stands; `value` keeps its own for the fallback returns below.
    std::erase(name, '#');
    if (!AppController::Instance) return value;
    auto vars = AppController::Instance->xmlGamemap.First("vars");
    // insert().second is true only the first time a name is added, which limits the report and the
    // error count to one per name.
    if (!engine::xml::HasAttr(vars, name.c_str())) {
        // Asked for each word shown: said once a run for each name.
        if (engine::Run<ReportedVariables>().names.insert(name).second) {
            KivoUtils::KivoDebugError("HelpFunctions : GetVarFromGamemap - no variable \"" + name +
                                      "\" in the vars of " + GameMap::resourcePath);
            engine::ContentErrors::Count(AppController::isDebugBuild());
        }
        return value;
    }
    return engine::xml::Attr(vars, name.c_str());
}

std::string HelpFunctions::LocalizedText(const std::string& key) {
    // A key without a text in the current language reads as itself, so a missing word
    // still shows something the player (and the content author) can recognise.
    return engine::Localization::TextOrKey(key);
}

std::string HelpFunctions::GetText(const std::string& key, const std::string& color) {
    // The lookup must come first, since the markers are part of the localised text, not of the
    // colour step's input key.
    return ApplyColorMarkers(LocalizedText(key), color);
}

std::string HelpFunctions::ApplyColorMarkers(std::string text, const std::string& color) {
    const std::string marker = "##";
    const std::string open = "<color=" + color + ">";
    const std::string close = "</color>";
    // Counts the markers met so far: an even count means the next one opens a coloured part, an
    // odd count that it closes one.
    int c = 0;
    size_t from = 0;
    // In "a ##b## c" the first marker, at 2, becomes the opening tag; the search resumes after
    // that tag and turns the second into the closing one.
    for (size_t at = text.find(marker, from); at != std::string::npos; at = text.find(marker, from), ++c) {
        text.erase(at, marker.size());
        from = at;
        // An opening tag is written only if another marker follows, so it is sure to be closed. In
        // "##a##b##" the third marker has no partner and is just erased.
        if (c % 2 == 0 && text.find(marker, at) != std::string::npos) {
            text.insert(at, open);
            // Continuing behind the inserted tag keeps the colour string itself from being
            // searched for markers.
            from = at + open.size();
        } else if (c % 2 == 1) {
            text.insert(at, close);
            from = at + close.size();
        }
    }
    return text;
}

} // namespace game
