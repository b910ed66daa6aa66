#pragma once
// The root of everything a Ref<T> can point at: game objects and components.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and the Refs to it; cleared when the object dies.
struct ObjectAnchor {
    Object* object = nullptr;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; } // an object keeps its own identity

    // The anchor Refs hold on to; its object reads null once this object is deleted.
    const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor_; }
    std::uint64_t GetInstanceID() const { return id_; }

    // True once Destroy has been asked for this object (it dies at the end of the frame).
    bool IsDestroying() const { return destroying_; }
    void MarkDestroying() { destroying_ = true; }

protected:
    Object();

private:
    std::shared_ptr<ObjectAnchor> anchor_;
    std::uint64_t id_;
    bool destroying_ = false;
};

} // namespace engine
