// Two runs of the demo one after the other, each playing one find in the Workshop: the second
// starts with none of the first's state, services or objects, and plays the same find afresh.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/sound_service.h"
#include "engine/core/game_object.h"
#include "harness/engine_harness.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "play/task_object_script.h"
#include "rules/action_handlers.h"
#include "rules/alpha_target.h"
#include "rules/find_progress_service.h"
#include "rules/game_play_manager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Wording = game::TaskObjectScript::CountWording;
using ActType = game::GPAction::ActType;

struct HeardSounds : game::SoundService {
    std::vector<std::string> played;
    void PlaySound(const std::string& sound) override { played.push_back(sound); }
};

// One run: the demo from its pre-menu to the Workshop, where the player finds one object of
// the task list.
struct WorkshopRun {
    testing_support::EngineHarness h{testing_support::DemoContent()};
    std::string found;
    int leftBefore = 0;

    void Enter() {
        ASSERT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        ASSERT_TRUE(h.LoadScene("Workshop")) << h.Problems();
        // The not-bound lines are information lines, which the application object switched off.
        game::Debuger::EnableLog() = true;
        h.Step(3);
    }
    void FindOne() {
        auto* logic = game::GameLogicFind::Instance.Get();
        ASSERT_NE(logic, nullptr);
        ASSERT_FALSE(logic->activeItems.empty());
        leftBefore = logic->selectedItemsCount;
        engine::Ref<engine::GameObject> item = logic->activeItems.front();
        ASSERT_TRUE(item);
        found = item->name();
        auto* pick = item->GetComponent<game::PickItem>();
        pick->Pick();
        EXPECT_TRUE(pick->isPick) << found;
        h.StepSeconds(3);
        EXPECT_FALSE(item) << found << " flew out of the scene";
    }
};

TEST(TwoRuns, TheSecondRunSeesNoneOfTheFirstsStateServicesOrObjects) {
    // --- the first run, which leaves traces of every kind behind ---
    auto first = std::make_unique<WorkshopRun>();
    ASSERT_NO_FATAL_FAILURE(first->Enter());
    HeardSounds sounds;
    engine::ProvideService<game::SoundService>(&sounds); // never withdrawn
    int repoActions = 0;
    game::ActionHandlers::Get().Register(ActType::AT_ToRepo,
                                         [&](const game::ActionContext&) { ++repoActions; });
    game::AlphaTarget::AddBackend({"first-run",
                                   [](engine::GameObject*) { return std::optional<float>(0.25f); },
                                   [](engine::GameObject*, float) { return true; },
                                   {}});
    game::TaskObjectScript::SetWordingOverride(Wording::Pairs);
    ASSERT_NO_FATAL_FAILURE(first->FindOne());
    EXPECT_EQ(game::GameLogicFind::Instance->selectedItemsCount, first->leftBefore - 1);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Found"}));
    auto* bare = engine::GameObject::Create("Bare");
    EXPECT_FLOAT_EQ(game::AlphaTarget(bare).Read(), 0.25f);
    const std::string foundName = first->found;
    const int firstLeftBefore = first->leftBefore;
    engine::Ref<game::GameLogicFind> firstLogic(game::GameLogicFind::Instance.Get());
    engine::Ref<engine::GameObject> firstController(engine::GameObject::Find("GameController"));
    ASSERT_TRUE(firstController);
    engine::Ref<engine::GameObject> firstBare(bare);
    first.reset();

    // --- between the runs: nothing of the first is reachable ---
    EXPECT_FALSE(firstLogic);
    EXPECT_FALSE(firstController);
    EXPECT_FALSE(firstBare);

    // --- the second run, before it loads anything ---
    auto second = std::make_unique<WorkshopRun>();
    EXPECT_EQ(game::GameLogicFind::Instance.Get(), nullptr);
    EXPECT_EQ(game::GamePlayManager::Instance.Get(), nullptr);
    EXPECT_EQ(game::AppController::Instance.Get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GameController"), nullptr);
    EXPECT_EQ(engine::FindService<game::SoundService>(), nullptr);
    EXPECT_EQ(engine::FindService<game::FindProgressService>(), nullptr);
    EXPECT_FALSE(game::ActionHandlers::Get().IsPending(ActType::AT_ToRepo))
        << "the inventory's torepo is installed afresh, not the first run's handler";
    EXPECT_FALSE(game::ActionHandlers::Get().IsPending(ActType::AT_Activate))
        << "the find actions are installed";
    EXPECT_EQ(game::TaskObjectScript::CurrentWording(), Wording::Find);
    auto* bareAgain = engine::GameObject::Create("Bare");
    EXPECT_FLOAT_EQ(game::AlphaTarget(bareAgain).Read(), 0) << "the first run's backend is gone";

    // --- the second run plays the same find afresh ---
    ASSERT_NO_FATAL_FAILURE(second->Enter());
    auto* logic = game::GameLogicFind::Instance.Get();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(engine::FindService<game::FindProgressService>(), logic) << "this run's find logic answers";
    ASSERT_NO_FATAL_FAILURE(second->FindOne());
    EXPECT_EQ(second->leftBefore, firstLeftBefore) << "the same play, with nothing found yet";
    EXPECT_EQ(second->found, foundName) << "the same seed, the same first word";
    EXPECT_EQ(logic->selectedItemsCount, second->leftBefore - 1);
    auto* player = engine::FindService<game::SoundService>();
    EXPECT_TRUE(player && player != &sounds) << "this run's own audio manager plays, not the first run's";
    EXPECT_EQ(sounds.played.size(), 1u);
    // torepo in this run goes to this run's table (the Workshop has no inventory: nothing).
    auto* rules = game::GamePlayManager::Instance.Get();
    ASSERT_NE(rules, nullptr);
    const game::GPAct act(
        game::GPAction(ActType::AT_ToRepo, std::string("key"), game::GPAction::SoundType::ST_None, 0), "",
        nullptr);
    game::ActionHandlers::Get().Run({*rules, act, "key", nullptr});
    EXPECT_EQ(repoActions, 0) << "the first run's handler is gone";
}

} // namespace
