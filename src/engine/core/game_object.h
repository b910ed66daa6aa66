#pragma once
// A node of the scene tree: name, tag, active flag, parent, ordered children (sibling
// order is draw order) and components. Every object carries a RectTransform.
#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class RectTransform;
class Scene;
struct TypeInfo;

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene when null.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable down the subtree as its activity changes.
    void SetActive(bool value);

    GameObject* parent() const { return parent_; }
    // Moves the object under `newParent` (a root of its scene when null) at `siblingIndex`
    // (last when negative). Refused when it would make a cycle.
    void SetParent(GameObject* newParent, int siblingIndex = -1);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const;
    // "Root/Child/Leaf".
    std::string Path() const;
    Scene* scene() const { return scene_; }

    // A descendant by relative path ("A/B"), active or not; null when absent.
    GameObject* FindChild(std::string_view path) const;

    RectTransform* rectTransform() const { return rect_; }

    template <class T> T* AddComponent();
    // Adds a registered component by type; null (and an error) when it cannot be added.
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::unique_ptr<Component> component, const TypeInfo* type);
    // Removes at once without callbacks beyond OnDisable/OnDestroy; use Destroy in game code.
    void RemoveComponent(Component* component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Among the active objects of all loaded scenes: by name, or by path when the text
    // holds a "/" (a leading "/" anchors it at a root). Null when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Whether lifecycle callbacks run for this object yet (false while a loader builds it).
    bool isLive() const { return live_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneManager;
    friend class Behaviour;
    friend GameObject* Instantiate(GameObject*, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);

    void AttachTo(GameObject* newParent, Scene* scene, int siblingIndex);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* s);
    void ActivateComponents();
    void DeactivateComponents();
    void CollectComponents(bool includeInactive, std::vector<Component*>& out,
                           bool (*match)(Component*)) const;
    void GoLive();
    static GameObject* CloneInto(GameObject* original, GameObject* parent, Scene* scene,
                                 std::unordered_map<Object*, Object*>& map);
    void Wake(Component* c);
    // Runs OnEnable or OnDisable when the component's activity differs from what it was told.
    void SyncEnabled(Component* c);
    template <class T> static bool Is(Component* c) { return dynamic_cast<T*>(c) != nullptr; }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object or component at the end of this frame, or `delay` seconds later.
void Destroy(Object* object, float delay = 0);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
// A copy of `original` (its subtree, components and their described fields) under
// `parent` (a root of the active scene when null); references inside the copied subtree
// are pointed at the copies.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>(), nullptr));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found, &Is<T>);
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto* c : found)
        out.push_back(static_cast<T*>(c));
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
