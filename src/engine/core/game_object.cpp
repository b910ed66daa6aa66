/*
 * Keeps the tree of game objects and tells components when they awake, are enabled and are
 * disabled. Each attached object is owned by one list, its parent's children_ or its scene's
 * roots_, while parent_ and scene_ are plain pointers back that must change with it. Callbacks run
 * when an object is both live and active in the hierarchy; before it is live, the active flags are
 * still kept up to date so that GoLive can act on them. Callbacks may change the tree or the
 * component list in the middle of a loop, which is why several loops go by index and read the
 * flags again.
 */
#include "engine/core/game_object.h"

#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <algorithm>

namespace engine {

// The RectTransform is put in place by hand, as the first component, and no callback runs here. It
// is awoken with the others when the object is activated.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto rect = std::make_unique<RectTransform>();
    rect->owner_ = this;
    rect->type_ = ComponentRegistry::Get().Of<RectTransform>();
    rect_ = rect.get();
    components_.push_back(std::move(rect));
}

GameObject::~GameObject() {
    // Children first, then components, each with its anchor cleared by its own destructor.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    auto* engine = Engine::Current();
    Scene* scene = parent ? parent->scene_ : (engine ? &engine->scenes().GetActiveScene() : nullptr);
    if (!scene) {
        Console::Error("GAMEOBJECT: cannot create \"" + name + "\": no engine is running");
        return nullptr;
    }
    // A child takes over its parent's state, so an object created under a parent that is still
    // being built gets no callbacks until GoLive.
    raw->live_ = parent ? parent->live_ : true;
    raw->parent_ = parent;
    raw->scene_ = scene;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (parent)
        parent->children_.push_back(std::move(obj));
    else
        scene->roots_.push_back(std::move(obj));
    // Comes after the object is linked into its list, so Awake can already use the parent, the
    // scene and the sibling index.
    if (raw->live_ && raw->activeInHierarchy_) raw->ActivateComponents();
    return raw;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    // With neither parent nor scene the object's own children stand in as the list; it is not
    // among them, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    // Out of range indexes are clamped, which is how SetAsLastSibling can pass 1 << 30. The index
    // is the final position: moving A to 1 in A, B, C first leaves B, C and then gives B, A, C.
    int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto owned = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
}

// Strict: an object is not a child of itself, so SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (auto* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Empty and "." segments are skipped, so "./A//B" equals "A/B" and an empty path gives this
// object. Each step takes the first child with the name and does not go back to try a later
// sibling of the same name.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto segment = path.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".") continue;
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == segment) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Hands ownership to the caller: dropping the result destroys the object. scene_ keeps its old
// value, which AttachTo then replaces. A root must have a scene when this is called.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            auto owned = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_)
        c->SetSceneRecursive(s);
}

// Just moves the object. The checks against cycles and the updates of the live and active state
// are left to SetParent.
void GameObject::AttachTo(GameObject* newParent, Scene* scene, int siblingIndex) {
    auto owned = Detach();
    if (!owned) return;
    parent_ = newParent;
    // Must come before the list is chosen, because for a root the list is that of the new scene_.
    SetSceneRecursive(newParent ? newParent->scene_ : scene);
    auto& list = newParent ? newParent->children_ : scene_->roots_;
    // The index counts the list without this object, which is already detached. Negative means
    // last, and with 3 entries an index of 9 becomes 3.
    size_t at = siblingIndex < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(siblingIndex));
    list.insert(list.begin() + static_cast<long>(at), std::move(owned));
}

void GameObject::SetParent(GameObject* newParent, int siblingIndex) {
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Console::Error("GAMEOBJECT: \"" + name_ + "\" cannot become a child of its own subtree");
        return;
    }
    if (!scene_) return;
    AttachTo(newParent, newParent ? newParent->scene_ : scene_, siblingIndex);
    // An object built outside the running scene starts its life on joining a live parent. The
    // opposite move does not clear live_.
    if (newParent && newParent->live_ && !live_) GoLive();
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this flag alone, so if it is unchanged the whole subtree can be left as
    // it is. Activating an object under an inactive parent ends here without callbacks.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (live_) {
        if (now)
            ActivateComponents();
        else
            DeactivateComponents();
    }
    // A callback may have changed this object's own flag again; children follow what is now.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::GoLive() {
    if (live_) return;
    live_ = true;
    if (activeInHierarchy_) ActivateComponents();
    // Inactive objects are visited too, so that live_ is already set when they are activated
    // later.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->GoLive();
}

void GameObject::Wake(Component* c) {
    if (c->awoken_) return;
    // Set before Awake is called, so a nested activation from inside Awake does not awake the
    // component a second time.
    c->awoken_ = true;
    if (auto* engine = Engine::Current()) engine->RegisterLive(c);
    c->Awake();
}

void GameObject::SyncEnabled(Component* c) {
    bool should = live_ && activeInHierarchy_ && c->IsEnabledSelf() && c->awoken_;
    if (should && !c->enabledCalled_) {
        // enabledCalled_ holds what the component was last told. It changes before the callback,
        // so a nested call from inside the callback does not repeat it, and OnEnable and OnDisable
        // alternate.
        c->enabledCalled_ = true;
        c->OnEnable();
    } else if (!should && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void GameObject::ActivateComponents() {
    // Index loop: Awake may add components to this very object.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        Wake(c);
        if (activeInHierarchy_) SyncEnabled(c);
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        SyncEnabled(c);
        // Follows OnDisable, so routines started in that callback are stopped as well. Components
        // that were already disabled lose theirs too.
        c->StopAllRoutines();
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return AddComponent(type.create(), &type);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo* type) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->owner_ = this;
    // Without a given type the lookup uses the actual class of the component, and type_ may be
    // null when that class is not registered. A given TypeInfo is kept by address and must outlive
    // the component.
    raw->type_ = type ? type : ComponentRegistry::Get().Find(std::type_index(typeid(*raw)));
    components_.push_back(std::move(component));
    if (live_ && activeInHierarchy_) {
        Wake(raw);
        SyncEnabled(raw);
    }
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == component) {
            // Taken out of the list before it is destroyed at the return, so code run by its
            // destructor sees a list that no longer holds it.
            auto owned = std::move(*it);
            components_.erase(it);
            return;
        }
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (type.isInstance(c.get())) return c.get();
    return nullptr;
}

// Parents come before children and siblings keep their order. Unless inactive ones are included,
// an inactive object cuts off its whole subtree.
void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& out,
                                   bool (*match)(Component*)) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (match(c.get())) out.push_back(c.get());
    for (auto& child : children_)
        child->CollectComponents(includeInactive, out, match);
}

// --- lookup among active objects -----------------------------------------------------

namespace {
// Depth first, an object before its children. Nothing below an inactive object can be active in
// the hierarchy, so its subtree is skipped.
template <class Fn>
GameObject* FirstActive(const std::vector<std::unique_ptr<GameObject>>& list, Fn&& match) {
    for (auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (match(o.get())) return o.get();
        if (auto* found = FirstActive(o->children(), match)) return found;
    }
    return nullptr;
}

// Walks the lists directly, so fn must not add, remove or move objects.
template <class Fn> void EachActive(const std::vector<std::unique_ptr<GameObject>>& list, Fn&& fn) {
    for (auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        fn(o.get());
        EachActive(o->children(), fn);
    }
}

template <class Fn> GameObject* FirstInScenes(Fn&& match) {
    auto* engine = Engine::Current();
    if (!engine) return nullptr;
    if (auto* g = FirstActive(engine->scenes().GetActiveScene().roots(), match)) return g;
    return FirstActive(engine->scenes().persistentScene().roots(), match);
}

// Needs a non-empty path, which Find ensures. "/Root/A/B" is anchored and splits into the root
// name "Root" and the rest "A/B".
GameObject* FindByPath(std::string_view path) {
    bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto tryFrom = [&](GameObject* start) -> GameObject* {
        GameObject* g = rest.empty() ? start : start->FindChild(rest);
        // FindChild also passes through inactive objects, so the object it ends at is tested here.
        return g && g->activeInHierarchy() ? g : nullptr;
    };
    // A path names a chain from a root, or (unanchored) from any active object.
    if (auto* g =
            FirstInScenes([&](GameObject* o) { return !o->parent() && o->name() == rootName && tryFrom(o); }))
        return tryFrom(g);
    if (anchored) return nullptr;
    if (auto* g = FirstInScenes([&](GameObject* o) { return o->name() == rootName && tryFrom(o); }))
        return tryFrom(g);
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
    return FirstInScenes([&](GameObject* o) { return o->name() == nameOrPath; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstInScenes([&](GameObject* o) { return o->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto* engine = Engine::Current();
    if (!engine) return out;
    auto collect = [&](GameObject* o) {
        if (o->tag() == tag) out.push_back(o);
    };
    EachActive(engine->scenes().GetActiveScene().roots(), collect);
    EachActive(engine->scenes().persistentScene().roots(), collect);
    return out;
}

// --- destruction, persistence, copies ---------------------------------------------------

void Destroy(Object* object, float delay) {
    if (!object) return;
    // The object is only queued, so pointers to it stay usable for the rest of the calling code.
    if (auto* engine = Engine::Current()) engine->QueueDestroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    auto* engine = Engine::Current();
    if (!object || !engine) return;
    GameObject* root = object;
    while (root->parent())
        root = root->parent();
    if (root != object)
        Console::Warning("GAMEOBJECT: DontDestroyOnLoad works on roots; keeping \"" + root->name() +
                         "\" whole");
    Scene& keep = engine->scenes().persistentScene();
    if (root->scene() == &keep) return;
    // SetParent with null would keep the object in its present scene, so the move is made
    // directly. A root's active state does not depend on its scene and needs no refresh.
    root->AttachTo(nullptr, &keep, -1);
}

} // namespace engine
