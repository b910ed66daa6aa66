// The game's own state belongs to the run too: after a played location, a second engine finds
// the log switches, the carried values, the global objects and every Instance at their start.
#include "app/event_manager.h"
#include "app/global_object_manager.h"
#include "app/gui_parameters.h"
#include "app/prefs_tools.h"
#include "play_fixture.h"

#include <functional>

using game::Debuger;
using game::PrefsTools;

namespace {

// One played run of the find location.
struct PlayedRun : play_test::PlayFixture {
    // The base test class leaves TestBody pure virtual. This empty body lets the fixture be
    // created as a local object and destroyed in the middle of a test.
    void TestBody() override {}
};

// One piece of global state. change moves it off its default in the first run; isDefault joins its
// values with &&, so a single changed value makes it false, while the second run needs every one
// of them back.
struct Case {
    const char* what;
    std::function<void(testing_support::EngineHarness&)> change;
    // True while the state is at its default; asked in both runs.
    std::function<bool()> isDefault;
};

// Cases with an empty change rely on the played location itself having filled the Instance. The
// changes add up, since each runs on top of those before it.
const Case kCases[] = {
    {"log switches",
     [](testing_support::EngineHarness&) {
         Debuger::EnableLog() = false;
         Debuger::EnableTime() = false;
         Debuger::EnableStack() = false;
         Debuger::Prefix() = "# ";
     },
     [] {
         return Debuger::EnableLog() && Debuger::EnableTime() && Debuger::EnableStack() &&
                Debuger::Prefix() == "-> ";
     }},
    {"log file",
     [](testing_support::EngineHarness& h) {
         // Saving and the directory are set before the warning is logged, so the message meets
         // both settings. The default state has no open writer and no file name either.
         Debuger::EnableSave() = true;
         Debuger::LogFileDir() = (h.dataDir() / "logs").string();
         Debuger::LogWarning("kept in the first run's file");
     },
     [] {
         return !Debuger::EnableSave() && !Debuger::LogFileWriter() && Debuger::LogFileDir().empty() &&
                Debuger::LogFileName().empty();
     }},
    {"values carried between scenes",
     [](testing_support::EngineHarness&) {
         // Each value must differ from its default of 0, empty or false, or its reset would go
         // unproved.
         PrefsTools::SceneLevelIndex() = 4;
         PrefsTools::CurrentLevelName() = "Kitchen";
         PrefsTools::IsTryPlayGame() = true;
         PrefsTools::Timer_min() = 2;
         PrefsTools::Timer_sec() = 30;
     },
     [] {
         return PrefsTools::SceneLevelIndex() == 0 && PrefsTools::CurrentLevelName().empty() &&
                !PrefsTools::IsTryPlayGame() && PrefsTools::Timer_min() == 0 && PrefsTools::Timer_sec() == 0;
     }},
    {"global objects", [](testing_support::EngineHarness&) { game::EventManager::Instance(); },
     [] { return !game::EventManager::HasInstance() && game::GlobalObjectManager::Living().empty(); }},
    {"development build flag",
     [](testing_support::EngineHarness&) { game::AppController::isDebugBuild() = true; },
     [] { return !game::AppController::isDebugBuild(); }},
    {"zoom bound", [](testing_support::EngineHarness&) { game::GUIParameters::maxZoom() = 3; },
     [] { return game::GUIParameters::maxZoom() == 2; }},
    // The played location made these; they must not answer in the next run.
    {"AppController::Instance", [](testing_support::EngineHarness&) {},
     [] { return game::AppController::Instance.Get() == nullptr; }},
    {"GUIParameters::Instance", [](testing_support::EngineHarness&) {},
     [] { return game::GUIParameters::Instance.Get() == nullptr; }},
    {"GamePlayManager::Instance", [](testing_support::EngineHarness&) {},
     [] { return game::GamePlayManager::Instance.Get() == nullptr; }},
    {"GameLogicFind::Instance", [](testing_support::EngineHarness&) {},
     [] { return game::GameLogicFind::Instance.Get() == nullptr; }},
};

TEST(SecondGameRunTest, StartsWithTheGamesDefaultsAfterAPlayedLocation) {
    {
        // The inner block destroys the first run, engine included, before the second harness is
        // built, so the two never overlap.
        PlayedRun first;
        first.Play(play_test::Location{});
        for (auto& c : kCases) {
            c.change(first.h);
            // Without this check, a change that did not take hold would let the second run pass
            // while proving nothing.
            EXPECT_FALSE(c.isDefault()) << c.what << ": the first run did not change it";
        }
    }
    // Only an engine, with no scene loaded: nothing in this run has created the game's objects, so
    // an Instance that still answers could only come from the first run.
    testing_support::EngineHarness second;
    for (auto& c : kCases)
        EXPECT_TRUE(c.isDefault()) << c.what << " leaked into the second run";
}

} // namespace
