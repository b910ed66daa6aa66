#include "rules/action_handlers.h"

#include "rules/core_actions.h"
#include "rules/rules_log.h"

namespace game {

namespace {
size_t Index(GPAction::ActType type) {
    return static_cast<size_t>(type);
}

void NothingToActOn(const ActionContext& context) {
    RulesLog::Warning("GamePlay action \"" + GPAction::Keyword(context.action().type) +
                      "\" (actor: " + context.actorId + "): the scene has nothing to act on");
}
} // namespace

ActionHandlers& ActionHandlers::Get() {
    static ActionHandlers table;
    return table;
}

ActionHandlers::ActionHandlers() {
    handlers_.fill(&NothingToActOn);
    pending_.fill(true);
    CoreActions::Install(*this);
}

void ActionHandlers::Register(GPAction::ActType type, Handler handler) {
    size_t i = Index(type);
    if (i >= kCount) return;
    bool given = static_cast<bool>(handler);
    handlers_[i] = given ? std::move(handler) : Handler(&NothingToActOn);
    pending_[i] = !given;
}

bool ActionHandlers::IsPending(GPAction::ActType type) const {
    size_t i = Index(type);
    return i < kCount && pending_[i];
}

void ActionHandlers::Run(const ActionContext& context) const {
    size_t i = Index(context.action().type);
    if (i < kCount) handlers_[i](context);
}

} // namespace game
