#pragma once
// Decodes pictures (PNG or SVG files) on worker threads: a scene queues every picture it
// names while it is built, and by the time the first frame draws most are decoded. Each
// result is the RGBA surface, to become a texture on the main thread, and the alpha of
// every pixel, which hit tests keep once the surface is gone. Taking a picture no worker
// has started decodes it on the taking thread, so nothing waits behind a long queue.
#include <SDL.h>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct DecodedPicture {
    // RGBA32, owned by whoever took it; null when the file could not be read (see error).
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    // One byte a pixel, rows from the top; empty when every pixel is opaque.
    std::vector<std::uint8_t> alpha;
    std::string error;
};

class PictureDecoder {
public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;

    // Decodes on up to `workers` threads (started when the first picture is queued); 0 decodes
    // every picture on the thread that takes it.
    explicit PictureDecoder(int workers);
    // Stops the workers; pictures not taken are dropped.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    Ticket Queue(std::filesystem::path file);
    // Pictures queued from now on are decoded before those queued earlier (a new scene's
    // before what the old one had not yet shown), in the order they are queued.
    void StartBatch();
    // The files queued and not yet started, in the order the workers will take them.
    std::vector<std::filesystem::path> Pending() const;
    // Whether the picture is decoded and can be taken without waiting.
    bool Done(const Ticket& ticket) const;
    // The decoded picture, waiting for a worker busy with it; each ticket is taken once.
    DecodedPicture Take(const Ticket& ticket);

    // Decodes `file` on the calling thread, for a picture nobody queued.
    static DecodedPicture DecodeNow(const std::filesystem::path& file);

    // What the workers of this machine should number for pictures: one core stays the
    // scene builder's.
    static int WorkersForThisMachine();

private:
    void Work();
    void StartWorkers();
    // The first queued picture no thread has started; null when there is none. Under the lock.
    Ticket NextQueued();
    bool HasQueued() const;

    int workerCount_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Ticket> queue_;
    // The newest batch: this many tickets at the queue's front.
    std::size_t batchAtFront_ = 0;
    bool stopping_ = false;
};

} // namespace engine
