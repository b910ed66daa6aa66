/*
 * Walks the locations of the game map and reports missing or repeated names, level files without a
 * picture folder, and sounds that do not exist. Errors carry the line of the map or level node at
 * fault. The default background sound and the final script's music are checked once, after the
 * walk.
 */
#include "tools/location_check.h"

#include "app/audio_manager.h"
#include "tools/content_paths.h"

#include <set>

namespace game {

namespace {
using engine::xml::Attr;
using engine::xml::HasAttr;

// A sound the game map names by file name ("kitchen_loop.ogg" -> Sounds/kitchen_loop).
void CheckSound(const CheckContext& c, pugi::xml_node node, const char* attribute) {
    // The attribute is optional: leaving it out is no error, but one that is present must lead to
    // an existing sound.
    if (!HasAttr(node, attribute)) return;
    const std::string name = Attr(node, attribute);
    const std::string path = AudioManager::SoundResourcePath(name);
    if (!path.empty() && ContentPaths::SoundExists(path)) return;
    c.report.Error(ContentPaths::Of(c.index.map.document(), node),
                   std::string(attribute) + " \"" + name + "\" names no sound under Resources/Sounds");
}

void CheckLevel(const CheckContext& c, const std::string& name) {
    const LevelFile* level = c.index.Level(name);
    if (!level || !level->scene()) return; // the index said why
    if (c.index.FolderOf(name).empty())
        c.report.Error(ContentPaths::Of(level->document(), level->scene()),
                       "the level file's <scene> needs a name: the folder under Images/ of the location's "
                       "pictures and rules");
}
} // namespace

void LocationCheck::Run(const CheckContext& c) {
    const GameMap& map = c.index.map;
    std::set<std::string> seen;
    for (auto location : map.Locations()) {
        const std::string name = Attr(location, "name");
        const CheckPlace place = ContentPaths::Of(map.document(), location);
        if (name.empty()) {
            c.report.Error(place, "a location needs a name");
            // Without a name there is no level to look up and nothing to compare, so the rest is
            // skipped.
            continue;
        }
        // insert reports false for a name already in the set, so the first location passes and
        // each later one is an error. The repeated entry still has its level and sound checked.
        if (!seen.insert(name).second)
            c.report.Error(place, "the location \"" + name + "\" is on the game map twice");
        CheckLevel(c, name);
        CheckSound(c, location, "sound");
    }
    if (auto sounds = map.First("sounds")) CheckSound(c, sounds, "defaultback");
    // The last scene of the build order plays the final script's music, by that name.
    if (map.loaded() && !ContentPaths::SoundExists("Sounds/finalscript"))
        c.report.Error({"Resources/Sounds", 0}, "the final script's music Sounds/finalscript is missing");
}

} // namespace game
