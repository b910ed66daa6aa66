#pragma once
// The executor's table from action type to what it does, and the parts that take part in its
// fades. Each run has its own, made on first use: the rules fill in the actions they carry out
// themselves, then every installer that a folder's registration function added fills in that
// folder's (findable items, the task panel, the inventory, animations, scripts, zoom, sound,
// bubbles, the level's end):
//
//   ActionHandlers::AddInstaller(&FindActions::Install); // in game::RegisterPlayTypes
//
// An action no installer took logs a warning that the scene has nothing to act on. What a test
// or a scene changes in the table ends with its run.
#include "engine/core/ref.h"
#include "rules/action_context.h"
#include "rules/gp_action.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class FadeParticipant;

class ActionHandlers {
public:
    using Handler = std::function<void(const ActionContext&)>;
    using Installer = void (*)(ActionHandlers&);

    // The current run's table.
    static ActionHandlers& Get();
    // Adds `installer` to what fills every table made from now on; one already added is not
    // added twice. Only registration functions call it: like the component types, the list
    // says what the program contains and is the same for every run.
    static void AddInstaller(Installer installer);

    // The rules' own actions, then each installer's in the order they were added.
    ActionHandlers();
    ActionHandlers(const ActionHandlers&) = delete;
    ActionHandlers& operator=(const ActionHandlers&) = delete;
    ~ActionHandlers();

    // Replaces what `type` does.
    void Register(GPAction::ActType type, Handler handler);
    // Whether `type` still waits for the part of the game that carries it out.
    bool IsPending(GPAction::ActType type) const;
    void Run(const ActionContext& context) const;

    // `participant` takes part in this run's fades until removed, or until `owner` (when
    // given) is destroyed.
    void AddFadeParticipant(FadeParticipant* participant, const engine::Object* owner = nullptr);
    // One the table keeps for its whole run (an installer's, which holds nothing of a scene).
    void AddFadeParticipant(std::unique_ptr<FadeParticipant> participant);
    void RemoveFadeParticipant(const FadeParticipant* participant);
    // The live participants, in the order they joined.
    std::vector<FadeParticipant*> FadeParticipants() const;

private:
    static constexpr size_t kCount = static_cast<size_t>(GPAction::ActType::AT_RepoUncollectAll) + 1;
    struct Participant {
        FadeParticipant* participant;
        engine::RefBase owner;
        bool owned;
    };
    std::array<Handler, kCount> handlers_;
    std::array<bool, kCount> pending_{};
    std::vector<Participant> participants_;
    std::vector<std::unique_ptr<FadeParticipant>> kept_;
};

} // namespace game
