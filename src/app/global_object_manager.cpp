/*
 * Owns the run's global objects in the order they were made and maps types to the objects
 * answering for them. Adopt writes to both; Forget touches the map alone, so a released object
 * stays allocated.
 */
#include "app/global_object_manager.h"

#include "engine/base/run_state.h"

#include <typeindex>
#include <unordered_map>

namespace game {

namespace {
struct GlobalObjects {
    std::vector<std::unique_ptr<IGlobalObject>> living;
    std::unordered_map<std::type_index, IGlobalObject*> answering;
    // Newest first, like the run's state; each is forgotten before it goes.
    ~GlobalObjects() {
        answering.clear();
        while (!living.empty()) {
            auto last = std::move(living.back());
            living.pop_back();
        }
    }
};
GlobalObjects& Objects() {
    return engine::Run<GlobalObjects>();
}
} // namespace

IGlobalObject* GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> object) {
    auto& living = Objects().living;
    living.push_back(std::move(object));
    return living.back().get();
}

const std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::Living() {
    return Objects().living;
}

IGlobalObject* GlobalObjectManager::InstanceOf(const std::type_info& type) {
    auto& answering = Objects().answering;
    auto it = answering.find(type);
    return it == answering.end() ? nullptr : it->second;
}

void GlobalObjectManager::Adopt(const std::type_info& type, std::unique_ptr<IGlobalObject> object) {
    // An object already answering for the type is replaced in the map but stays owned by the list.
    Objects().answering[type] = Retain(std::move(object));
}

void GlobalObjectManager::Forget(const std::type_info& type, const IGlobalObject* object) {
    auto& answering = Objects().answering;
    auto it = answering.find(type);
    // The pointer check protects a successor: once B answers for the type, a late Forget with A
    // finds B and leaves the entry.
    if (it != answering.end() && it->second == object) answering.erase(it);
}

} // namespace game
