#pragma once
// The part of a Save that waits on the disk, done off the frame: a thread with its own
// connection to the store's file that, after each Save, folds the write-ahead log into the
// file with a passive checkpoint, which syncs the log first and the file after. The Save
// itself only appends its transaction to the log (the kernel holds it from then on, so a
// killed game keeps it); the sync that makes it last through a power cut follows within
// moments here.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class PrefSyncer {
public:
    PrefSyncer() = default;
    // Stops the thread after a last checkpoint.
    ~PrefSyncer();
    PrefSyncer(const PrefSyncer&) = delete;
    PrefSyncer& operator=(const PrefSyncer&) = delete;

    // Opens the second connection and starts the thread; false (reported) when it cannot,
    // and the store then syncs in its own Save.
    bool Start(const std::filesystem::path& file);
    bool IsRunning() const { return thread_.joinable(); }
    // Asks for a checkpoint soon; returns at once.
    void Poke();
    // Runs what was asked, waits for it, and stops the thread.
    void Stop();
    // Checkpoints done so far (for tests and benchmarks).
    int checkpointsDone() const;

private:
    void Loop();
    void Checkpoint();

    sqlite3* db_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool stopping_ = false;
    int done_ = 0;
};

} // namespace engine
