/*
 * Keeps the build list and swaps the active scene for another of its entries. LoadScene and
 * LoadSceneAsync only record a request in pending_, which CompletePendingLoad carries out once its
 * frame has come, while LoadSceneNow goes straight to Load. Both ways meet in Load, which unloads
 * the old scene, builds the new one and counts the content errors. The persistent scene stays out
 * of this and is emptied in the destructor.
 */
#include "engine/core/scene_manager.h"

#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/content_errors.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
    UnloadActive();
    // The roots are copied to a list first, so destroying them may change roots_ without upsetting
    // the loop.
    std::vector<Object*> keep;
    for (auto& r : persistent_->roots_)
        keep.push_back(r.get());
    for (auto* o : keep)
        engine_.DestroyNow(o);
}

SceneManager& SceneManager::Get() {
    return Engine::Current()->scenes();
}

bool SceneManager::LoadBuildList() {
    auto file = Resources::LocateContent("build", {".xml"});
    auto text = file ? Resources::ReadFile(*file) : std::nullopt;
    if (!text) {
        ContentErrors::Report("build.xml: the build list was not found under " +
                              Resources::ContentRoot().string());
        return false;
    }
    xml::Document doc;
    if (!doc.Parse(std::move(*text), "build.xml")) {
        ContentErrors::Report("build.xml:" + std::to_string(doc.errorLine()) + ": XML error: " + doc.error());
        return false;
    }
    // The old list is dropped only after the file has parsed, so a missing or broken file leaves
    // it as it was.
    build_.clear();
    for (auto node : doc.root().children("scene")) {
        BuildEntry e{xml::Attr(node, "name"), xml::Attr(node, "file"), doc.LineOf(node)};
        // A skipped entry takes no index: if the second of three lacks its file, the third gets
        // index 1.
        if (e.name.empty() || e.file.empty()) {
            ContentErrors::Report(doc.Where(node) + ": a build entry needs name and file");
            continue;
        }
        build_.push_back(std::move(e));
    }
    return !build_.empty();
}

int SceneManager::IndexOf(std::string_view name) const {
    // With duplicate names the first entry wins.
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        ContentErrors::Report("SCENE: no scene " + std::to_string(index) + " in the build list");
        return;
    }
    // One request is held at a time, so a later one in the same frame replaces the earlier.
    pending_ = std::make_shared<AsyncOperation>();
    pending_->index_ = index;
    pending_->readyFrame_ = Time::frameCount();
}

void SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        ContentErrors::Report("SCENE: no scene \"" + std::string(name) + "\" in the build list");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    LoadScene(index);
    // A rejected index leaves pending_ as it was, null or an earlier request, so the index tells
    // whether this call was accepted. A rejected call gets an operation that is already done, with
    // scene index -1, so a caller waiting on it does not hang.
    if (!pending_ || pending_->index_ != index) {
        auto failed = std::make_shared<AsyncOperation>();
        failed->done_ = true;
        return failed;
    }
    // Asked for in frame 10, the load is held back at the end of frame 10 and runs at the end of
    // frame 11.
    pending_->readyFrame_ = Time::frameCount() + 1;
    return pending_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        ContentErrors::Report("SCENE: no scene \"" + std::string(name) + "\" in the build list");
        auto failed = std::make_shared<AsyncOperation>();
        failed->done_ = true;
        return failed;
    }
    return LoadSceneAsync(index);
}

void SceneManager::CompletePendingLoad(std::uint64_t frame) {
    if (!pending_ || pending_->readyFrame_ > frame) return;
    // The request is taken out before Load runs, so a load asked for by a callback or a waking
    // object becomes a new request and is not lost.
    auto op = std::move(pending_);
    pending_.reset();
    Load(op->index_);
    // Done means that the load has ended, even if the scene could not be built.
    op->done_ = true;
}

bool SceneManager::LoadSceneNow(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        ContentErrors::Report("SCENE: no scene " + std::to_string(index) + " in the build list");
        return false;
    }
    return Load(index);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        ContentErrors::Report("SCENE: no scene \"" + std::string(name) + "\" in the build list");
        return false;
    }
    return Load(index);
}

void SceneManager::UnloadActive() {
    engine_.DestroyRoots(active_->roots_);
}

bool SceneManager::Load(int index) {
    // Callers have checked the index. The entry is a reference into build_ and is used until the
    // log line, so the list must not change during a load.
    const BuildEntry& entry = build_[static_cast<size_t>(index)];
    UnloadActive();
    sceneLoading.Invoke();
    // The new scene becomes the active one before it is built, so code run by the build already
    // finds it through GetActiveScene.
    active_ = std::make_unique<Scene>(entry.name, index);
    // Every error of the load counts, also those of files the new objects read as they wake.
    const int errorsBefore = ContentErrors::Total();
    SceneBuilder builder;
    bool ok = builder.BuildScene(entry.file, *active_);
    builder.Finish();
    lastErrors_ = ContentErrors::Total() - errorsBefore;
    Console::Info("SCENE: loaded \"" + entry.name + "\" (" + std::to_string(active_->roots().size()) +
                  " roots, " + std::to_string(lastErrors_) + " errors)");
    sceneLoaded.Invoke(*active_);
    return ok;
}

} // namespace engine
