/*
 * Gives each object its own id and an anchor, which the destructor clears so that Refs read null.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : anchor_(std::make_shared<ObjectAnchor>()), id_(nextInstanceId++) {
    anchor_->object = this;
}

// Delegates to the default constructor, so a copy shares neither id nor anchor.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    anchor_->object = nullptr;
}

} // namespace engine
