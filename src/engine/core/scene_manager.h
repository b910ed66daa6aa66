#pragma once
// The build list (content/build.xml) and scene loading. A load asked for during a frame
// completes at the end of that frame; an asynchronous one on a later frame. Either way
// the old scene's objects are destroyed (but those kept with DontDestroyOnLoad), the new
// ones are created with their fields set, woken (Awake, OnEnable), the scene-loaded
// callbacks run, and Start comes before the first Update.
#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;

struct BuildEntry {
    std::string name;
    std::string file; // under the content folder, without extension
    int line = 0;     // where build.xml names it
};

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    int sceneIndex() const { return index_; }

private:
    friend class SceneManager;
    bool done_ = false;
    int index_ = -1;
    std::uint64_t readyFrame_ = 0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The running engine's scene manager.
    static SceneManager& Get();

    // Reads content/build.xml; false (and reported) when missing or broken.
    bool LoadBuildList();
    void SetBuildList(std::vector<BuildEntry> entries) { build_ = std::move(entries); }
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    const std::vector<BuildEntry>& buildList() const { return build_; }
    // -1 when no scene has that name.
    int IndexOf(std::string_view name) const;

    // Completes at the end of the current frame. Unknown scenes are reported and ignored.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    // Completes on a later frame; the operation reports when it is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Loads at once (start-up, tools and tests); false when the scene cannot be read.
    bool LoadSceneNow(int index);
    bool LoadSceneNow(std::string_view name);

    // The active scene; an empty one named "" before the first load.
    Scene& GetActiveScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    bool isLoading() const { return pending_ != nullptr; }
    // Content errors of the last load.
    int lastLoadErrors() const { return lastErrors_; }

    // Before a scene is built (the old one is unloaded by then): what the build asks for from
    // here on is the new scene's.
    Signal<> sceneLoading;
    Signal<Scene&> sceneLoaded;

    // Called by the engine at the end of each frame.
    void CompletePendingLoad(std::uint64_t frame);

private:
    bool Load(int index);
    void UnloadActive();

    Engine& engine_;
    std::vector<BuildEntry> build_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::shared_ptr<AsyncOperation> pending_;
    int lastErrors_ = 0;
};

} // namespace engine
