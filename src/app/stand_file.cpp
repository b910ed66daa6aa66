/*
 * Collects the reward elements of the stand file and answers counts and time limits by scanning
 * them. Load must succeed first; before that, or after a failed load, both answers are 0.
 */
#include "app/stand_file.h"

#include "app/content_report.h"

#include "engine/io/resources.h"

namespace game {

bool StandFile::Load() {
    // The nodes point into the tree that doc_ owns, so they are dropped before Parse replaces it.
    rewards_.clear();
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return false;
    if (!doc_.Parse(std::move(*text), resourcePath)) {
        ContentReport::ParseError(doc_, resourcePath, ReportChannel::Development);
        return false;
    }
    rewards_ = engine::xml::ElementsByTag(doc_.doc(), "reward");
    return true;
}

int StandFile::CountFor(const std::string& name) const {
    int count = 0;
    for (auto& reward : rewards_)
        if (engine::xml::Attr(reward, "location") == name) ++count;
    return count;
}

int StandFile::TimeoutFor(const std::string& name) const {
    for (auto& reward : rewards_) {
        // A reward without a limit is passed over, so a later one for the same location can still
        // supply it.
        if (!engine::xml::HasAttr(reward, "timeout")) continue;
        auto timeout = ContentReport::OptionalIntAttr(doc_, reward, "timeout");
        // The first match ends the search even when its limit yields no number, which then counts
        // as 0.
        if (engine::xml::Attr(reward, "location") == name) return timeout.value_or(0);
    }
    return 0;
}

} // namespace game
