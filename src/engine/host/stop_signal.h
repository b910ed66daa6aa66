#pragma once
// Stopping the program on SIGTERM and SIGINT. The handler does only what a signal handler
// may: it notes the signal in a lock-free atomic and wakes a watchdog thread through a
// semaphore. The frame loop reads the note between frames and ends the run as a quit does,
// saving the store first. A frame that has not ended kStuckFrame after the signal (a loop
// in game code), or a second signal, is not waited for: the watchdog saves the store itself,
// under the store's lock so that no change is caught half made, writes one line with
// write(2) and ends the process with _exit, running no destructor that the stuck frame may
// be inside of. Nothing else is touched from the watchdog.
#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {

class PrefStore;

class StopSignal {
public:
    static constexpr std::chrono::milliseconds kStuckFrame{2000};
    // How long the watchdog waits for a change in progress before it ends without saving.
    static constexpr std::chrono::milliseconds kStoreWait{1000};

    // Installs the handlers and starts the watchdog, which saves `store` (when not null)
    // before it ends a stuck run, and removes `removeAtEnd` (a replay's own data folder; none
    // when empty). One at a time.
    explicit StopSignal(PrefStore* store, std::filesystem::path removeAtEnd = {});
    // Stops the watchdog and puts back the handlers found at construction.
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that asked the run to stop; 0 while none has.
    int Received() const;
    // The exit status of a run stopped by `signal`: 128 + its number, as a shell reports it.
    static int ExitStatus(int signal) { return 128 + signal; }

private:
    void Watch();
    [[noreturn]] void EndStuckRun();

    PrefStore* store_;
    std::filesystem::path removeAtEnd_;
    std::thread watchdog_;
};

} // namespace engine
