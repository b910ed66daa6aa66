// The client event bus: order, self-removal while dispatching, refused double registration.
#include "app/event_manager.h"
#include "app/global_object.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using game::ClientEventType;
using game::EventManager;

namespace {

// All listeners append to this one list, which is how the tests see the order between them. It
// outlives each test, so it has to be cleared before each one.
std::vector<std::string> calls;

// Records each call as "name:type" and, if told to, unregisters from inside its own handler. `bus`
// must point at the dispatching bus before `leaveWhenCalled` is set.
struct Listener : game::IClientEventListener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    EventManager* bus = nullptr;
    bool leaveWhenCalled = false;
    void OnClientEventHandler(ClientEventType type, const game::ClientEventParams&) override {
        calls.push_back(name + ":" + game::ToString(type));
        if (leaveWhenCalled) bus->UnRegisterClientEventListener(type, this);
    }
    std::string ListenerName() const override { return name; }
};

struct EventBusTest : ::testing::Test {
    // Declared first and so destroyed last: the log the bus writes to outlives the bus and the
    // listeners.
    testing_support::EngineHarness h;
    EventManager bus;
    Listener a{"A"}, b{"B"}, c{"C"};
    void SetUp() override {
        calls.clear();
        for (auto* l : {&a, &b, &c})
            l->bus = &bus;
    }
};

TEST_F(EventBusTest, LastRegisteredIsCalledFirst) {
    for (auto* l : {&a, &b, &c})
        bus.RegisterClientEventListener(ClientEventType::CanClick, l);
    bus.DispatchClientEvent(ClientEventType::CanClick, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"C:CanClick", "B:CanClick", "A:CanClick"}));
}

TEST_F(EventBusTest, AListenerLeavingWhileCalledDoesNotStopTheOthers) {
    // Calls run from C to A, so the three cases remove the first, the middle and the last listener
    // of a running dispatch.
    struct {
        Listener* leaving;
        std::vector<std::string> second;
    } cases[] = {{&c, {"B:ResetTimer", "A:ResetTimer"}},
                 {&b, {"C:ResetTimer", "A:ResetTimer"}},
                 {&a, {"C:ResetTimer", "B:ResetTimer"}}};
    for (auto& k : cases) {
        // A new bus for each case keeps registrations of the previous one out, and the listeners
        // are pointed at it so that they leave the bus that is calling them.
        EventManager fresh;
        for (auto* l : {&a, &b, &c}) {
            l->bus = &fresh;
            l->leaveWhenCalled = l == k.leaving;
            fresh.RegisterClientEventListener(ClientEventType::ResetTimer, l);
        }
        calls.clear();
        fresh.DispatchClientEvent(ClientEventType::ResetTimer);
        // The first dispatch still reaches all three, the leaving one included; only the second
        // shows that it has gone.
        EXPECT_EQ(calls.size(), 3u) << k.leaving->name;
        calls.clear();
        fresh.DispatchClientEvent(ClientEventType::ResetTimer);
        EXPECT_EQ(calls, k.second) << k.leaving->name;
    }
}

// Takes another listener off the bus in the middle of a dispatch. Both pointers must be set before
// the first event arrives.
struct Remover : game::IClientEventListener {
    EventManager* bus;
    game::IClientEventListener* victim;
    void OnClientEventHandler(ClientEventType type, const game::ClientEventParams&) override {
        calls.push_back("remover");
        bus->UnRegisterClientEventListener(type, victim);
    }
};

TEST_F(EventBusTest, AListenerRemovedByAnotherIsNotCalled) {
    Remover remover;
    remover.bus = &bus;
    remover.victim = &a;
    bus.RegisterClientEventListener(ClientEventType::StartGame, &a);
    bus.RegisterClientEventListener(ClientEventType::StartGame, &b);
    // Registered last, so called first: the victim, registered first, is still waiting for its
    // turn when it is removed.
    bus.RegisterClientEventListener(ClientEventType::StartGame, &remover);
    bus.DispatchClientEvent(ClientEventType::StartGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "B:StartGame"}));
}

TEST_F(EventBusTest, ASecondRegistrationIsRefusedWithALine) {
    bus.RegisterClientEventListener(ClientEventType::UpdateHint, &a);
    bus.RegisterClientEventListener(ClientEventType::UpdateHint, &a);
    EXPECT_EQ(bus.ListenerCount(ClientEventType::UpdateHint), 1u);
    EXPECT_TRUE(h.log().Contains("The listener(A) has been registered for Client Event(UpdateHint)."));
    bus.RegisterClientEventListener(ClientEventType::StartGame, &a);
    EXPECT_EQ(bus.ListenerCount(ClientEventType::StartGame), 1u) << "another type is another list";
}

TEST_F(EventBusTest, NothingHappensForUnknownListenersOrTypes) {
    bus.UnRegisterClientEventListener(ClientEventType::ReturnGame, &a);
    bus.RegisterClientEventListener(ClientEventType::ReturnGame, &b);
    // Only B is listed for this type, so removing A must leave B in place; the last dispatch
    // proves it.
    bus.UnRegisterClientEventListener(ClientEventType::ReturnGame, &a);
    bus.DispatchClientEvent(ClientEventType::OpenPrivacyPolicyPanel);
    bus.DispatchClientEvent(ClientEventType::ReturnGame);
    EXPECT_EQ(calls, std::vector<std::string>{"B:ReturnGame"});
}

// Counted outside the object, because a member would start again at 0 with the second instance.
int counterInits = 0;
struct Counter : game::GlobalObject<Counter> {
    void Init() override { ++counterInits; }
};

TEST(GlobalObjectTest, InstanceIsMadeOnceAndReleasedOnRequest) {
    // Other tests of the same process may have left global objects alive, so the check compares
    // against this starting number and not against a fixed one.
    const size_t living = game::GlobalObjectManager::Living().size();
    EXPECT_FALSE(Counter::HasInstance());
    Counter& first = Counter::Instance();
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(counterInits, 1);
    EXPECT_EQ(game::GlobalObjectManager::Living().size(), living + 1);
    first.Release();
    EXPECT_FALSE(Counter::HasInstance());
    // The released object has not been destroyed yet, so its address cannot have been reused and
    // the comparison is meaningful.
    EXPECT_NE(&Counter::Instance(), &first) << "a new one after release; the old one still lives";
    EXPECT_EQ(counterInits, 2);
}

TEST(GlobalObjectTest, TheBusIsOneGlobalObject) {
    EXPECT_EQ(&EventManager::Instance(), &game::GlobalObject<EventManager>::Instance());
}

} // namespace
