/*
 * Turns a path given as text into a file under the run's content folder. Locate and LocateContent
 * differ only in their base folder and share LocateUnder, which checks the text, tries the
 * extensions in turn, checks for links that lead outside and records the find. The root and the
 * record live in the run's state, so the class itself holds no data. ReadFile opens the path it is
 * given without these checks.
 */
#include "engine/io/resources.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The run's content folder (the engine sets it from its configuration).
struct ContentRoot {
    fs::path root = "content";
};
fs::path& Root() {
    return Run<ContentRoot>().root;
}

// The files the run located, first-found order, each once.
struct LocatedFiles {
    std::vector<fs::path> files;
    std::unordered_set<std::string> seen;
    void Note(const fs::path& file) {
        // The set tells whether the path's text is new, so a file found again keeps its first
        // place in the list.
        if (seen.insert(file.string()).second) files.push_back(file);
    }
};

// The result is always false, so a check can report and fail in one return statement.
bool Refuse(std::string_view path, const char* why) {
    Console::Error("RESOURCES: refused path \"" + std::string(path) + "\": " + why);
    return false;
}

// The file must still be inside `base` once links are followed.
bool InsideOnceResolved(const fs::path& base, const fs::path& file) {
    std::error_code ec;
    auto b = fs::weakly_canonical(base, ec);
    auto f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    auto bs = b.native(), fsn = f.native();
    // The separator test keeps out a sibling that shares the prefix: with base /g/Resources,
    // /g/Resources2/a matches all the base's characters, but the next one is '2', not '/'.
    return fsn.size() > bs.size() && fsn.compare(0, bs.size(), bs) == 0 && fsn[bs.size()] == '/';
}

// `relative` is a safe path (no "..", not absolute): without a link below `base` the file is
// inside, and only a link makes resolving every folder of both paths worth its cost.
bool Inside(const fs::path& base, const fs::path& relative) {
    fs::path at = base;
    std::error_code ec;
    for (const auto& part : relative) {
        at /= part;
        // The first link met settles it, because the full resolve follows every later one too. A
        // link in `base` itself is not looked for, so the content folder may be one.
        if (fs::is_symlink(fs::symlink_status(at, ec))) return InsideOnceResolved(base, base / relative);
    }
    return true;
}

std::optional<fs::path> LocateUnder(const fs::path& base, std::string_view path,
                                    std::initializer_list<const char*> extensions) {
    if (!Resources::IsSafePath(path)) return std::nullopt;
    for (const char* ext : extensions) {
        const fs::path relative = std::string(path) + ext;
        fs::path candidate = base / relative;
        std::error_code ec;
        // A folder of the same name is passed over, which matters for the empty extension; with
        // the error code a missing file gives false instead of throwing.
        if (!fs::is_regular_file(candidate, ec)) continue;
        if (!Inside(base, relative)) {
            Refuse(path, "it leads out of the content folder");
            // A refusal ends the search: the remaining extensions are not tried.
            return std::nullopt;
        }
        Run<LocatedFiles>().Note(candidate);
        return candidate;
    }
    return std::nullopt;
}
} // namespace

void Resources::SetContentRoot(const fs::path& contentDir) {
    Root() = contentDir;
}
const fs::path& Resources::ContentRoot() {
    return Root();
}
fs::path Resources::ResourcesRoot() {
    return Root() / "Resources";
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) return Refuse(path, "it is empty");
    if (path.front() == '/') return Refuse(path, "it is absolute");
    if (path.find('\\') != std::string_view::npos) return Refuse(path, "it holds a backslash");
    if (path.find(':') != std::string_view::npos) return Refuse(path, "it holds a colon");
    if (path.find('\0') != std::string_view::npos) return Refuse(path, "it holds a NUL");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Whole parts are compared, so "a/../b" is refused at its second part while "a..b" passes.
        if (path.substr(start, end - start) == "..") return Refuse(path, "it leaves the resources folder");
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string; nullopt means that it could not be opened.
    return ss.str();
}

std::optional<fs::path> Resources::Locate(std::string_view path,
                                          std::initializer_list<const char*> extensions) {
    return LocateUnder(ResourcesRoot(), path, extensions);
}

std::optional<fs::path> Resources::LocateContent(std::string_view path,
                                                 std::initializer_list<const char*> extensions) {
    return LocateUnder(Root(), path, extensions);
}

// The reference is to the live list: a later find may add to it and invalidate iterators held by
// the caller.
const std::vector<fs::path>& Resources::FilesLocated() {
    return Run<LocatedFiles>().files;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path, {".xml", ".txt", ".json", ""});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

bool Resources::Exists(std::string_view path) {
    // This list is wider than LoadText's, so true does not promise text: a path with only a .png
    // behind it exists, yet LoadText gives nullopt.
    return Locate(path, {"", ".xml", ".txt", ".json", ".png", ".svg", ".jpg", ".ogg", ".wav", ".ttf", ".otf"})
        .has_value();
}

} // namespace engine
