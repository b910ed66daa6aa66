/*
 * Answers package questions from a list instead of a device. Installed supplies the set,
 * IsInstalled looks an id up in it, and Launch only logs and repeats that answer.
 */
#include "engine/platform/local_package_manager.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"
#include "engine/platform/platform_settings.h"

#include <sstream>

namespace engine {

namespace {
using RunPackages = RunChoice<PackageManager, LocalPackageManager>;

// Strips spaces and tabs at both ends; a blank string gives an empty one, which Installed skips.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

PackageManager& PackageManager::Current() {
    return Run<RunPackages>().Get();
}

void PackageManager::SetCurrent(PackageManager* manager) {
    Run<RunPackages>().chosen = manager;
}

std::set<std::string> LocalPackageManager::Installed() const {
    // A list from SetInstalled wins even when empty, which means nothing is installed; otherwise
    // the setting is parsed anew on each call.
    if (installed_) return *installed_;
    std::set<std::string> out;
    std::istringstream in(PlatformSettings::Get("INSTALLED_PACKAGES"));
    // For example "a, b,,a" gives the two ids a and b.
    for (std::string id; std::getline(in, id, ',');)
        if (!Trim(id).empty()) out.insert(Trim(id));
    return out;
}

bool LocalPackageManager::IsInstalled(const std::string& packageId) {
    return Installed().count(packageId) != 0;
}

bool LocalPackageManager::Launch(const std::string& packageId) {
    const bool installed = IsInstalled(packageId);
    Console::Info("PACKAGES: launch " + packageId + (installed ? "" : " (not installed)"));
    return installed;
}

} // namespace engine
