#include "engine/graphics/alpha_mask.h"

namespace engine {

namespace {
AlphaMask* current = nullptr;
}

AlphaMask* AlphaMask::Current() {
    return current;
}

void AlphaMask::SetCurrent(AlphaMask* mask) {
    current = mask;
}

} // namespace engine
