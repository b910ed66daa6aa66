#pragma once
// A field that names a resource under content/Resources, without extension.
#include <string>

namespace engine {

struct ResourcePath {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const ResourcePath&) const = default;
};

} // namespace engine
