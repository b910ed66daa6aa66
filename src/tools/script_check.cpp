/*
 * Walks the Images tree for XML files in sorted order, skips those that do not load or hold no
 * script tag, and puts each remaining document through a short-lived ScriptFile. That object goes
 * over the script's objects and their keypoints. Its findings leave by two ways: pictures that
 * were found go into the caller's set of used pictures, and anything missing or unreadable goes
 * into the context's report. Nothing stops at the first error, so one run lists the problems of
 * all the scripts it reaches.
 */
#include "tools/script_check.h"

#include "objects/keypoint_reader.h"
#include "tools/content_paths.h"

#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <algorithm>
#include <filesystem>

namespace game {

namespace fs = std::filesystem;
using engine::xml::Attr;
using engine::xml::HasAttr;

namespace {

// Both suffixes are four characters long, hence the 4. They are tried in this order on the same
// string, so "a.jpg.png" ends as "a" but "a.png.jpg" as "a.png".
std::string WithoutPicture(std::string value) {
    for (const char* suffix : {".png", ".jpg"})
        if (value.ends_with(suffix)) value.resize(value.size() - 4);
    return value;
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps references to the context, the set and the document, so all three must outlive it. The
// folder is either empty or ends with a slash, because it is joined to names as it is.
class ScriptFile {
public:
    ScriptFile(const CheckContext& c, std::set<std::string>& used, const engine::xml::Document& doc,
               std::string folder)
        : c_(c), used_(used), doc_(doc), folder_(std::move(folder)) {}

    void Run() {
        for (pugi::xml_node object : engine::xml::ElementsByTag(doc_.root().parent(), "object")) {
            // An image takes precedence over an animation, and an object with a text never has its
            // animation's frames looked up.
            if (HasAttr(object, "image"))
                Picture(object, Attr(object, "image"), true);
            else if (!HasAttr(object, "text") && HasAttr(object, "animation"))
                Frames(object);
            for (pugi::xml_node k = object.first_child(); k; k = k.next_sibling())
                if (HasAttr(k, "image")) Picture(k, Attr(k, "image"), false);
            KeypointReadResult keypoints = KeypointReader::Read(object);
            // A game-map variable ("#speed") reads only in the game, where the map is loaded.
            if (!keypoints.ok() && keypoints.error.find('#') == std::string::npos)
                c_.report.Error(ContentPaths::Of(doc_, keypoints.errorNode), keypoints.error);
        }
    }

private:
    // An object's picture may lie in the script's own folder; a keypoint's is under Images/.
    void Picture(pugi::xml_node node, const std::string& value, bool ownFolder) {
        if (value.find('#') != std::string::npos) return; // a level file's variable
        const std::string name = WithoutPicture(value);
        // For "barn" in a script under Images/intro, the candidates are "Images/barn" and then
        // "Images/intro/barn". The first that exists is the only one marked as used.
        for (const std::string& path : {"Images/" + name, "Images/" + folder_ + name}) {
            if (!ownFolder && path != "Images/" + name) break;
            if (!ContentPaths::PictureExists(path)) continue;
            used_.insert(path);
            return;
        }
        c_.report.Error(ContentPaths::Of(doc_, node),
                        "the script shows the picture \"" + name + "\", which is not under Resources/Images");
    }

    void Frames(pugi::xml_node object) {
        std::string folder = WithoutPicture(Attr(object, "animation"));
        // Drops the seven characters of "Images/" so that "fx/fire" and "Images/fx/fire" both
        // become "Images/fx/fire".
        if (folder.starts_with("Images/")) folder = folder.substr(7);
        folder = "Images/" + folder;
        engine::xml::Document description;
        // The description is named after its folder: "Images/fx/fire" is described by
        // "Images/fx/fire/fire".
        const std::string path = folder + "/" + LastSegment(folder);
        if (!description.LoadResource(path)) {
            c_.report.Error(ContentPaths::Of(doc_, object),
                            "the frame animation's description " + path + " is missing or does not read");
            return;
        }
        for (pugi::xml_node frame : engine::xml::ElementsByTag(description.root().parent(), "Frame")) {
            const std::string name =
                HasAttr(frame, "FrameName") ? Attr(frame, "FrameName") : frame.child_value("FrameName");
            const std::string sprite = folder + "/" + WithoutPicture(name);
            if (ContentPaths::PictureExists(sprite)) {
                used_.insert(sprite);
                continue;
            }
            c_.report.Error(ContentPaths::Of(description, frame),
                            "the frame " + sprite + " is not under Resources");
        }
    }

    const CheckContext& c_;
    std::set<std::string>& used_;
    const engine::xml::Document& doc_;
    std::string folder_;
};

} // namespace

void ScriptCheck::Run(const CheckContext& c, std::set<std::string>& usedPictures) {
    const fs::path root = engine::Resources::ResourcesRoot();
    const fs::path images = root / "Images";
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be read ends the walk instead of
    // throwing, and the files gathered up to then are still checked.
    for (auto it = fs::recursive_directory_iterator(images, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".xml") files.push_back(it->path());
    // Directory iteration has no fixed order; sorting keeps the report's order the same from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        fs::path relative = fs::relative(file, root, ec);
        const std::string resource = relative.replace_extension().generic_string();
        engine::xml::Document doc;
        // A file that does not read is the reader's to tell where the game reads it.
        if (!doc.LoadResource(resource) || engine::xml::ElementsByTag(doc.root().parent(), "script").empty())
            continue;
        const std::string underImages = fs::relative(file.parent_path(), images, ec).generic_string();
        // A script lying directly in Images gives the relative path ".", which must become an
        // empty prefix rather than "./".
        ScriptFile(c, usedPictures, doc, underImages.empty() || underImages == "." ? "" : underImages + "/")
            .Run();
    }
}

} // namespace game
