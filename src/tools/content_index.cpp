/*
 * Fills the index that the checks share and answers lookups over it. Read goes through the content
 * step by step and moves what was logged into the report, with the file just read as the fallback
 * place. The order counts: the build list comes before the scenes, the map before the level files,
 * and the scenes before the templates, since they supply template names. The lookups work on what
 * Read stored, and FilesWithoutWord also changes the current language.
 */
#include "tools/content_index.h"

#include "app/route_file.h"
#include "engine/io/resources.h"
#include "engine/text/localization.h"
#include "tools/content_paths.h"
#include "tools/picture_recorder.h"
#include "tools/scene_facts_reader.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace game {

std::string ContentIndex::ResourceFile(const std::string& resourcePath, const char* extension) {
    return "Resources/" + resourcePath + extension;
}

// Appends to build, scenes, templates and unlisted without clearing them, so a second call on the
// same object would list their entries twice.
void ContentIndex::Read(engine::LogCapture& capture, CheckReport& report) {
    ReadBuild(capture, report);
    // A map that does not parse is reported by its reader.
    if (!map.Load() && !engine::Resources::Exists(GameMap::resourcePath))
        report.Error({ResourceFile(GameMap::resourcePath), 0}, "the game map was not found");
    report.TakeLog(capture, ResourceFile(GameMap::resourcePath));
    ReadLevels(capture, report);
    // A missing route is not reported here; hasRoute stays false, as it does when the file exists
    // but does not read.
    hasRoute = engine::Resources::Exists(RouteFile::resourcePath) && RouteFile::Read(route);
    report.TakeLog(capture, ResourceFile(RouteFile::resourcePath));
    hasStand = stand.Load();
    report.TakeLog(capture, ResourceFile(StandFile::resourcePath));
    ReadLanguages(capture, report);
    // Created before the scenes, templates and unlisted files are read and asked after them, so
    // that pictures covers all three.
    PictureRecorder recorder;
    // Entries whose file is missing are read too, which keeps scenes[i] in step with build[i].
    for (size_t i = 0; i < build.size(); ++i)
        scenes.push_back(SceneFactsReader::Read(build[i], static_cast<int>(i), capture, report));
    ReadTemplates(capture, report);
    ReadUnlisted(capture, report);
    pictures = recorder.asked();
}

void ContentIndex::ReadLanguages(engine::LogCapture& capture, CheckReport& report) {
    languages = engine::Localization::AvailableLanguages();
    if (languages.empty()) report.Error({"Resources/Localization", 0}, "there is no language file");
    for (const auto& code : languages) {
        engine::Localization::SetLanguage(code);
        engine::Localization::HasKey(""); // reads the file, so that its problems are told here
        report.TakeLog(capture, "Resources/Localization/" + code + ".xml");
    }
}

// A scene file the build order leaves out is read too: what it names is named (so one
// missing line in build.xml is one error, not a warning for each of its pictures).
void ContentIndex::ReadUnlisted(engine::LogCapture& capture, CheckReport& report) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a missing Scenes folder gives an empty walk instead of an exception.
    for (auto& entry : std::filesystem::directory_iterator(engine::Resources::ContentRoot() / "Scenes", ec))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the findings come in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = "Scenes/" + path.stem().string();
        bool listed = std::any_of(build.begin(), build.end(), [&](auto& e) { return e.file == file; });
        if (!listed)
            unlisted.push_back(SceneFactsReader::Read({path.stem().string(), file, 0}, -1, capture, report));
    }
}

// Every template file, placed by a scene or not yet: a template another part of the game is
// still to place (the map panel the main menu will hold) is checked now, and its pictures count
// as shown.
std::vector<std::string> ContentIndex::TemplateFiles() {
    std::vector<std::string> names;
    const std::filesystem::path root = engine::Resources::ContentRoot();
    std::error_code ec;
    // An error, such as a missing Templates folder, ends the walk and keeps the names found so
    // far.
    for (auto it = std::filesystem::recursive_directory_iterator(root / "Templates", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".xml")
            names.push_back(
                std::filesystem::relative(it->path(), root, ec).replace_extension().generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

void ContentIndex::ReadTemplates(engine::LogCapture& capture, CheckReport& report) {
    std::vector<NamedAt> named;
    for (const auto& facts : scenes)
        named.insert(named.end(), facts.templates.begin(), facts.templates.end());
    for (const auto& name : TemplateFiles())
        named.push_back({name, {name + ".xml", 0}});
    std::set<std::string> seen;
    // A template may name templates in turn: each one read adds what it names.
    for (size_t i = 0; i < named.size(); ++i) {
        // A copy, not a reference: the insert at the end of the loop can reallocate named and
        // would leave a reference dangling.
        const NamedAt wanted = named[i];
        // Tested before seen, so a missing template is reported at every place that names it,
        // while an existing one is read once.
        if (!engine::Resources::LocateContent(wanted.name, {".xml"})) {
            report.Error(wanted.place,
                         "the template \"" + wanted.name + "\" does not exist (no " + wanted.name + ".xml)");
            continue;
        }
        // This also ends cycles: if A names B and B names A, the second A is dropped here and adds
        // nothing more to named.
        if (!seen.insert(wanted.name).second) continue;
        templates.push_back(SceneFactsReader::ReadTemplate(wanted.name, capture, report));
        const auto& more = templates.back().templates;
        named.insert(named.end(), more.begin(), more.end());
    }
}

std::vector<const SceneFacts*> ContentIndex::AllFacts() const {
    // The pointers lead into the three vectors and hold only while those do not grow, so this is
    // for use after Read.
    std::vector<const SceneFacts*> all;
    for (const auto& facts : scenes)
        all.push_back(&facts);
    for (const auto& facts : templates)
        all.push_back(&facts);
    for (const auto& facts : unlisted)
        all.push_back(&facts);
    return all;
}

void ContentIndex::ReadBuild(engine::LogCapture& capture, CheckReport& report) {
    engine::SceneManager& manager = engine::SceneManager::Get();
    manager.LoadBuildList();
    report.TakeLog(capture, buildFile);
    // Each entry is pushed exactly once, whether its file exists or not, because BuildOrderCheck
    // compares by position.
    for (const auto& entry : manager.buildList()) {
        if (engine::Resources::LocateContent(entry.file, {".xml"})) {
            build.push_back(entry);
            continue;
        }
        report.Error({buildFile, entry.line}, "the scene \"" + entry.name + "\" names the file " +
                                                  entry.file + ".xml, which does not exist");
        // It keeps its position in the order (positions count) but is not built.
        build.push_back({entry.name, "", entry.line});
    }
}

void ContentIndex::ReadLevels(engine::LogCapture& capture, CheckReport& report) {
    int position = 0;
    for (auto location : map.Locations()) {
        // Counted before any location is skipped, so p is the place in the map: after one unnamed
        // location the next still gets 1.
        const int p = position++;
        const std::string name = engine::xml::Attr(location, "name");
        // For a repeated name the level file already held is kept, with the parameters read for
        // its first position.
        if (name.empty() || levels_.count(name)) continue;
        auto file = std::make_unique<LevelFile>();
        const std::string levelFile = ResourceFile(LevelFile::ResourcePath(name));
        if (!file->Load(name, ReportChannel::Development)) {
            report.Error(ContentPaths::Of(map.document(), location),
                         "the location \"" + name + "\" has no level file " + levelFile);
            report.TakeLog(capture, levelFile);
            continue;
        }
        // The file is stored all the same, so Level finds it and the location does not count as
        // missing one.
        if (!file->scene()) report.Error({levelFile, 0}, "the level file has no <scene> element");
        file->ReadParameters(p); // says where a number does not read
        report.TakeLog(capture, levelFile);
        levels_.emplace(name, std::move(file));
    }
}

// Unnamed and repeated locations stay in the list, so an index here is the location's position in
// the map.
std::vector<std::string> ContentIndex::Locations() const {
    std::vector<std::string> names;
    for (auto location : map.Locations())
        names.push_back(engine::xml::Attr(location, "name"));
    return names;
}

bool ContentIndex::IsLocation(const std::string& name) const {
    return !name.empty() && map.LocationNamed(name);
}

CheckPlace ContentIndex::PlaceOfLocation(const std::string& name) const {
    return ContentPaths::Of(map.document(), map.LocationNamed(name));
}

// The index keeps ownership; the pointer is valid as long as the index is.
const LevelFile* ContentIndex::Level(const std::string& location) const {
    auto found = levels_.find(location);
    return found == levels_.end() ? nullptr : found->second.get();
}

std::string ContentIndex::FolderOf(const std::string& location) const {
    const LevelFile* level = Level(location);
    return level ? engine::xml::Attr(level->scene(), "name") : std::string();
}

const SceneFacts* ContentIndex::Scene(const std::string& name) const {
    // If two build entries share a name, the first one is returned.
    for (const auto& facts : scenes)
        if (facts.name == name) return &facts;
    return nullptr;
}

std::vector<std::string> ContentIndex::FilesWithoutWord(const std::string& key) const {
    std::vector<std::string> files;
    for (const auto& code : languages) {
        engine::Localization::SetLanguage(code);
        if (!engine::Localization::HasKey(key)) files.push_back("Resources/Localization/" + code + ".xml");
    }
    // Leaves English selected whatever was current before, so later lookups do not depend on which
    // language came last in the loop.
    if (!languages.empty()) engine::Localization::SetLanguage("en");
    return files;
}

} // namespace game
