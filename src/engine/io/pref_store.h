#pragma once
// The preference store: ints, floats and strings under text keys, kept between runs in one
// SQLite file in the data folder. Reads come from memory; Save writes the changes. The game
// uses it from its main thread; the stop watchdog may save it from its own (SaveWithin), so
// every change and every save takes the store's lock.
#include "engine/io/pref_syncer.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
public:
    PrefStore() = default;
    // Closes the file without saving; stops being PlayerPrefs' current store.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens <dataDir>/prefs.sqlite (folder and file are created when missing, 0700 and 0600) and
    // loads every key, dropping whatever the store held before. A damaged file is reported, kept
    // aside as prefs.sqlite.damaged-<time> and a fresh store is started; a symbolic link in place
    // of the file or its log is never followed: it is reported and kept aside as .link-<time>.
    // False when no file could be used: the store then keeps values in memory only and Save fails.
    bool Open(const std::filesystem::path& dataDir);
    // Closes the file; changes not saved are dropped, as they would be by a crash.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The store's file; empty before the first Open.
    const std::filesystem::path& FilePath() const { return filePath_; }

    // The value under key, or defaultValue when the key is absent or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // True when the key holds a value of any type.
    bool HasKey(const std::string& key) const;

    // Writing replaces the key's value and type; the change reaches the file at the next Save.
    void SetInt(const std::string& key, int value);
    // NaN is refused with a warning (the file cannot hold it) and the key keeps its value.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last successful Save in one transaction. False, with an
    // error on the console, when the file cannot be written; the changes stay for the next Save.
    // Once it returns true the Save survives the game being killed; the sync to the disk that
    // makes it survive a power cut runs on the store's syncing thread (see PrefSyncer).
    bool Save();
    // Save from another thread while the game's thread may be stuck: waits at most `wait`
    // for a change or save in progress; false when it could not save.
    bool SaveWithin(std::chrono::milliseconds wait);
    bool HasUnsavedChanges() const;

private:
    using Value = std::variant<int, float, std::string>;
    enum class OpenResult { Ok, Damaged, Failed };

    bool SaveLocked();
    bool HasUnsavedChangesLocked() const { return clearAll_ || !dirty_.empty(); }
    OpenResult OpenFile(std::string& problem);
    bool MoveLinksAside(std::string& problem);
    OpenResult ReplaceDamaged(std::string& problem);
    OpenResult CheckFile(std::string& problem);
    OpenResult ReadVersion(int& version, std::string& problem);
    OpenResult PrepareFile(int version, std::string& problem);
    // The sync mode of Saves: NORMAL with the write-ahead log, FULL without it.
    bool SetSavedSync();
    OpenResult Load(std::string& problem);
    bool PrepareStatements();
    // Starts the syncing thread at the first Save; false leaves every Save syncing itself.
    void StartSyncing();
    void CloseFile(bool checkpoint);
    bool WriteChanges();
    bool WriteRow(const std::string& key, const Value& value);
    bool DeleteRow(const std::string& key);
    void Set(const std::string& key, Value value);

    std::filesystem::path filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    // A file written by a newer build: read, never written.
    bool readOnly_ = false;
    // The file keeps a write-ahead log, so its syncs can run beside the game (see Save).
    bool walMode_ = false;
    PrefSyncer syncer_;

    // Held by every change, save, open and close; reads take no lock, since a save from the
    // watchdog changes no value.
    mutable std::timed_mutex mutex_;
    std::unordered_map<std::string, Value> values_;
    // Keys set or deleted since the last Save, and whether DeleteAll came first.
    std::unordered_set<std::string> dirty_;
    bool clearAll_ = false;
};

} // namespace engine
