#pragma once
// Loads a scene of the build list after some seconds: splash screens and placeholders.
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {

template <class T> class Fields;

class LoadSceneAfter : public Behaviour {
public:
    std::string scene;
    float seconds = 1;
    static void Describe(Fields<LoadSceneAfter>& f);
    void Start() override;

private:
    Routine WaitAndLoad();
};

} // namespace engine
