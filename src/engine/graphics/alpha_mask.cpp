/*
 * Keeps one non-owning mask pointer per run, null until SetCurrent stores one; a later call
 * replaces it.
 */
#include "engine/graphics/alpha_mask.h"

#include "engine/base/run_state.h"

namespace engine {

namespace {
struct RunMask {
    AlphaMask* mask = nullptr;
};
} // namespace

AlphaMask* AlphaMask::Current() {
    return Run<RunMask>().mask;
}

void AlphaMask::SetCurrent(AlphaMask* mask) {
    Run<RunMask>().mask = mask;
}

} // namespace engine
