#include "rules/rule_inventory.h"

namespace game {

namespace {
RuleInventory::Finder& CurrentFinder() {
    static RuleInventory::Finder finder;
    return finder;
}
} // namespace

void RuleInventory::SetFinder(Finder finder) {
    CurrentFinder() = std::move(finder);
}

RuleInventory* RuleInventory::Find() {
    auto& finder = CurrentFinder();
    return finder ? finder() : nullptr;
}

} // namespace game
