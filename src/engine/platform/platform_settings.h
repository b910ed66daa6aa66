#pragma once
// Settings of the local stand-ins for what this machine has not (a phone's network state,
// the installed packages, the advertising SDK's answers): environment variables named
// CURIO_<NAME>, which a test or a tester may also set in code. See docs/backends.md.
#include <string>

namespace engine {

class PlatformSettings {
public:
    // The value set in code, else the environment's CURIO_<name>, else `fallback`.
    static std::string Get(const std::string& name, const std::string& fallback = "");
    // Overrides the environment for this run; an empty value removes the override.
    static void Set(const std::string& name, const std::string& value);
    static void ClearOverrides();
};

} // namespace engine
