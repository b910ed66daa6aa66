#include "engine/io/player_prefs.h"

#include "engine/base/console.h"

namespace engine {

namespace {
struct FacadeState {
    PrefStore* current = nullptr;
    // Said once each time calls fall back to memory, so a missing SetCurrent is noticed.
    bool warned = false;
};
FacadeState& State() {
    static FacadeState state;
    return state;
}
PrefStore& MemoryStore() {
    static PrefStore store;
    return store;
}
} // namespace

void PlayerPrefs::SetCurrent(PrefStore* store) {
    State().current = store;
    State().warned = false;
}

PrefStore* PlayerPrefs::Current() {
    return State().current;
}

PrefStore& PlayerPrefs::Target() {
    auto current = State().current;
    return current ? *current : MemoryStore();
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
