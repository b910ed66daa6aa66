#pragma once
// What the rules' activate and deactivate go on to do beyond findable items (places, script
// controllers): that part provides it while it lives.
#include "rules/action_context.h"

namespace game {

class ActivationService {
public:
    virtual ~ActivationService() = default;
    virtual void Activate(const ActionContext& context) = 0;
    virtual void Deactivate(const ActionContext& context) = 0;
};

} // namespace game
