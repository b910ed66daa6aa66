#pragma once
// The executor's table from action type to what it does. The rules module fills in the
// actions it can carry out itself; the parts of the game that own findable items, the task
// panel, the inventory, animations, scripts, zoom, sound, bubbles and the level's end
// register theirs when they load:
//
//   ActionHandlers::Get().Register(GPAction::ActType::AT_ToRepo, &Inventory::ToRepoAction);
//
// Until then such an action logs a warning that the scene has nothing to act on.
#include "rules/action_context.h"
#include "rules/gp_action.h"

#include <array>
#include <functional>

namespace game {

class ActionHandlers {
public:
    using Handler = std::function<void(const ActionContext&)>;

    static ActionHandlers& Get();

    // Replaces what `type` does.
    void Register(GPAction::ActType type, Handler handler);
    // Whether `type` still waits for the part of the game that carries it out.
    bool IsPending(GPAction::ActType type) const;
    void Run(const ActionContext& context) const;

private:
    ActionHandlers();
    static constexpr size_t kCount = static_cast<size_t>(GPAction::ActType::AT_RepoUncollectAll) + 1;
    std::array<Handler, kCount> handlers_;
    std::array<bool, kCount> pending_{};
};

} // namespace game
