/*
 * Runs checkpoints on one background thread: Poke raises a flag under the mutex, and Loop wakes,
 * clears it and calls Checkpoint with the lock released. The mutex guards the two flags and the
 * count but not the thread or the connection, so Start and Stop must not overlap.
 */
#include "engine/io/pref_syncer.h"

#include "engine/base/console.h"

#include <sqlite3.h>

namespace engine {

PrefSyncer::~PrefSyncer() {
    Stop();
}

bool PrefSyncer::Start(const std::filesystem::path& file) {
    Stop();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
        SQLITE_OK) {
        Console::Warning("PREFS: " + file.string() + ": no second connection for syncing (" +
                         std::string(db_ ? sqlite3_errmsg(db_) : "out of memory") +
                         "); every Save syncs itself");
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = false;
        stopping_ = false;
    }
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void PrefSyncer::Poke() {
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

void PrefSyncer::Stop() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // The join must come first, since the thread uses this connection until it ends; closing null
    // does nothing.
    sqlite3_close(db_);
    db_ = nullptr;
}

int PrefSyncer::checkpointsDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void PrefSyncer::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        const bool last = stopping_;
        if (pending_) {
            // Cleared before the checkpoint, so a Poke that arrives during it brings another pass,
            // while several Pokes before it share one.
            pending_ = false;
            lock.unlock();
            Checkpoint();
            lock.lock();
            ++done_;
        }
        if (last && !pending_) return;
    }
}

void PrefSyncer::Checkpoint() {
    // Passive: it never waits for the game's own connection, which may be saving again;
    // what it could not fold in waits for the next Save's checkpoint.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace engine
