/*
 * Duplicates a game object with its children at every depth. CloneInto builds the copies and
 * records each original with its copy in a map, which Instantiate then walks to redirect reference
 * fields. Only when the references are settled does the copy get its active state and go live.
 */
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <unordered_map>

namespace engine {

namespace {
using CopyMap = std::unordered_map<Object*, Object*>;

void CopyFields(const Component& from, Component& to) {
    if (const TypeInfo* type = from.Type()) type->ForEachField([&](const FieldInfo& f) { f.copy(to, from); });
}
} // namespace

// Copies described fields only: what a scene file could have set is what a copy keeps.
GameObject* GameObject::CloneInto(GameObject* original, GameObject* parent, Scene* scene,
                                  std::unordered_map<Object*, Object*>& map) {
    std::unique_ptr<GameObject> obj(new GameObject(original->name()));
    GameObject* copy = obj.get();
    copy->tag_ = original->tag_;
    copy->activeSelf_ = original->activeSelf_;
    copy->scene_ = scene;
    copy->parent_ = parent;
    map[original] = copy;
    for (auto& c : original->components_) {
        // A new GameObject already has its rect_, so the fields are copied into that one rather
        // than adding a second.
        if (c.get() == original->rect_) {
            CopyFields(*c, *copy->rect_);
            map[c.get()] = copy->rect_;
            continue;
        }
        const TypeInfo* type = c->Type();
        if (!type || !type->create) {
            Console::Warning("GAMEOBJECT: a component of \"" + original->name() +
                             "\" is not registered; the copy lacks it");
            continue;
        }
        Component* added = copy->AddComponent(type->create(), type);
        CopyFields(*c, *added);
        map[c.get()] = added;
    }
    // Only the unique_ptr moves, so `copy` stays usable as the parent for the children cloned
    // next.
    if (parent)
        parent->children_.push_back(std::move(obj));
    else
        scene->roots_.push_back(std::move(obj));
    for (auto& child : original->children_)
        CloneInto(child.get(), copy, scene, map);
    return copy;
}

GameObject* Instantiate(GameObject* original, GameObject* parent) {
    auto* engine = Engine::Current();
    if (!original || !engine) return nullptr;
    Scene* scene = parent ? parent->scene() : &engine->scenes().GetActiveScene();
    CopyMap map;
    GameObject* copy = GameObject::CloneInto(original, parent, scene, map);
    copy->SetName(original->name() + "(Clone)");
    // If A and its child B become A2 and B2, a field of A2 that holds B is pointed at B2, while
    // one that holds an object outside the copied tree keeps its target.
    RefRemap remap = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Needs the finished map, since a field may refer to an object cloned later. Game objects in
    // the map fail the cast and are skipped.
    for (auto& [from, to] : map) {
        auto* c = dynamic_cast<Component*>(to);
        if (!c || !c->Type()) continue;
        c->Type()->ForEachField([&](const FieldInfo& f) {
            if (f.remap) f.remap(*c, remap);
        });
    }
    copy->RefreshActive(parent ? parent->activeInHierarchy() : true);
    copy->GoLive();
    return copy;
}

} // namespace engine
