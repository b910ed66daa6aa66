#pragma once
// The rule action that puts an object into the inventory (torepo): the action's actor, or the
// object that raised the rule's event when the action names none. A scene without an
// inventory does nothing.
namespace game {

class ActionHandlers;
struct ActionContext;

class InventoryActions {
public:
    static void Install(ActionHandlers& table);
    static void ToRepo(const ActionContext& context);
};

} // namespace game
