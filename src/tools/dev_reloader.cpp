/*
 * Polls the content files the run has read and reloads the active scene when one that matters to
 * it changes. Each look first adds newly located files to the watch, then gathers changes into a
 * pending flag. That flag outlives the poll, so a change seen during a scene load is acted on
 * later.
 */
#include "tools/dev_reloader.h"

#include "app/app_controller.h"
#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "engine/text/localization.h"
#include "tools/dev_error_panel.h"

#include <algorithm>
#include <array>

namespace game {

namespace fs = std::filesystem;

namespace {

bool Under(const fs::path& file, const fs::path& folder) {
    // Compares whole path components: "Templates/a.xml" seen from "Scenes" begins with ".." and is
    // outside, "Scenes/a.xml" is inside.
    auto rel = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

// The active scene's own file, from the build list.
fs::path ActiveSceneFile() {
    auto& scenes = engine::SceneManager::Get();
    const int index = scenes.IndexOf(scenes.GetActiveScene().name());
    // A scene that is not in the build list yields an empty path, which equals no watched file.
    if (index < 0) return {};
    return engine::Resources::ContentRoot() / (scenes.buildList()[static_cast<size_t>(index)].file + ".xml");
}

} // namespace

void DevReloader::Describe(engine::Fields<DevReloader>&) {}

bool DevReloader::IsContentText(const fs::path& file) {
    constexpr std::array<const char*, 3> kinds = {".xml", ".txt", ".json"};
    const std::string ext = file.extension().string();
    if (std::find(kinds.begin(), kinds.end(), ext) == kinds.end()) return false;
    const fs::path& root = engine::Resources::ContentRoot();
    return Under(file, root / "Scenes") || Under(file, root / "Templates") || Under(file, root / "Resources");
}

bool DevReloader::ReloadsRunningScene(const fs::path& file) {
    if (!IsContentText(file)) return false;
    // Templates and resources may serve any scene, so a change there counts whichever scene runs;
    // a scene file counts only for itself.
    if (!Under(file, engine::Resources::ContentRoot() / "Scenes")) return true;
    return file.lexically_normal() == ActiveSceneFile().lexically_normal();
}

void DevReloader::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    if (now < nextPoll_) return;
    nextPoll_ = now + pollSeconds;
    WatchNewFiles();
    Poll();
}

void DevReloader::WatchNewFiles() {
    const auto& files = engine::Resources::FilesLocated();
    // Goes on from where the last look stopped, which relies on the located files being added at
    // the end of their list.
    for (; filesSeen_ < files.size(); ++filesSeen_)
        if (IsContentText(files[filesSeen_])) watch_.Watch(files[filesSeen_]);
}

void DevReloader::Poll() {
    for (const fs::path& file : watch_.Changed()) {
        // Changed has already stored the new stamp, so a file skipped here is not reported again
        // until its next change.
        if (!ReloadsRunningScene(file)) continue;
        pending_ = true;
        if (pendingWhy_.empty())
            pendingWhy_ = file.lexically_relative(engine::Resources::ContentRoot()).string() + " changed";
    }
    auto& scenes = engine::SceneManager::Get();
    // A load under way brings the new files anyway; the reload waits for a scene to reload.
    if (!pending_ || scenes.isLoading() || scenes.GetActiveScene().name().empty()) return;
    // Reload takes its reason by reference and clears pendingWhy_ before logging, so it must be
    // given a copy.
    const std::string why = pendingWhy_;
    Reload(why);
}

void DevReloader::Reload(const std::string& why) {
    auto& scenes = engine::SceneManager::Get();
    const std::string scene = scenes.GetActiveScene().name();
    pending_ = false;
    pendingWhy_.clear();
    ++reloads_;
    engine::Console::Warning("DEV: " + why + "; reloading " + scene);
    if (auto* panel = GetComponent<DevErrorPanel>()) panel->Clear();
    // Languages and level data are refreshed before the load is requested, so the new scene starts
    // from them.
    engine::Localization::Reload();
    if (auto* app = AppController::Instance.Get()) app->FillLevelsData();
    scenes.LoadScene(scene);
}

} // namespace game
