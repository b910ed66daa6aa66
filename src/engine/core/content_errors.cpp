/*
 * Counts content errors in a tally held by the run state, so each engine starts from zero. Report
 * prints and counts; unshown errors are also part of the total.
 */
#include "engine/core/content_errors.h"

#include "engine/base/console.h"
#include "engine/base/run_state.h"

namespace engine {

namespace {
struct ContentErrorTally {
    int total = 0;
    int unshown = 0;
};
} // namespace

void ContentErrors::Report(const std::string& line) {
    Console::Error(line);
    Count(true);
}

void ContentErrors::Count(bool shown) {
    auto& tally = Run<ContentErrorTally>();
    ++tally.total;
    if (!shown) ++tally.unshown;
}

int ContentErrors::Total() {
    return Run<ContentErrorTally>().total;
}

int ContentErrors::Unshown() {
    return Run<ContentErrorTally>().unshown;
}

} // namespace engine
