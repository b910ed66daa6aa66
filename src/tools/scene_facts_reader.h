#pragma once
// Builds a scene of the build order the way a load does, without waking anything, and
// notes its facts; the builder's errors and warnings go to the report.
#include "engine/core/scene_manager.h"
#include "tools/check_report.h"
#include "tools/scene_facts.h"

namespace game {

class SceneFactsReader {
public:
    static SceneFacts Read(const engine::BuildEntry& entry, int buildIndex, engine::LogCapture& capture,
                           CheckReport& report);
    // Builds a template on its own, as the game places it while playing (task words, pop-ups,
    // dialogs), and notes its facts.
    static SceneFacts ReadTemplate(const std::string& templatePath, engine::LogCapture& capture,
                                   CheckReport& report);
};

} // namespace game
