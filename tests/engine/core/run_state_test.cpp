// A run owns its state and its service slots: a second engine sees none of the first's, and a
// provider that dies leaves an empty slot behind, never a dangling one.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int value = 0;
};

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Answer() = 0;
};

struct FixedGreeter : Greeter {
    explicit FixedGreeter(int a) : answer(a) {}
    int Answer() override { return answer; }
    int answer;
};

// Records the order entries die in, and reaches an older entry from its destructor.
struct Order {
    std::vector<std::string> died;
};
Order* orderSink = nullptr;
struct Older {
    ~Older() { orderSink->died.push_back("older"); }
};
struct Newer {
    ~Newer() {
        engine::Run<Older>();
        orderSink->died.push_back("newer");
    }
};

} // namespace

TEST(RunStateTest, SecondEngineStartsClean) {
    {
        testing_support::EngineHarness first;
        engine::Run<Counter>().value = 7;
        FixedGreeter greeter(1);
        engine::ProvideService<Greeter>(&greeter);
        ASSERT_EQ(engine::FindService<Greeter>(), &greeter);
    }
    testing_support::EngineHarness second;
    EXPECT_EQ(engine::Run<Counter>().value, 0);
    EXPECT_EQ(engine::FindService<Greeter>(), nullptr);
}

TEST(RunStateTest, DetachedStateIsClearedByTheNextEngine) {
    engine::Run<Counter>().value = 3;
    EXPECT_EQ(engine::Run<Counter>().value, 3);
    testing_support::EngineHarness h;
    EXPECT_EQ(engine::Run<Counter>().value, 0);
}

TEST(RunStateTest, EntriesDieNewestFirstAndMayReachOlderOnes) {
    Order order;
    orderSink = &order;
    {
        // Current while it dies, so that Newer's destructor reaches this state's Older (and
        // would make a third entry if the older one were gone already).
        engine::RunState state;
        engine::RunState* before = engine::SetCurrentRunState(&state);
        state.Get<Older>();
        state.Get<Newer>();
        state.Clear();
        engine::SetCurrentRunState(before);
    }
    EXPECT_EQ(order.died, (std::vector<std::string>{"newer", "older"}));
}

TEST(ServicesTest, SlotEmptiesWhenItsOwnerIsDestroyed) {
    testing_support::EngineHarness h;
    auto* owner = engine::GameObject::Create("Provider");
    FixedGreeter greeter(5);
    engine::ProvideService<Greeter>(&greeter, owner);
    ASSERT_EQ(engine::FindService<Greeter>()->Answer(), 5);
    h.engine().DestroyNow(owner);
    EXPECT_EQ(engine::FindService<Greeter>(), nullptr);
}

TEST(ServicesTest, WithdrawLeavesANewerProviderInPlace) {
    testing_support::EngineHarness h;
    FixedGreeter older(1), newer(2);
    engine::ProvideService<Greeter>(&older);
    engine::ProvideService<Greeter>(&newer);
    engine::WithdrawService<Greeter>(&older);
    ASSERT_NE(engine::FindService<Greeter>(), nullptr);
    EXPECT_EQ(engine::FindService<Greeter>()->Answer(), 2);
    engine::WithdrawService<Greeter>(&newer);
    EXPECT_EQ(engine::FindService<Greeter>(), nullptr);
}
