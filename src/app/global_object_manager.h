#pragma once
// Keeps every global object of the run alive until the run ends, and knows which one answers
// for each type.
#include "app/i_global_object.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace game {

class GlobalObjectManager {
public:
    // Takes ownership; the object lives until the run ends.
    static IGlobalObject* Retain(std::unique_ptr<IGlobalObject> object);
    static const std::vector<std::unique_ptr<IGlobalObject>>& Living();

    // The object answering for `type` in this run; null when none.
    static IGlobalObject* InstanceOf(const std::type_info& type);
    // Retains `object` and makes it the one answering for `type`.
    static void Adopt(const std::type_info& type, std::unique_ptr<IGlobalObject> object);
    // `type` has no answering object any more when `object` was it (it still lives).
    static void Forget(const std::type_info& type, const IGlobalObject* object);
};

} // namespace game
