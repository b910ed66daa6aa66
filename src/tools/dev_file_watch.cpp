/*
 * Keeps one stamp per file and reports a file when a fresh stamp differs from the stored one.
 */
#include "tools/dev_file_watch.h"

namespace game {

namespace fs = std::filesystem;

DevFileWatch::Stamp DevFileWatch::StampOf(const fs::path& file) {
    std::error_code ec;
    Stamp stamp;
    stamp.time = fs::last_write_time(file, ec);
    // An unreadable or missing file gets the default stamp, so it is reported once when it goes,
    // not on every poll.
    if (ec) return {};
    stamp.size = fs::file_size(file, ec);
    stamp.exists = !ec;
    return stamp;
}

void DevFileWatch::Watch(const fs::path& file) {
    stamps_.emplace(file, StampOf(file));
}

std::vector<fs::path> DevFileWatch::Changed() {
    std::vector<fs::path> changed;
    for (auto& [file, stamp] : stamps_) {
        Stamp now = StampOf(file);
        if (now == stamp) continue;
        stamp = now;
        changed.push_back(file);
    }
    return changed;
}

} // namespace game
