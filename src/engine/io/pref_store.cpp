#include "engine/io/pref_store.h"

#include "engine/base/console.h"
#include "engine/io/player_prefs.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* fileName = "prefs.sqlite";
// Bump when the table changes, and teach PrepareFile to migrate the older versions.
constexpr int schemaVersion = 1;
// Another copy of the game may hold the file for a moment; longer than that means trouble.
constexpr int busyTimeoutMs = 250;

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs fixed SQL text that takes no values; anything from outside goes through bound parameters.
bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* st, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs fixed SQL that answers one row; false with the problem when it fails.
bool PragmaRow(sqlite3* db, const char* sql, std::string& answer, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    bool ok = rc == SQLITE_ROW;
    answer = ok ? ColumnText(st, 0) : ErrorText(db);
    sqlite3_finalize(st);
    return ok;
}

// The integrity report spans lines and may list every page: keep the console line short.
std::string OneLine(std::string text) {
    constexpr size_t longest = 240;
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The store's own files: a symbolic link in place of any of them could lead SQLite to
// create or write a file outside the data folder.
constexpr const char* kSuffixes[] = {"", "-wal", "-shm", "-journal"};

bool IsLink(const fs::path& file) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(file, ec));
}

// Progress is the player's alone: the folder, when this run makes it, is 0700.
bool MakeDataFolder(const fs::path& dataDir, std::error_code& ec) {
    const bool existed = fs::exists(dataDir, ec);
    fs::create_directories(dataDir, ec);
    if (ec) return false;
    if (!existed) fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return !ec;
}

// Creates the store's file with mode 0600 when it is missing (SQLite then gives its log and
// index the same mode) and takes group and others' access from files an older build made.
void MakeFilesPrivate(const fs::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    for (const char* suffix : kSuffixes) {
        fs::path f = WithSuffix(file, suffix);
        if (!IsLink(f) && fs::exists(f, ec))
            fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
}

// Moves a damaged file and its write-ahead log to a name of their own, so that nothing the
// player had is thrown away and a fresh store never replays the old log.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& why) {
    std::string stamp = TimeStamp();
    aside = WithSuffix(file, ".damaged-" + stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = WithSuffix(file, ".damaged-" + stamp + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    fs::path wal = WithSuffix(file, "-wal");
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0) fs::rename(wal, WithSuffix(aside, "-wal"), ec);
    if (ec) {
        why = "its log " + wal.string() + " could not be moved: " + ec.message();
        return false;
    }
    // An empty log and the shared-memory index hold nothing of their own.
    fs::remove(wal, ec);
    fs::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

} // namespace

// A link in place of one of the store's files is moved aside (the link, not what it points
// to), so the store stays a file of its own inside the data folder.
bool PrefStore::MoveLinksAside(std::string& problem) {
    for (const char* suffix : kSuffixes) {
        const fs::path file = WithSuffix(filePath_, suffix);
        if (!IsLink(file)) continue;
        std::error_code ec;
        const fs::path target = fs::read_symlink(file, ec);
        fs::path aside = WithSuffix(file, ".link-" + TimeStamp());
        for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
            aside = WithSuffix(file, ".link-" + TimeStamp() + "-" + std::to_string(n));
        fs::rename(file, aside, ec);
        if (ec) {
            problem = file.string() + " is a symbolic link to " + target.string() +
                      " and could not be moved aside (" + ec.message() + ")";
            return false;
        }
        Console::Error("PREFS: " + file.string() + " is a symbolic link to " + target.string() +
                       "; the store is not followed out of the data folder: the link is kept aside as " +
                       aside.string());
    }
    return true;
}

PrefStore::~PrefStore() {
    std::lock_guard lock(mutex_);
    CloseFile(true);
    if (PlayerPrefs::Current() == this) PlayerPrefs::SetCurrent(nullptr);
}

bool PrefStore::Open(const fs::path& dataDir) {
    Close();
    std::lock_guard lock(mutex_);
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    filePath_ = dataDir / fileName;
    std::error_code ec;
    if (!MakeDataFolder(dataDir, ec)) {
        Console::Error("PREFS: cannot create the data folder " + dataDir.string() + ": " + ec.message() +
                       "; preferences are kept in memory only");
        return false;
    }
    if (!fs::exists(fs::symlink_status(filePath_, ec)))
        Console::Info("PREFS: no store at " + filePath_.string() + " yet; starting a fresh one");

    std::string problem;
    OpenResult result = OpenFile(problem);
    if (result == OpenResult::Damaged) result = ReplaceDamaged(problem);
    if (result == OpenResult::Ok) return true;
    Console::Error("PREFS: cannot open " + filePath_.string() + ": " + problem +
                   "; preferences are kept in memory only");
    CloseFile(false);
    values_.clear();
    return false;
}

PrefStore::OpenResult PrefStore::ReplaceDamaged(std::string& problem) {
    CloseFile(false);
    values_.clear();
    fs::path aside;
    std::string why;
    if (!MoveAside(filePath_, aside, why)) {
        problem = "it is damaged (" + problem + ") and could not be kept aside (" + why + ")";
        return OpenResult::Failed;
    }
    Console::Error("PREFS: " + filePath_.string() + " is damaged (" + problem + "); kept aside as " +
                   aside.string() + ", starting a fresh store");
    return OpenFile(problem);
}

void PrefStore::Close() {
    std::lock_guard lock(mutex_);
    if (db_ && HasUnsavedChangesLocked())
        Console::Warning("PREFS: closing " + filePath_.string() + " with unsaved changes; they are dropped");
    CloseFile(true);
}

PrefStore::OpenResult PrefStore::OpenFile(std::string& problem) {
    readOnly_ = false;
    walMode_ = false;
    if (!MoveLinksAside(problem)) return OpenResult::Failed;
    MakeFilesPrivate(filePath_);
    // NOFOLLOW: a link put in place after the check above is refused, not followed.
    int rc = sqlite3_open_v2(filePath_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        problem = ErrorText(db_);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);

    // Only reads until the file is known to be ours: a damaged one is kept aside as found.
    int version = 0;
    OpenResult result = CheckFile(problem);
    if (result == OpenResult::Ok) result = ReadVersion(version, problem);
    if (result == OpenResult::Ok && version > 0) result = Load(problem);
    if (result != OpenResult::Ok || readOnly_) return result;
    result = PrepareFile(version, problem);
    if (result != OpenResult::Ok) return result;
    if (PrepareStatements()) return OpenResult::Ok;
    problem = ErrorText(db_);
    return OpenResult::Failed;
}

PrefStore::OpenResult PrefStore::CheckFile(std::string& problem) {
    // quick_check reads every page once; the store is small, so this costs little at start.
    std::string answer;
    int rc = SQLITE_OK;
    if (!PragmaRow(db_, "PRAGMA quick_check", answer, rc)) {
        problem = answer;
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    if (answer == "ok") return OpenResult::Ok;
    problem = "integrity check: " + OneLine(answer);
    return OpenResult::Damaged;
}

PrefStore::OpenResult PrefStore::ReadVersion(int& version, std::string& problem) {
    std::string answer;
    int rc = SQLITE_OK;
    if (!PragmaRow(db_, "PRAGMA user_version", answer, rc)) {
        problem = answer;
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    version = std::atoi(answer.c_str());
    if (version < 0) {
        problem = "unknown format version " + answer;
        return OpenResult::Damaged;
    }
    if (version == 0) {
        // Every file of ours has a version; tables without one belong to some other program.
        if (!PragmaRow(db_, "SELECT count(*) FROM sqlite_master", answer, rc)) {
            problem = answer;
            return OpenResult::Failed;
        }
        if (answer == "0") return OpenResult::Ok;
        problem = "it holds tables but no format version, so it is no preference store";
        return OpenResult::Damaged;
    }
    if (version > schemaVersion) {
        // A newer build wrote this file: read what we understand and leave the file as it is,
        // so going back to that build finds the player's progress untouched.
        Console::Error("PREFS: " + filePath_.string() + " has format version " + answer + ", newer than " +
                       std::to_string(schemaVersion) + "; it is read but never written by this build");
        readOnly_ = true;
    }
    return OpenResult::Ok;
}

// Sets up crash safety and creates the table of a new file.
PrefStore::OpenResult PrefStore::PrepareFile(int version, std::string& problem) {
    // A Save is one append to the write-ahead log, ended by a commit frame; a crash at any moment
    // leaves either the whole Save or none of it, and the last completed Save is kept. With
    // NORMAL the commit does not wait for the disk: once written, the kernel holds it, so a
    // killed game keeps it; the syncing thread's checkpoint syncs the log moments later, which
    // is when it survives a power cut too (docs/backends.md). Where the file system cannot
    // share memory SQLite keeps its rollback journal, and FULL makes each Save sync itself.
    //
    // A new file holds nothing of the player's yet, so making it waits on no disk: a power cut
    // in these moments leaves at worst a damaged empty file, which the next start keeps aside
    // and begins anew. A killed game still leaves the table whole or absent, as SQLite writes
    // each step atomically for the kernel either way.
    const bool fresh = version == 0;
    if (fresh && !Exec(db_, "PRAGMA synchronous=OFF")) {
        problem = ErrorText(db_);
        return OpenResult::Failed;
    }
    std::string mode;
    int rc = SQLITE_OK;
    walMode_ = PragmaRow(db_, "PRAGMA journal_mode=WAL", mode, rc) && mode == "wal";
    if (!fresh && !SetSavedSync()) {
        problem = ErrorText(db_);
        return OpenResult::Failed;
    }
    if (version == schemaVersion) return OpenResult::Ok;
    // The table and its version are written together, so a crash leaves a file with both or none.
    bool created = Exec(db_, "BEGIN IMMEDIATE") &&
                   Exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
                   Exec(db_, "PRAGMA user_version=1") && Exec(db_, "COMMIT");
    static_assert(schemaVersion == 1, "write the new version above and migrate older files here");
    if (created && (!fresh || SetSavedSync())) return OpenResult::Ok;
    problem = ErrorText(db_);
    Exec(db_, "ROLLBACK");
    return OpenResult::Failed;
}

bool PrefStore::SetSavedSync() {
    return Exec(db_, walMode_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
}

PrefStore::OpenResult PrefStore::Load(std::string& problem) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) break;
        std::string key = ColumnText(st, 0);
        switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(st, 1);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                values_[key] = static_cast<int>(number);
            else
                Console::Warning("PREFS: " + filePath_.string() + ": key \"" + key + "\" holds " +
                                 std::to_string(number) + ", too large for an int; it is ignored");
            break;
        }
        case SQLITE_FLOAT:
            values_[key] = static_cast<float>(sqlite3_column_double(st, 1));
            break;
        case SQLITE_TEXT:
            values_[key] = ColumnText(st, 1);
            break;
        default:
            Console::Warning("PREFS: " + filePath_.string() + ": key \"" + key +
                             "\" holds no int, float or string; it is ignored");
        }
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    problem = ErrorText(db_);
    values_.clear();
    // A newer build may have changed the table: leave its file alone.
    if (readOnly_) return OpenResult::Failed;
    // A readable file of our version without a usable table is not a store of ours.
    return IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : OpenResult::Failed;
}

bool PrefStore::PrepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v2(db_, sql, -1, st, nullptr) == SQLITE_OK;
    };
    return prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &erase_) && prepare("DELETE FROM prefs", &eraseAll_);
}

void PrefStore::StartSyncing() {
    if (!walMode_ || syncer_.IsRunning()) return;
    // Checkpoints wait on the disk: they move to the syncing thread, or stay in Save, synced.
    if (syncer_.Start(filePath_)) {
        sqlite3_wal_autocheckpoint(db_, 0);
        return;
    }
    Exec(db_, "PRAGMA synchronous=FULL");
    walMode_ = false;
}

void PrefStore::CloseFile(bool checkpoint) {
    // The syncing connection goes first, so closing the game's own folds the log in and syncs.
    syncer_.Stop();
    for (sqlite3_stmt** st : {&upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (!db_) return;
    // A damaged file is moved aside as found: closing must not fold its log into it.
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

bool PrefStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PrefStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void PrefStore::SetFloat(const std::string& key, float value) {
    if (std::isnan(value)) {
        Console::Warning("PREFS: SetFloat(\"" + key + "\") was given NaN; the key keeps its value");
        return;
    }
    Set(key, value);
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PrefStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void PrefStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
    // Marked even when absent from memory: the file may hold a row that loading skipped.
    dirty_.insert(key);
}

void PrefStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PrefStore::HasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return HasUnsavedChangesLocked();
}

bool PrefStore::Save() {
    std::lock_guard lock(mutex_);
    return SaveLocked();
}

bool PrefStore::SaveWithin(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (!lock.try_lock_for(wait)) return false;
    return SaveLocked();
}

bool PrefStore::SaveLocked() {
    if (!db_) {
        std::string where =
            filePath_.empty() ? std::string("no file was opened") : filePath_.string() + " is not open";
        Console::Error("PREFS: cannot save: " + where + "; changes are kept in memory only");
        return false;
    }
    if (readOnly_) {
        Console::Error("PREFS: cannot save: " + filePath_.string() +
                       " belongs to a newer build; changes are kept in memory only");
        return false;
    }
    if (!HasUnsavedChangesLocked()) return true;
    StartSyncing();
    if (WriteChanges()) {
        dirty_.clear();
        clearAll_ = false;
        if (syncer_.IsRunning()) syncer_.Poke();
        return true;
    }
    std::string why = ErrorText(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    Console::Error("PREFS: cannot save " + filePath_.string() + ": " + why + "; changes are kept in memory");
    return false;
}

bool PrefStore::WriteChanges() {
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    if (clearAll_) {
        int rc = sqlite3_step(eraseAll_);
        sqlite3_reset(eraseAll_);
        if (rc != SQLITE_DONE) return false;
    }
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        bool written = it == values_.end() ? DeleteRow(key) : WriteRow(key, it->second);
        if (!written) return false;
    }
    return Exec(db_, "COMMIT");
}

bool PrefStore::WriteRow(const std::string& key, const Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto number = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 2, *number);
    if (auto real = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 2, static_cast<double>(*real));
    if (auto text = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

bool PrefStore::DeleteRow(const std::string& key) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(erase_);
    sqlite3_reset(erase_);
    sqlite3_clear_bindings(erase_);
    return rc == SQLITE_DONE;
}

} // namespace engine
