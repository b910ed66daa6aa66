#pragma once
// Loads a scene of the build list when told (a button's onClick: "Play:SceneLink.Load"),
// after `seconds` of game time so that what the click changed can be seen first.
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {

template <class T> class Fields;

class SceneLink : public Behaviour {
public:
    std::string scene;
    float seconds = 0;

    static void Describe(Fields<SceneLink>& f);
    void Load();

private:
    Routine WaitAndLoad();
    bool loading_ = false;
};

} // namespace engine
