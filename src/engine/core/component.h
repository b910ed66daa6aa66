#pragma once
// Components live on game objects; behaviours are components the engine calls every
// frame. Lifecycle: Awake and OnEnable when the object first becomes active (after a
// scene's fields are all set), Start before the first Update, OnDisable when the object
// or the behaviour stops being active, OnDestroy when it is destroyed.
#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class RectTransform;
class Routine;
struct RoutineHandle;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // The owner; never null while the component lives.
    GameObject* gameObject() const { return owner_; }
    RectTransform* rectTransform() const;
    const std::string& name() const;
    // The registered type name ("Image"), or empty for unregistered types.
    const std::string& TypeName() const;
    const TypeInfo* Type() const { return type_; }

    template <class T> T* GetComponent() const;

    // Active in hierarchy and (for behaviours) enabled.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs at once up to its first wait.
    // It ends when the owner is deactivated or destroyed. Refused (warning) when the
    // owner is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Once its fields are read from a scene file, when its object is to be active as the
    // scene opens: a component that will draw something may start loading it here, so the
    // loading runs beside the rest of the build instead of after it.
    virtual void Prefetch() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual bool IsEnabledSelf() const { return true; }

    // Kinds that walks over every object every frame (the raycast) ask about: a bit test in
    // place of a dynamic_cast. The base class of each kind sets its bit when constructed.
    enum Role : std::uint8_t { kGraphicRole = 1, kCanvasGroupRole = 2 };
    bool HasRole(Role role) const { return (roles_ & role) != 0; }

protected:
    void AddRole(Role role) { roles_ = static_cast<std::uint8_t>(roles_ | role); }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    // Where the engine's live list holds this component, so leaving it costs one step.
    size_t liveIndex_ = kNotLive;
    static constexpr size_t kNotLive = static_cast<size_t>(-1);
    std::uint8_t roles_ = 0;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable when the owner is active.
    void SetEnabled(bool value);
    bool IsEnabledSelf() const override { return enabled_; }
    // Sets the flag without callbacks; for loaders, before the object goes live.
    void InitEnabled(bool value) { enabled_ = value; }

private:
    bool enabled_ = true;
};

} // namespace engine

#include "engine/core/game_object.h"

template <class T> T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
