#pragma once
// Files watched for changes by their modification time and size; a development run polls it
// a few times a second.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace game {

class DevFileWatch {
public:
    // Starts watching a file as it is now; a file already watched keeps its stamp.
    void Watch(const std::filesystem::path& file);
    bool Watches(const std::filesystem::path& file) const { return stamps_.count(file) != 0; }
    // The watched files that changed (or went, or came back) since they were last seen, each
    // once; they are watched on from what they are now.
    std::vector<std::filesystem::path> Changed();
    size_t size() const { return stamps_.size(); }

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    std::map<std::filesystem::path, Stamp> stamps_;
};

} // namespace game
