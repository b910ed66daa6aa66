#pragma once
// Plays the states of an animator description (see animator_description.h) on its
// object: anchored position, scale, rotation, alpha (of its CanvasGroup, else of its
// graphics) and the sprite of its Image. Triggers start states at once.
#include "engine/base/resource_path.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/graphics/animator_description.h"

#include <optional>
#include <string>

namespace engine {

template <class T> class Fields;

class Animator : public Behaviour {
public:
    ResourcePath controller;
    float speed = 1;
    Signal<std::string> onFinished; // a state that does not loop reached its end
    Event onFinishedBindings;       // the same, for scene bindings

    static void Describe(Fields<Animator>& f);
    void Awake() override;
    void Update() override;

    // Plays the trigger's state (or the state of that name); a warning when neither exists.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string&) {}
    // Starts `state` from its beginning; false (and a warning) when it is not described.
    bool Play(const std::string& state);
    void Stop() { playing_ = false; }

    // The state playing or last played; empty before any.
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float stateTime() const { return time_; }
    // Uses a description given in code instead of the controller resource.
    void SetDescription(AnimatorDescription description);
    const std::optional<AnimatorDescription>& description() const { return description_; }

private:
    void Apply(const AnimatorState& state, float t);
    void Finish(const AnimatorState& state);

    std::optional<AnimatorDescription> description_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    Vector2 startPosition_;
};

} // namespace engine
