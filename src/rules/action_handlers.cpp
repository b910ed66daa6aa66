/*
 * Keeps one table per run: a handler for each action type, a flag telling which slots nobody has
 * filled, and the fade participants. Construction puts the warning handler in every slot, lets the
 * core actions take theirs and then calls the installers, so a later registration replaces an
 * earlier one. Run only picks the slot of the action's type and calls it.
 */
#include "rules/action_handlers.h"

#include "engine/base/run_state.h"
#include "rules/core_actions.h"
#include "rules/fade_participant.h"
#include "rules/rules_log.h"

#include <algorithm>

namespace game {

namespace {
size_t Index(GPAction::ActType type) {
    return static_cast<size_t>(type);
}

void NothingToActOn(const ActionContext& context) {
    RulesLog::Warning("GamePlay action \"" + GPAction::Keyword(context.action().type) +
                      "\" (actor: " + context.actorId + "): the scene has nothing to act on");
}

// Process-wide on purpose: filled by the registration functions before the first run, the
// same for every run.
std::vector<ActionHandlers::Installer>& Installers() {
    static std::vector<ActionHandlers::Installer> installers;
    return installers;
}
} // namespace

ActionHandlers& ActionHandlers::Get() {
    return engine::Run<ActionHandlers>();
}

void ActionHandlers::AddInstaller(Installer installer) {
    auto& list = Installers();
    // Installers are plain function pointers, so they can be compared to find one already added. A
    // table that exists by now is not filled again.
    if (installer && std::find(list.begin(), list.end(), installer) == list.end()) list.push_back(installer);
}

ActionHandlers::ActionHandlers() {
    // The defaults go in first, because Register overwrites slots and a later fill would wipe what
    // was installed.
    handlers_.fill(&NothingToActOn);
    pending_.fill(true);
    CoreActions::Install(*this);
    for (Installer install : Installers())
        install(*this);
}

ActionHandlers::~ActionHandlers() = default;

void ActionHandlers::Register(GPAction::ActType type, Handler handler) {
    size_t i = Index(type);
    if (i >= kCount) return;
    bool given = static_cast<bool>(handler);
    // An empty handler restores the warning and makes the type pending again; calling an empty
    // std::function would throw.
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

void ActionHandlers::AddFadeParticipant(FadeParticipant* participant, const engine::Object* owner) {
    if (!participant) return;
    // Joining again moves the participant to the end of the order and replaces its owner.
    RemoveFadeParticipant(participant);
    // The flag tells a participant that never had an owner, which stays live, from one whose owner
    // has been destroyed, which FadeParticipants leaves out.
    participants_.push_back({participant, engine::RefBase(owner), owner != nullptr});
}

void ActionHandlers::AddFadeParticipant(std::unique_ptr<FadeParticipant> participant) {
    if (!participant) return;
    AddFadeParticipant(participant.get());
    kept_.push_back(std::move(participant));
}

void ActionHandlers::RemoveFadeParticipant(const FadeParticipant* participant) {
    std::erase_if(participants_,
                  [participant](const Participant& p) { return p.participant == participant; });
}

std::vector<FadeParticipant*> ActionHandlers::FadeParticipants() const {
    std::vector<FadeParticipant*> live;
    for (const auto& p : participants_)
        if (!p.owned || p.owner.GetObject()) live.push_back(p.participant);
    return live;
}

} // namespace game
