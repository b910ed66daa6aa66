#pragma once
// Static access to the preference store for game code: PlayerPrefs::GetInt("Stars_L5", 0).
// Every call goes to the run's current store (the engine's, on its data folder). With no
// current store, reads and writes go to a store the run holds in memory: reads answer what was
// written there during this run, or the default, and nothing ever reaches a file, so tests and
// tools can run without a data folder.
#include "engine/io/pref_store.h"

#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Sends every call to store; null sends them to the in-memory store. The caller keeps the
    // store alive while it is current (a PrefStore stops being current when it is destroyed).
    static void SetCurrent(PrefStore* store);
    // The store set by SetCurrent; null while calls go to the in-memory store.
    static PrefStore* Current();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Saves the current store; false with no current store, since nothing reaches a file then.
    static bool Save();

private:
    static PrefStore& Target();
    static PrefStore& WriteTarget();
};

} // namespace engine
