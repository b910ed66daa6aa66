#include "engine/render/picture_decoder.h"

#include <SDL_image.h>
#include <algorithm>
#include <sched.h>

namespace engine {

struct PictureDecoder::Job {
    enum class State { Queued, Running, Done };
    std::filesystem::path file;
    State state = State::Queued;
    DecodedPicture result;
    ~Job() {
        if (result.surface) SDL_FreeSurface(result.surface);
    }
};

namespace {
DecodedPicture Decode(const std::filesystem::path& file) {
    DecodedPicture out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    // Most pictures decode as RGBA already: those are kept as they are, not copied.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
        out.surface = loaded;
    } else {
        out.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!out.surface) {
        out.error = SDL_GetError();
        return out;
    }
    out.width = out.surface->w;
    out.height = out.surface->h;
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    bool opaque = true;
    for (int y = 0; y < out.height; ++y) {
        const auto* row =
            static_cast<const Uint8*>(out.surface->pixels) + static_cast<ptrdiff_t>(y) * out.surface->pitch;
        std::uint8_t* to = out.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
        for (int x = 0; x < out.width; ++x) {
            to[x] = row[x * 4 + 3];
            opaque = opaque && to[x] == 255;
        }
    }
    // A background covers every pixel: its hit tests need no bytes of their own.
    if (opaque) out.alpha = {};
    return out;
}
} // namespace

DecodedPicture PictureDecoder::DecodeNow(const std::filesystem::path& file) {
    return Decode(file);
}

PictureDecoder::PictureDecoder(int workers) : workerCount_(std::max(0, workers)) {
    // The format readers start here, on the main thread, not in two workers at once.
    IMG_Init(IMG_INIT_PNG);
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        batchAtFront_ = 0;
    }
    wake_.notify_all();
    for (auto& t : workers_)
        t.join();
}

int PictureDecoder::WorkersForThisMachine() {
    // The cores this process may run on, which a phone's big cores or a container limit.
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = sched_getaffinity(0, sizeof set, &set) == 0
                    ? CPU_COUNT(&set)
                    : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

void PictureDecoder::StartWorkers() {
    for (int i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] {
            Work();
            // SDL keeps a thread's error text in storage of its own, which only this frees.
            SDL_TLSCleanup();
        });
}

PictureDecoder::Ticket PictureDecoder::Queue(std::filesystem::path file) {
    auto job = std::make_shared<Job>();
    job->file = std::move(file);
    if (workerCount_ == 0) return job;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) StartWorkers();
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(batchAtFront_), job);
        ++batchAtFront_;
    }
    wake_.notify_one();
    return job;
}

void PictureDecoder::StartBatch() {
    std::lock_guard lock(mutex_);
    batchAtFront_ = 0;
}

std::vector<std::filesystem::path> PictureDecoder::Pending() const {
    std::lock_guard lock(mutex_);
    std::vector<std::filesystem::path> out;
    for (auto& job : queue_)
        if (job->state == Job::State::Queued) out.push_back(job->file);
    return out;
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Ticket job = std::move(queue_.front());
        queue_.pop_front();
        if (batchAtFront_ > 0) --batchAtFront_;
        // The main thread may have taken it and decoded it itself.
        if (job->state != Job::State::Queued) continue;
        job->state = Job::State::Running;
        lock.unlock();
        DecodedPicture result = Decode(job->file);
        lock.lock();
        job->result = std::move(result);
        job->state = Job::State::Done;
        done_.notify_all();
    }
}

// A picture a worker is busy with is waited for; meanwhile the taking thread decodes
// pictures no worker has started, so two threads keep decoding while a large one takes long.
DecodedPicture PictureDecoder::Take(const Ticket& job) {
    std::unique_lock lock(mutex_);
    while (job->state != Job::State::Done) {
        Ticket next = job->state == Job::State::Queued ? job : NextQueued();
        if (!next) {
            done_.wait(lock, [&] { return job->state == Job::State::Done || HasQueued(); });
            continue;
        }
        next->state = Job::State::Running;
        lock.unlock();
        DecodedPicture result = Decode(next->file);
        lock.lock();
        next->result = std::move(result);
        next->state = Job::State::Done;
        done_.notify_all();
    }
    DecodedPicture out = std::move(job->result);
    job->result.surface = nullptr;
    return out;
}

bool PictureDecoder::Done(const Ticket& job) const {
    std::lock_guard lock(mutex_);
    return job->state == Job::State::Done;
}

PictureDecoder::Ticket PictureDecoder::NextQueued() {
    for (const Ticket& t : queue_)
        if (t->state == Job::State::Queued) return t;
    return nullptr;
}

bool PictureDecoder::HasQueued() const {
    for (const Ticket& t : queue_)
        if (t->state == Job::State::Queued) return true;
    return false;
}

} // namespace engine
