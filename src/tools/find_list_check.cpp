/*
 * Checks the names in each scene's find logic against the scene index and reports each bad one as
 * an error at the logic's place. It changes nothing but the report.
 */
#include "tools/find_list_check.h"

#include "play/game_logic_find.h"

namespace game {

void FindListCheck::Run(const CheckContext& c) {
    for (const auto& scene : c.index.scenes)
        for (const auto& logic : scene.findLogic) {
            for (const auto& entry : logic.entries)
                if (!entry.findable)
                    c.report.Error(logic.place,
                                   entry.list + " names \"" + entry.object +
                                       "\", which is not findable (an object to find has the tag "
                                       "Items and a PickItem)");
            // Groups are comma-separated names. Empty pieces, as from a trailing comma, are
            // skipped, and a name needs only to exist in the scene, not to be findable.
            for (const auto& group : logic.exclusiveGroups)
                for (const auto& name : GameLogicFind::SplitNames(group, ','))
                    if (!name.empty() && !scene.HasObject(name))
                        c.report.Error(logic.place, "the exclusiveGroup \"" + group + "\" names \"" + name +
                                                        "\", which is no object of the scene " + scene.name);
        }
}

} // namespace game
