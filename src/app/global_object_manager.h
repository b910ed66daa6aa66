#pragma once
// Keeps every global object alive for the whole run.
#include "app/i_global_object.h"

#include <memory>
#include <vector>

namespace game {

class GlobalObjectManager {
public:
    // Takes ownership; the object lives until the program ends.
    static IGlobalObject* Retain(std::unique_ptr<IGlobalObject> object);
    static const std::vector<std::unique_ptr<IGlobalObject>>& Living();

private:
    static std::vector<std::unique_ptr<IGlobalObject>>& List();
};

} // namespace game
