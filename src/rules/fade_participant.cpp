/*
 * Holds one process-wide list of shared fade participants in the order they were added. Null is
 * ignored, adding twice lists twice, and Remove drops every entry equal to the given pointer.
 */
#include "rules/fade_participant.h"

#include <algorithm>

namespace game {

namespace {
std::vector<std::shared_ptr<FadeParticipant>>& List() {
    static std::vector<std::shared_ptr<FadeParticipant>> list;
    return list;
}
} // namespace

void FadeParticipant::Add(std::shared_ptr<FadeParticipant> participant) {
    if (participant) List().push_back(std::move(participant));
}

void FadeParticipant::Remove(const std::shared_ptr<FadeParticipant>& participant) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), participant), list.end());
}

const std::vector<std::shared_ptr<FadeParticipant>>& FadeParticipant::All() {
    return List();
}

} // namespace game
