/*
 * Turns the path a reader reports into a file name relative to the content folder, paired with a
 * line number where one is known. Of and FromWhere resolve their file part through FileOf, which
 * hands back the path it was given when it finds nothing, so a report still has a place to name.
 */
#include "tools/content_paths.h"

#include "engine/io/resources.h"

#include <filesystem>

namespace game {

namespace fs = std::filesystem;

namespace {
std::string Relative(const fs::path& file) {
    std::error_code ec;
    auto relative = fs::relative(file, engine::Resources::ContentRoot(), ec);
    return ec ? file.generic_string() : relative.generic_string();
}
} // namespace

std::string ContentPaths::FileOf(const std::string& readerPath) {
    if (readerPath.empty() || !engine::Resources::IsSafePath(readerPath)) return readerPath;
    std::error_code ec;
    if (fs::is_regular_file(engine::Resources::ContentRoot() / readerPath, ec)) return readerPath;
    for (const auto& found :
         {engine::Resources::Locate(readerPath, {".xml", ".txt", ".json", ".png", ".svg", ".ogg", ".wav"}),
          engine::Resources::LocateContent(readerPath, {".xml"})})
        if (found) return Relative(*found);
    return readerPath;
}

CheckPlace ContentPaths::Of(const engine::xml::Document& doc, pugi::xml_node node) {
    return {FileOf(doc.path()), node ? doc.LineOf(node) : 0};
}

CheckPlace ContentPaths::FromWhere(const std::string& where) {
    // The last colon divides file from line: "Scenes/Kitchen.xml:12" gives that file and 12.
    auto colon = where.rfind(':');
    if (colon == std::string::npos) return {FileOf(where), 0};
    int line = 0;
    try {
        line = std::stoi(where.substr(colon + 1));
    } catch (...) {
        return {FileOf(where), 0};
    }
    return {FileOf(where.substr(0, colon)), line};
}

bool ContentPaths::ResourceExists(const std::string& path, std::initializer_list<const char*> extensions) {
    if (path.empty() || !engine::Resources::IsSafePath(path)) return false;
    return engine::Resources::Locate(path, extensions).has_value();
}

} // namespace game
