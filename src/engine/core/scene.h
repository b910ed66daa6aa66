#pragma once
// A loaded scene: its name, build index and root objects. The engine also keeps one
// scene of objects that survive loads (DontDestroyOnLoad).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first root with that name, active or not.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    friend class SceneBuilder;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
