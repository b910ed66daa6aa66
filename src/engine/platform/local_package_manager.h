#pragma once
// The package manager stand-in: the installed packages are a list from the setting
// CURIO_INSTALLED_PACKAGES (comma-separated ids), or what a test sets.
#include "engine/platform/package_manager.h"

#include <optional>
#include <set>

namespace engine {

class LocalPackageManager : public PackageManager {
public:
    bool IsInstalled(const std::string& packageId) override;
    // Logs the launch; true when the package is installed.
    bool Launch(const std::string& packageId) override;
    // Replaces the setting's list for this manager.
    void SetInstalled(std::set<std::string> packages) { installed_ = std::move(packages); }

private:
    std::set<std::string> Installed() const;
    std::optional<std::set<std::string>> installed_;
};

} // namespace engine
