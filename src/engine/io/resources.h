#pragma once
// Resources by path without extension under <content>/Resources ("Levels/Workshop",
// "Images/Workshop/cup"). A path that would leave that folder is refused and reported.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The run's content folder: the engine's configured one ("content" outside any engine).
    static void SetContentRoot(const std::filesystem::path& contentDir);
    static const std::filesystem::path& ContentRoot();
    static std::filesystem::path ResourcesRoot();

    // The text of a resource (.xml, .txt or .json, or the exact name); nullopt when absent.
    static std::optional<std::string> LoadText(std::string_view path);
    // Whether a resource of any known kind exists at that path.
    static bool Exists(std::string_view path);
    // The file behind a resource path with one of the extensions (tried in order);
    // nullopt when absent or refused.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       std::initializer_list<const char*> extensions);
    // The same for a file of the content folder itself (scenes, templates, build list).
    static std::optional<std::filesystem::path> LocateContent(std::string_view path,
                                                              std::initializer_list<const char*> extensions);
    // False (and a reported error) for a path that is absolute, climbs with "..", or
    // holds a backslash, a drive colon or a NUL.
    static bool IsSafePath(std::string_view path);

    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Every file this run located (through Locate, LocateContent, LoadText or Exists), in the
    // order each was first found: what a development run watches for changes.
    static const std::vector<std::filesystem::path>& FilesLocated();
};

} // namespace engine
