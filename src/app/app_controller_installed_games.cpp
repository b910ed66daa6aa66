// At the application's start: which of the studio's other games (the tag promo_galleryGameID)
// are on the device. Those found at the very first start count as pre-installed; those that
// appear later as newly installed. One game is asked about per frame.
#include "app/app_controller.h"

#include "app/analytics_manager.h"
#include "app/debuger.h"
#include "app/tags_manager.h"

#include "engine/io/player_prefs.h"
#include "engine/platform/package_manager.h"

#include <exception>
#include <sstream>

namespace game {

using engine::PlayerPrefs;

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The stored list ";a;b" names the package exactly (not a longer id that starts with it).
bool Lists(const std::string& key, const std::string& packageId) {
    for (auto& id : Split(PlayerPrefs::GetString(key), ';'))
        if (id == packageId) return true;
    return false;
}

void Append(const std::string& key, const std::string& packageId) {
    PlayerPrefs::SetString(key, PlayerPrefs::GetString(key) + ";" + packageId);
    PlayerPrefs::Save();
}
} // namespace

void AppController::StartInstalledGamesCheck() {
    auto* tags = GetTAGsManager();
    const std::string list = tags ? tags->getTAGsValue(TAGsManager::promo_galleryGameID).value_or("") : "";
    // Every id is followed by a comma, the last one too: the empty entry after it is no game.
    StartRoutine(CheckInstalledGames(Split(list, ',')));
}

engine::Routine AppController::CheckInstalledGames(std::vector<std::string> packageIds) {
    for (auto& id : packageIds) {
        CheckInstalledGame(id);
        co_await engine::NextFrame();
    }
    PlayerPrefs::SetString("FirstLaunch", "true");
    PlayerPrefs::Save();
}

void AppController::CheckInstalledGame(const std::string& packageId) {
    bool installed = false;
    try {
        installed = engine::PackageManager::Current().IsInstalled(packageId);
    } catch (const std::exception& e) {
        // A device that cannot answer has the game as not installed.
        Debuger::Log(std::string("exception") + e.what());
    }
    if (!installed) return;
    if (!PlayerPrefs::HasKey("FirstLaunch")) {
        Debuger::Log("PreInstalled game " + packageId);
        AnalyticsManager::LogEvent("PreInstalled", {{"GameID", packageId}});
        Append("PreInstalled", packageId);
        return;
    }
    if (Lists("PreInstalled", packageId) || Lists("NewInstalled", packageId)) return;
    Debuger::Log("NewInstalled game " + packageId);
    AnalyticsManager::LogEvent("NewInstalled", {{"GameID", packageId}});
    Append("NewInstalled", packageId);
}

} // namespace game
