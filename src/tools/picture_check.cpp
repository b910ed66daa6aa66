/*
 * Finds pictures that content needs but that are missing, then pictures on disk that nothing uses.
 * One set of resource paths runs through all the steps: it starts with the pictures the index
 * already knows, and the contour, inventory and animation steps add each picture they find. The
 * search for unused pictures compares the disk with that set, so it must run last. Paths in the
 * set have the form "Images/Kitchen/cup", without an extension.
 */
#include "tools/picture_check.h"

#include "engine/graphics/animator_description.h"
#include "engine/io/resources.h"
#include "tools/content_paths.h"
#include "tools/script_check.h"

#include <algorithm>
#include <filesystem>

namespace game {

namespace fs = std::filesystem;

namespace {
// "Images/Kitchen/cup" gives "cup"; a path without a slash is returned whole.
std::string SpriteName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void PictureCheck::Run(const CheckContext& c) {
    // A copy, as the index is const here and the steps below add to the set.
    std::set<std::string> used = c.index.pictures;
    CheckContours(c, used);
    CheckInventoryPictures(c, used);
    CheckAnimations(c, used);
    ScriptCheck::Run(c, used);
    WarnUnused(c, used);
}

void PictureCheck::CheckContours(const CheckContext& c, std::set<std::string>& used) {
    for (const SceneFacts* scene : c.index.AllFacts()) {
        // One find logic in picture mode is enough to ask contours of all the scene's findables.
        bool pictureMode = std::any_of(scene->findLogic.begin(), scene->findLogic.end(),
                                       [](const FindLogicFact& f) { return f.pictureMode; });
        const std::string folder = c.index.FolderOf(scene->name);
        if (!pictureMode || folder.empty()) continue;
        for (const auto& findable : scene->findables) {
            if (findable.sprite.empty()) continue;
            // The folder is the scene's own, not the sprite's: in a scene with folder Kitchen,
            // "Images/Common/cup" needs "Images/Kitchen/cup_contour".
            const std::string contour = "Images/" + folder + "/" + SpriteName(findable.sprite) + "_contour";
            if (ContentPaths::PictureExists(contour)) {
                used.insert(contour);
                continue;
            }
            c.report.Error(findable.place, "in contour mode the task panel shows " + contour + " for \"" +
                                               findable.object +
                                               "\", which is missing (it would show the word)");
        }
    }
}

// A found object with a repoID shows Images/Repository/<repoID> in its inventory slot.
void PictureCheck::CheckInventoryPictures(const CheckContext& c, std::set<std::string>& used) {
    for (const SceneFacts* scene : c.index.AllFacts())
        for (const auto& findable : scene->findables) {
            // Without a repoID the object flies away and needs no slot picture.
            if (findable.repoID.empty()) continue;
            const std::string picture = "Images/Repository/" + findable.repoID;
            if (ContentPaths::PictureExists(picture)) {
                used.insert(picture);
                continue;
            }
            c.report.Error(findable.place, "found, \"" + findable.object +
                                               "\" goes into the inventory, whose slot shows " + picture +
                                               ", which is missing");
        }
}

void PictureCheck::CheckAnimations(const CheckContext& c, std::set<std::string>& used) {
    std::set<std::string> read;
    for (const SceneFacts* facts : c.index.AllFacts())
        for (const auto& animation : facts->animations) {
            // A missing file is the builder's to tell, at the animator that names it.
            if (!read.insert(animation.name).second || !engine::Resources::Exists(animation.name)) continue;
            const std::string file = ContentIndex::ResourceFile(animation.name);
            auto description = engine::AnimatorDescription::Load(animation.name);
            // Taken before the test for a failed load, so what the loader logged is reported under
            // this file in that case too.
            c.report.TakeLog(c.capture, file);
            if (!description) continue;
            for (const auto& state : description->states)
                for (const auto& key : state.keys) {
                    // A key may carry no sprite, or an empty one; neither names a picture to look
                    // for.
                    if (!key.sprite || key.sprite->empty()) continue;
                    if (ContentPaths::PictureExists(*key.sprite)) {
                        used.insert(*key.sprite);
                        continue;
                    }
                    // The place is the key's line in the animation file, not the animator that
                    // uses it.
                    c.report.Error({file, key.line}, "the key shows the picture \"" + *key.sprite +
                                                         "\", which is not under Resources");
                }
        }
}

void PictureCheck::WarnUnused(const CheckContext& c, const std::set<std::string>& used) {
    const fs::path images = engine::Resources::ResourcesRoot() / "Images";
    std::vector<fs::path> pictures;
    // With an error code the walk does not throw: if the folder cannot be opened, no picture is
    // collected and nothing is warned about.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(images, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".png") pictures.push_back(it->path());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    for (const auto& picture : pictures) {
        fs::path relative = fs::relative(picture, engine::Resources::ResourcesRoot(), ec);
        // Brought to the form used in the set: relative to the resources root, forward slashes, no
        // extension. Otherwise the lookup below would miss and warn about pictures in use.
        const std::string path = relative.replace_extension().generic_string();
        if (used.count(path)) continue;
        c.report.Warning({"Resources/" + path + ".png", 0},
                         "no scene, template, animation or contour-mode task panel shows this picture");
    }
}

} // namespace game
