// Feeds arbitrary bytes to the stand reader (Images/Map/stand) and asks it for every
// location it names: the reward counts are never negative and add up to the rewards the
// file has, and a time limit is what the first reward of the location with one gives.
#include "app/app_controller.h"
#include "app/stand_file.h"
#include "engine/base/console.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

#include <set>

namespace {

using engine::xml::Attr;
using engine::xml::HasAttr;
using fuzz::Check;

int FirstTimeout(const game::StandFile& stand, const std::string& name) {
    for (auto& reward : stand.Rewards())
        if (HasAttr(reward, "timeout") && Attr(reward, "location") == name)
            return engine::xml::ParseDecimalInteger(Attr(reward, "timeout")).value_or(0);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    game::AppController::isDebugBuild() = true;
    engine::Resources::SetContentRoot(fuzz::ContentDir("stand"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::ContentDir("stand") / "Resources/Images/Map/stand.xml", fuzz::Text(data, size));
    game::StandFile stand;
    if (!stand.Load()) {
        Check(stand.Rewards().empty(), "a stand that did not parse has rewards");
        return 0;
    }
    std::set<std::string> names{"", "fuzz-no-such-location"};
    for (auto& reward : stand.Rewards()) {
        Check(std::string(reward.name()) == "reward", "a reward of another tag");
        names.insert(Attr(reward, "location"));
    }
    size_t counted = 0;
    for (auto& name : names) {
        const int count = stand.CountFor(name);
        Check(count >= 0, "a negative reward count", name);
        counted += static_cast<size_t>(count);
        Check(stand.TimeoutFor(name) == FirstTimeout(stand, name), "the time limit is not the first reward's",
              name);
    }
    Check(counted == stand.Rewards().size(), "the counts do not add up to the rewards");
    return 0;
}
