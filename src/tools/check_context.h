#pragma once
// What each family of checks is handed: the content read once, the report, and the log
// capture that catches what the game's readers say while a check reads more.
#include "engine/base/console.h"
#include "tools/check_report.h"
#include "tools/content_index.h"

namespace game {

struct CheckContext {
    const ContentIndex& index;
    CheckReport& report;
    engine::LogCapture& capture;
};

} // namespace game
