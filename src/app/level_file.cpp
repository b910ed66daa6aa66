/*
 * Loads one location's XML and reads its settings from the first scene element. Load must come
 * first: it sets scene_ and parsed_, on which the readers depend. Each setting has a default for
 * when it is absent, so ReadParameters can build an entry even from a file that did not parse.
 */
#include "app/level_file.h"

#include "engine/io/resources.h"

#include <limits>

namespace game {

using engine::xml::Attr;
using engine::xml::HasAttr;

bool LevelFile::Load(const std::string& locationName, ReportChannel channel) {
    // Dropped before anything can fail: scene_ is only a handle into doc_, and one left from an
    // earlier load must not outlive that document's contents.
    scene_ = {};
    parsed_ = false;
    const std::string path = ResourcePath(locationName);
    auto text = engine::Resources::LoadText(path);
    if (!text) return false;
    if (!doc_.Parse(std::move(*text), path)) {
        ContentReport::ParseError(doc_, path, channel);
        // True means the file was found, not that it parsed.
        return true;
    }
    parsed_ = true;
    scene_ = FirstElement("scene");
    return true;
}

pugi::xml_node LevelFile::FirstElement(const char* tag) const {
    if (!parsed_) return {};
    auto all = engine::xml::ElementsByTag(doc_.doc(), tag);
    return all.empty() ? pugi::xml_node() : all.front();
}

bool LevelFile::IsPairs() const {
    std::string type = GameType();
    return type == "pairs" || type == "2";
}

std::string LevelFile::GameType() const {
    return Attr(scene_, "game_type");
}

int LevelFile::SkipMap() const {
    if (!HasAttr(scene_, "skip_map")) return 2;
    std::string value = Attr(scene_, "skip_map");
    if (value == "no" || value == "false") return 0;
    if (value == "yes" || value == "true") return 1;
    return 2;
}

// The scene's own attribute wins over a separate items_to_find element's count; -1 stands for no
// number given.
int LevelFile::ItemsToFind() const {
    // A count is never negative, and a pairs location doubles it: it must fit an int twice.
    constexpr int kMost = std::numeric_limits<int>::max() / 2;
    if (HasAttr(scene_, "items_to_find"))
        return ContentReport::IntAttr(doc_, scene_, "items_to_find", -1, 0, kMost);
    auto element = FirstElement("items_to_find");
    return ContentReport::IntAttr(doc_, element, "count", -1, 0, kMost);
}

// The first spelling present on the scene decides, then the element's value. Only "1" turns it on,
// yet with no setting at all the answer is true.
bool LevelFile::DrawInactive() const {
    for (const char* name : {"drawInactive", "drawinactive"})
        if (HasAttr(scene_, name)) return Attr(scene_, name) == "1";
    auto element = FirstElement("drawInactive");
    if (!HasAttr(element, "value")) return true;
    return Attr(element, "value") == "1";
}

LevelParameters LevelFile::ReadParameters(int position) const {
    // The file counts pairs but the entry counts items: 12 becomes 24, and a missing count of -1
    // becomes -2.
    const bool pairs = IsPairs();
    int baseScore = ContentReport::IntAttr(doc_, scene_, "baseScore", 10000);
    int itemScore = ContentReport::IntAttr(doc_, scene_, "itemScore", -1);
    int baseTime = ContentReport::IntAttr(doc_, scene_, "baseTime", 300);
    int itemsToFind = ItemsToFind();
    // A pair is two items.
    if (pairs) itemsToFind *= 2;
    return LevelParameters(position, Attr(scene_, "name"), baseScore, baseTime, itemScore, itemsToFind,
                           DrawInactive());
}

} // namespace game
