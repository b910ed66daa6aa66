#include "engine/io/player_prefs.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"

namespace engine {

namespace {
// The run's facade: where calls go, and the store in memory they fall back to.
struct FacadeState {
    PrefStore* current = nullptr;
    // Said once each time calls fall back to memory, so a missing SetCurrent is noticed.
    bool warned = false;
    PrefStore memory;
};
FacadeState& State() {
    return Run<FacadeState>();
}
} // namespace

void PlayerPrefs::SetCurrent(PrefStore* store) {
    State().current = store;
    State().warned = false;
}

PrefStore* PlayerPrefs::Current() {
    // Looks without making the state: a store's destructor asks this while its run ends.
    auto* state = CurrentRunState().Find<FacadeState>();
    return state ? state->current : nullptr;
}

PrefStore& PlayerPrefs::Target() {
    auto& state = State();
    return state.current ? *state.current : state.memory;
}

PrefStore& PlayerPrefs::WriteTarget() {
    auto& state = State();
    if (!state.current && !state.warned) {
        Console::Warning(
            "PREFS: no preference store is current; values are kept in memory for this run only");
        state.warned = true;
    }
    return Target();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Target().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Target().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Target().GetString(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Target().HasKey(key);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    WriteTarget().SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    WriteTarget().SetFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    WriteTarget().SetString(key, value);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    WriteTarget().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    WriteTarget().DeleteAll();
}

bool PlayerPrefs::Save() {
    auto current = State().current;
    return current ? current->Save() : false;
}

} // namespace engine
