#pragma once
// A content folder for the benchmarks that looks like the game's own: the Workshop as the
// game ships it (canvas, scaler, event system, the HUD with its layout groups, pictures and
// the find game) with `extra` more findable items spread over the background, each a
// picture with a button and a pick item like the Workshop's own: a copy of the checkout's
// content with the bench scene added at the head of the build list.
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

namespace fs = std::filesystem;

inline fs::path SourceContent() {
    return fs::path(CURIO_SOURCE_DIR) / "content";
}

// Adds `extra` copies of the Workshop's first findable item under its background.
inline void AddFindables(pugi::xml_document& doc, int extra) {
    auto art = doc.select_node("//object[@name='BackgroundArt']").node();
    auto model = art.find_child_by_attribute("object", "tag", "Items");
    for (int i = 0; i < extra; ++i) {
        auto item = art.append_copy(model);
        const std::string name = "extra_" + std::to_string(i);
        item.attribute("name").set_value(name.c_str());
        const float x = 0.05f + 0.9f * static_cast<float>(i % 40) / 40.0f;
        const float y = 0.05f + 0.9f * static_cast<float>((i / 40) % 25) / 25.0f;
        const std::string min = std::to_string(x) + " " + std::to_string(y);
        const std::string max = std::to_string(x + 0.04f) + " " + std::to_string(y + 0.06f);
        auto rt = item.child("RectTransform");
        rt.attribute("anchorMin").set_value(min.c_str());
        rt.attribute("anchorMax").set_value(max.c_str());
        const std::string click = "LevelCanvas/LevelPanel/BackgroundArt/" + name + ":PickItem.Pick";
        item.child("Button").attribute("onClick").set_value(click.c_str());
        item.child("PickItem").attribute("itemName").set_value(name.c_str());
    }
}

// A folder whose build list starts with "Bench": the Workshop with `extra` more items.
inline fs::path MakeWorkshopContent(int extra, const std::string& tag) {
    const fs::path source = SourceContent();
    const fs::path dir =
        fs::temp_directory_path() / ("curio-bench-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // A copy, not links: the game refuses paths that lead out of its content folder.
    fs::create_directories(dir);
    fs::copy(source, dir, fs::copy_options::recursive);
    pugi::xml_document doc;
    doc.load_file((source / "Scenes/Workshop.xml").c_str(), pugi::parse_default | pugi::parse_comments);
    doc.document_element().attribute("name").set_value("Bench");
    AddFindables(doc, extra);
    doc.save_file((dir / "Scenes/Bench.xml").c_str());
    pugi::xml_document build;
    build.load_file((source / "build.xml").c_str());
    auto first = build.document_element().prepend_child("scene");
    first.append_attribute("name") = "Bench";
    first.append_attribute("file") = "Scenes/Bench";
    build.save_file((dir / "build.xml").c_str());
    return dir;
}

} // namespace bench
