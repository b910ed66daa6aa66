// Feeds arbitrary bytes to the rules-file reader, then asks every rule it built whether it
// answers every event for the actors, names and scenes the file itself mentions.
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "rules/rule.h"
#include "rules/rule_file_reader.h"
#include "rules/rule_route.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The route the rules see: the first line of the input names its step.
struct FuzzRoute : game::RouteService {
    std::string step;
    std::string CurrentStep() const override { return step; }
    bool CheckOnRoute() const override { return true; }
};

// One engine for every input: the route is a service of the run. The rules are read and matched
// without scene objects, so no component types are registered.
engine::Engine* engineForRuns = nullptr;
FuzzRoute route;

std::vector<std::string> Candidates(const game::Rule& rule) {
    std::vector<std::string> out{"", "box"};
    for (const auto* s : {&rule.itemId, &rule.name, &rule.sceneId, &rule.routeStep})
        if (*s) out.push_back(**s);
    return out;
}

void Match(const game::Rule& rule) {
    auto words = Candidates(rule);
    int events = static_cast<int>(game::Rule::eventsTextCodes.size());
    for (int e = 0; e < events; ++e) {
        auto event = static_cast<game::Rule::EventType>(e);
        for (const auto& actor : words)
            for (const auto& scene : words) {
                volatile bool strict = rule.CheckStrictEvent(event, actor, scene);
                volatile bool soft = rule.CheckSoftEvent(event, actor, scene);
                (void)strict;
                (void)soft;
            }
    }
    if (rule.conditions)
        for (const auto& c : *rule.conditions) {
            volatile bool ok = c.Check();
            (void)ok;
        }
    volatile size_t length = rule.Description().size();
    (void)length;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    engineForRuns = new engine::Engine(engine::EngineConfig{});
    engine::ProvideService<game::RouteService>(&route);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The route step is the first line of the input, so routed rules are matched too.
    route.step = text.substr(0, text.find('\n'));
    std::vector<game::Rule> rules;
    game::RuleFileReader::Read(text, "fuzz/gameplay", [&](game::Rule r) { rules.push_back(std::move(r)); });
    for (const auto& rule : rules)
        Match(rule);
    for (int v = -2; v < 22; ++v)
        (void)game::Rule::EventDescription(v);
    return 0;
}
