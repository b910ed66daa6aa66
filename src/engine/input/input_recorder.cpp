/*
 * Holds one C file handle that Open sets and Close clears; Write, EndFrame and Close do nothing
 * while it is null, so a caller that keeps no record can still call them.
 */
#include "engine/input/input_recorder.h"

#include "engine/base/console.h"

#include <cerrno>
#include <cstring>

namespace engine {

// A recorder destroyed without Close leaves no end line, so a replay of that record stops after
// its last event.
InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::filesystem::path& file, const RecordHeader& header) {
    file_ = std::fopen(file.string().c_str(), "w");
    if (!file_) {
        Console::Error("INPUT: the record \"" + file.string() +
                       "\" cannot be written: " + std::strerror(errno));
        return false;
    }
    std::fputs(InputRecord::HeaderText(header).c_str(), file_);
    return true;
}

void InputRecorder::Write(std::uint64_t frame, const InputEvent& event) {
    if (!file_) return;
    std::fprintf(file_, "%llu %s\n", static_cast<unsigned long long>(frame), event.ToText().c_str());
}

void InputRecorder::EndFrame() {
    if (file_) std::fflush(file_);
}

void InputRecorder::Close(std::uint64_t lastFrame) {
    if (!file_) return;
    std::fprintf(file_, "%llu end\n", static_cast<unsigned long long>(lastFrame));
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace engine
