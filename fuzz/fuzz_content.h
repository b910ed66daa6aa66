#pragma once
// What the reader fuzzers share: a private content folder for the run, the input as text,
// and the check that stops the run loudly when an invariant of a reader does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A content folder of its own for this process, so that parallel runs never share files;
// removed when the run ends.
inline std::filesystem::path ContentDir(const char* reader) {
    static const auto dir = std::filesystem::temp_directory_path() /
                            ("curio-fuzz-" + std::string(reader) + "-" + std::to_string(::getpid()));
    // Registered once the folder's name exists, so it is removed before the name goes.
    static const bool removedAtExit = [] {
        return std::atexit([] {
                   std::error_code ec;
                   std::filesystem::remove_all(ContentDir(""), ec);
               }) == 0;
    }();
    (void)removedAtExit;
    return dir;
}

inline void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// An invariant of the reader failed: libFuzzer keeps the input that did it.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "fuzz invariant broken: %s %s\n", what, detail.c_str());
    std::abort();
}

inline void Check(bool ok, const char* what, const std::string& detail = "") {
    if (!ok) Fail(what, detail);
}

} // namespace fuzz
