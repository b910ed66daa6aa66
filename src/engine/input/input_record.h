#pragma once
// A record of a run's input: a header with what the run needs to be reproduced, then one
// event a line with its frame. See docs/backends.md for the format.
#include "engine/input/input_event.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The highest screen density a record or the command line may give.
constexpr float kLargestDpi = 10000;

struct RecordHeader {
    std::string scene; // the scene the run started in; empty for the build list's first
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;
    int width = 1280, height = 720;
    float dpi = 96;
};

struct RecordedEvent {
    std::uint64_t frame = 0;
    InputEvent event;
};

struct InputRecord {
    RecordHeader header;
    std::vector<RecordedEvent> events; // in frame order
    // The last frame the recorded run stepped (its "end" line), or nullopt when it has none.
    std::optional<std::uint64_t> endFrame;

    // The frame a replay stops after: the end line's, else the last event's (0 when empty).
    std::uint64_t LastFrame() const;

    // Reads a record file; nullopt with `error` naming the file and line when it is wrong.
    static std::optional<InputRecord> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputRecord> Parse(const std::string& text, const std::string& where,
                                            std::string& error);
    static std::string HeaderText(const RecordHeader& header);
};

} // namespace engine
