#pragma once
// Writes a run's input to a record file as it happens; a line per event, flushed every
// frame, so that even a run that dies leaves its record behind.
#include "engine/input/input_record.h"

#include <cstdio>
#include <filesystem>

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Starts the file with its header; false (reported) when it cannot be written.
    bool Open(const std::filesystem::path& file, const RecordHeader& header);
    void Write(std::uint64_t frame, const InputEvent& event);
    void EndFrame();
    // Writes the "end" line for the last frame run and closes the file.
    void Close(std::uint64_t lastFrame);
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

} // namespace engine
