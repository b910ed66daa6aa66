#pragma once
// The input module that sits next to the EventSystem: it reaches the pointer data the
// event system keeps, so game code can read a pointer's hover list.
#include "engine/core/component.h"

namespace engine {

class PointerEventData;

class StandaloneInputModule : public Behaviour {
public:
    // The current data of pointer `pointerId` (-1 the mouse), created when missing; null
    // without a current event system.
    PointerEventData* GetPointerEventData(int pointerId);
};

} // namespace engine
