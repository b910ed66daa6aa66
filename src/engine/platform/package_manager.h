#pragma once
// The phone's package manager: whether an app is installed, and launching it.
#include <string>

namespace engine {

class PackageManager {
public:
    virtual ~PackageManager() = default;
    virtual bool IsInstalled(const std::string& packageId) = 0;
    // False when it is not installed or cannot be started.
    virtual bool Launch(const std::string& packageId) = 0;

    // The manager in use: the one set, else a LocalPackageManager.
    static PackageManager& Current();
    // The caller keeps ownership; null restores the local stand-in.
    static void SetCurrent(PackageManager* manager);
};

} // namespace engine
