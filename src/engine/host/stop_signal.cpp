/*
 * Turns SIGTERM and SIGINT into a note for the frame loop, and runs the watchdog that ends the
 * process when the note gets no answer. The handler and the watchdog share the atomics and the
 * semaphore at namespace scope. The constructor resets them before it installs the handlers, and
 * the destructor takes the handlers out before the semaphore is destroyed.
 */
#include "engine/host/stop_signal.h"

#include "engine/io/pref_store.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <semaphore.h>
#include <string>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// Shared with the handler: only lock-free atomics and the semaphore.
std::atomic<int> received{0};
std::atomic<int> count{0};
std::atomic<bool> closing{false};
sem_t wake;
struct sigaction previous[2];

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// The exchange succeeds only from 0, so the first signal decides the exit status: SIGINT followed
// by SIGTERM stays SIGINT. The count rises before the post, so that the woken watchdog sees it.
extern "C" void OnStopSignal(int signal) {
    // sem_post may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    int none = 0;
    received.compare_exchange_strong(none, signal);
    count.fetch_add(1);
    sem_post(&wake);
    errno = savedErrno;
}

// Waits for the semaphore until `deadline` (none: for ever); false when the time ran out.
bool WaitForWake(const timespec* deadline) {
    while (true) {
        const int rc = deadline ? sem_timedwait(&wake, deadline) : sem_wait(&wake);
        if (rc == 0) return true;
        if (errno != EINTR) return false;
    }
}

// sem_timedwait takes an absolute CLOCK_REALTIME time with less than a whole second in tv_nsec.
// For 1500 ms from 10.7 s, ns is 1200000000, so tv_sec gains 1 + 1 and the result is 12.2 s.
timespec After(std::chrono::milliseconds span) {
    timespec at{};
    clock_gettime(CLOCK_REALTIME, &at);
    const long long ns = at.tv_nsec + static_cast<long long>(span.count() % 1000) * 1000000;
    at.tv_sec += static_cast<time_t>(span.count() / 1000 + ns / 1000000000);
    at.tv_nsec = static_cast<long>(ns % 1000000000);
    return at;
}

void WriteLine(const std::string& line) {
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, left);
        if (n <= 0 && errno != EINTR) return;
        if (n > 0) p += n, left -= static_cast<size_t>(n);
    }
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

} // namespace

StopSignal::StopSignal(PrefStore* store, std::filesystem::path removeAtEnd)
    : store_(store), removeAtEnd_(std::move(removeAtEnd)) {
    received = 0;
    count = 0;
    closing = false;
    sem_init(&wake, 0, 0);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &action, &previous[i]);
    watchdog_ = std::thread([this] { Watch(); });
}

StopSignal::~StopSignal() {
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
    // Set before the post, since Watch tests it on waking; the join then keeps the semaphore alive
    // until its waiter is gone.
    closing = true;
    sem_post(&wake);
    watchdog_.join();
    sem_destroy(&wake);
}

int StopSignal::Received() const {
    return received.load();
}

void StopSignal::Watch() {
    WaitForWake(nullptr);
    if (closing) return;
    // The frame loop has kStuckFrame to see the signal and close the run, which ends this
    // thread; a second signal ends the wait at once.
    const timespec deadline = After(kStuckFrame);
    // The deadline is absolute, so repeated wakes cannot lengthen the wait.
    while (count.load() < 2 && !closing)
        if (!WaitForWake(&deadline)) break;
    if (!closing) EndStuckRun();
}

void StopSignal::EndStuckRun() {
    const int signal = received.load();
    WriteLine(std::string("curio: ") + SignalName(signal) + " and the frame did not end; ");
    bool saved = store_ && store_->SaveWithin(kStoreWait);
    WriteLine(saved    ? "the store was saved; ending now\n"
              : store_ ? "the store could not be saved (its last save stays); ending now\n"
                       : "ending now\n");
    std::error_code ec;
    // With the error_code a failed removal does not throw, and _exit is still reached.
    if (!removeAtEnd_.empty()) std::filesystem::remove_all(removeAtEnd_, ec);
    _exit(ExitStatus(signal));
}

} // namespace engine
