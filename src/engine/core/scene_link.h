#pragma once
// Loads a scene of the build list when told (a button's onClick: "Play:SceneLink.Load"),
// or on its own when it starts (a splash screen: loadOnStart), after `seconds` of game
// time so that what the click changed, or the splash, can be seen first.
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {

template <class T> class Fields;

class SceneLink : public Behaviour {
public:
    std::string scene;
    float seconds = 0;
    bool loadOnStart = false;

    static void Describe(Fields<SceneLink>& f);
    void Start() override;
    void Load();

private:
    Routine WaitAndLoad();
    bool loading_ = false;
};

} // namespace engine
