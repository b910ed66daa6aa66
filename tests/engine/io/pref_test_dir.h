/*
 * Gives a test a scratch folder to work in, with helpers that join names to its path, write and
 * read whole files as raw bytes, and list what is there. The folder lives exactly as long as the
 * object, so whatever keeps files open in it is best declared after it and destroyed first.
 */
#pragma once
// A fresh folder for one test under the system's temp folder, removed with its contents after.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {

class PrefTestDir {
public:
    PrefTestDir() {
        static int made = 0;
        // The process id keeps test programs that run at once apart, and the counter keeps folders
        // within one process apart: the third in process 812 ends in 812-3.
        auto name = "curio-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++made);
        path_ = std::filesystem::temp_directory_path() / name;
        // An earlier process with the same id may have left a folder of this name behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~PrefTestDir() {
        // The overload with an error code reports failure without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrefTestDir(const PrefTestDir&) = delete;
    PrefTestDir& operator=(const PrefTestDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names of the files in the folder that start with prefix, sorted.
    std::vector<std::string> Names(const std::string& prefix = "") const {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(path_)) {
            auto name = entry.path().filename().string();
            // Searching from position 0 only makes this a prefix test, and an empty prefix matches
            // every name.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

} // namespace engine
