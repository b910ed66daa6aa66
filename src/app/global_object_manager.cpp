#include "app/global_object_manager.h"

namespace game {

std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::List() {
    // Created on first use, so a global object may be asked for during static start-up.
    static std::vector<std::unique_ptr<IGlobalObject>> living;
    return living;
}

IGlobalObject* GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> object) {
    List().push_back(std::move(object));
    return List().back().get();
}

const std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::Living() {
    return List();
}

} // namespace game
