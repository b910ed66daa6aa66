/*
 * Looks settings up by name: values set in code sit in a per-run map that is searched before the
 * process environment.
 */
#include "engine/platform/platform_settings.h"

#include "engine/base/run_state.h"

#include <cstdlib>
#include <map>

namespace engine {

namespace {
// What this run set in code; the environment stays the process's.
struct RunOverrides {
    std::map<std::string, std::string> values;
};
std::map<std::string, std::string>& Overrides() {
    return Run<RunOverrides>().values;
}
} // namespace

std::string PlatformSettings::Get(const std::string& name, const std::string& fallback) {
    auto it = Overrides().find(name);
    if (it != Overrides().end()) return it->second;
    const char* env = std::getenv(("CURIO_" + name).c_str());
    // A variable that is set but empty still wins over the fallback.
    return env ? std::string(env) : fallback;
}

void PlatformSettings::Set(const std::string& name, const std::string& value) {
    // Code therefore cannot make a setting read as empty while its variable holds text.
    if (value.empty())
        Overrides().erase(name);
    else
        Overrides()[name] = value;
}

void PlatformSettings::ClearOverrides() {
    Overrides().clear();
}

} // namespace engine
