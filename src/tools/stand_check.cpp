/*
 * Compares the stand's rewards with the game map in both directions. The first pass rejects
 * rewards for unknown locations and counts the others by location; the second uses those counts to
 * find map locations left without a reward.
 */
#include "tools/stand_check.h"

#include "tools/content_paths.h"

#include <map>

namespace game {

namespace {
constexpr int kRewardKinds = 4;
using engine::xml::Attr;
} // namespace

void StandCheck::Run(const CheckContext& c) {
    const auto& doc = c.index.stand.document();
    std::map<std::string, int> counts;
    // Without a stand the counts stay empty, so the second pass reports every named location that
    // is not a bridge.
    if (c.index.hasStand)
        for (auto reward : c.index.stand.Rewards()) {
            const std::string location = Attr(reward, "location");
            if (!c.index.IsLocation(location)) {
                c.report.Error(ContentPaths::Of(doc, reward),
                               "the reward names \"" + location + "\", which is no location of the game map");
                continue;
            }
            // Testing for exactly the fifth reward reports a crowded location once; a sixth or
            // seventh adds no further error.
            if (++counts[location] == kRewardKinds + 1)
                c.report.Error(ContentPaths::Of(doc, reward),
                               "the location \"" + location +
                                   "\" has more than four rewards; the stand shows four");
        }
    for (auto location : c.index.map.Locations()) {
        const std::string name = Attr(location, "name");
        // A bridge location has no end screen, so no row of the stand is shown for it.
        if (name.empty() || counts.count(name) || Attr(location, "bridge") == "yes") continue;
        c.report.Error(ContentPaths::Of(c.index.map.document(), location),
                       "the location \"" + name + "\" has no reward in " +
                           ContentIndex::ResourceFile(StandFile::resourcePath) +
                           "; its end screen would show no row of the stand");
    }
}

} // namespace game
