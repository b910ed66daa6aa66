// Feeds arbitrary bytes to the animator reader, checks the description it keeps, then plays
// it on two objects of a scene (one fading its canvas group, one its image) through every
// state and trigger for a few frames.
#include "engine/base/console.h"
#include "engine/core/core_types.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/graphics_types.h"
#include "engine/layout/layout_types.h"
#include "fuzz_content.h"

#include <cmath>

namespace {

using fuzz::Check;

// Built once in LLVMFuzzerInitialize and shared by every input; nothing deletes it, so what
// separates one input from the next is the scene load in LLVMFuzzerTestOneInput.
engine::Engine* engineForRuns = nullptr;

// Checks what the parser kept, before anything is played; the first broken rule aborts the process
// through Check.
void CheckDescription(const engine::AnimatorDescription& d) {
    for (auto& state : d.states) {
        Check(!state.name.empty(), "a state without a name was kept");
        bool numbers = true;
        for (auto& key : state.keys)
            numbers = numbers && !std::isnan(key.time);
        // NaN times are a known fault of the number parser (fixed there); order is only
        // defined without them.
        if (!numbers) continue;
        // Equal times pass: 0, 0.5, 0.5 is in order, while 0.5 followed by 0.25 aborts. States
        // with no key or one key skip the loop.
        for (size_t i = 1; i < state.keys.size(); ++i)
            Check(state.keys[i - 1].time <= state.keys[i].time, "the keys are not in time order", state.name);
        // The comparison is exact, so length() has to give the last key's time itself, not a
        // rounded sum. A state without keys may have any length.
        Check(state.keys.empty() || state.length() == state.keys.back().time,
              "a state's length is not its last key");
    }
    for (auto& [trigger, state] : d.triggers)
        Check(!trigger.empty() && d.FindState(state), "a trigger kept without a described state", trigger);
}

// Each step() asks the engine for four frames, about 2.27 seconds in all, from a zero-length one
// to a two-second jump. States and triggers follow one another without a reload, so each starts
// from where the previous one left the animator.
void Play(engine::Animator& animator, const engine::AnimatorDescription& d) {
    auto step = [&] {
        for (double dt : {0.0, 1.0 / 60, 0.25, 2.0}) {
            engineForRuns->Step(dt);
            const auto& current = animator.currentState();
            // An empty name counts as no state playing and is accepted.
            Check(current.empty() || d.FindState(current), "the animator plays a state not described",
                  current);
        }
    };
    // Runs before any Play call, to cover whatever the animator does by itself after loading.
    step();
    for (auto& state : d.states) {
        animator.Play(state.name);
        step();
    }
    for (auto& [trigger, state] : d.triggers) {
        animator.SetTrigger(trigger);
        step();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    // The scene names the components of the folders this target links.
    auto& registry = engine::ComponentRegistry::Get();
    // The component types have to be registered before a scene naming them is loaded.
    engine::RegisterCoreTypes(registry);
    engine::RegisterLayoutTypes(registry);
    engine::RegisterGraphicsTypes(registry);
    const auto dir = fuzz::ContentDir("animator");
    fuzz::Write(dir / "build.xml", "<build><scene name=\"Fuzz\" file=\"Scenes/Fuzz\"/></build>");
    // Both objects share one controller path, so rewriting that single file changes what each of
    // them plays.
    fuzz::Write(dir / "Scenes/Fuzz.xml",
                "<scene name=\"Fuzz\"><object name=\"Group\"><RectTransform/><CanvasGroup/>"
                "<Animator controller=\"Anim/Fuzz\"/></object>"
                "<object name=\"Picture\"><RectTransform sizeDelta=\"10 10\"/><Image/>"
                "<Animator controller=\"Anim/Fuzz\"/></object></scene>");
    engine::EngineConfig config;
    config.contentDir = dir;
    config.fixedFrameTime = 1.0 / 60;
    config.headless = true;
    engineForRuns = new engine::Engine(config);
    engineForRuns->scenes().LoadBuildList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    auto parsed = engine::AnimatorDescription::Parse(text, "Anim/Fuzz");
    if (!parsed) return 0;
    CheckDescription(*parsed);
    // Written before the load, because the scene's animators name this file as their controller.
    fuzz::Write(fuzz::ContentDir("animator") / "Resources/Anim/Fuzz.xml", text);
    engineForRuns->scenes().LoadSceneNow(0);
    for (const char* name : {"Group", "Picture"}) {
        auto* object = engine::GameObject::Find(name);
        Check(object != nullptr, "the scene lost an object", name);
        auto* animator = object->GetComponent<engine::Animator>();
        Check(animator && animator->description(), "the animator did not read what parsed");
        // Drives the states and triggers the animator read from the file, not those in `parsed`.
        Play(*animator, *animator->description());
    }
    return 0;
}
