#pragma once
// Where content lives, as `curio check` names it: files relative to the content folder
// ("Resources/Images/Map/gamemap.xml", "Scenes/Kitchen.xml"), whatever path a reader used.
#include "engine/io/xml.h"
#include "tools/check_report.h"

#include <initializer_list>
#include <string>

namespace game {

class ContentPaths {
public:
    // The content file a reader's path means: itself when it is a file of the content folder,
    // else the resource of that path with the first extension found; the path itself when
    // nothing is there.
    static std::string FileOf(const std::string& readerPath);
    // The place of `node` in `doc` (line 0 for a null node).
    static CheckPlace Of(const engine::xml::Document& doc, pugi::xml_node node);
    // "Scenes/Kitchen.xml:12" (the scene builder's form) as a place.
    static CheckPlace FromWhere(const std::string& where);
    // Whether a resource of one of the extensions exists ("Images/Kitchen/cup", {".png"}).
    static bool ResourceExists(const std::string& path, std::initializer_list<const char*> extensions);
    // Every picture a sprite path may load.
    static bool PictureExists(const std::string& path) {
        return ResourceExists(path, {".png", ".svg", ".jpg"});
    }
    static bool SoundExists(const std::string& path) { return ResourceExists(path, {".ogg", ".wav"}); }
};

} // namespace game
