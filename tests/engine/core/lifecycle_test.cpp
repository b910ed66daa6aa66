// The order in which the engine calls components: the game relies on fields being set
// before Awake, on the scene-loaded callback falling between OnEnable and Start, and on
// inactive objects waking only when first activated.
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Takes an engine through loads, activations, destructions and single frames, and checks which
// component callbacks ran and in what order. Probe writes a line such as "a.Awake" to this shared
// list for each callback; the tests clear it just before the act they study, so the expected lists
// hold that act's calls alone. The fixture writes the scenes Main and Other before each test, and
// a test then loads one and steps frames. Where order is not the point, tests look at handles,
// lookups and the hierarchy instead.
std::vector<std::string> journal;

class Probe : public Behaviour {
public:
    std::string label;
    Ref<GameObject> other;
    // Filled in Awake and left out of Describe, so a scene cannot set it. It stays empty if the
    // reference was not yet resolved when Awake ran.
    std::string otherNameAtAwake;
    // The names given here are the attributes a scene file uses. Instantiate carries these two
    // fields over as well, which the copy test relies on.
    static void Describe(Fields<Probe>& f) { f.field("label", &Probe::label).field("other", &Probe::other); }
    void Awake() override {
        journal.push_back(label + ".Awake");
        if (other) otherNameAtAwake = other->name();
    }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Places a new root with a probe while it is destroyed, as a dying object may.
class Spawner : public Behaviour {
public:
    static void Describe(Fields<Spawner>&) {}
    void OnDestroy() override {
        journal.push_back("spawner.OnDestroy");
        GameObject* late = GameObject::Create("Late");
        late->SetActive(false); // so that the probe has its label when it wakes
        late->AddComponent<Probe>()->label = "late";
        // Wakes the probe on the spot, so "late.Awake" and "late.OnEnable" land in the journal
        // while the spawner's own root is still being destroyed.
        late->SetActive(true);
    }
};

// Has no callbacks; in the cost test it gives each object a second component beside its transform.
class Idle : public Behaviour {
public:
    static void Describe(Fields<Idle>&) {}
};

// A refers to B/Inner, which stands later in the file, so the reference can be set before A's
// Awake only if objects are built before any of them wakes.
const char* kScene = R"(<scene name="Main">
  <object name="A"><Probe label="a" other="@B/Inner"/></object>
  <object name="B">
    <object name="Inner"><Probe label="inner"/></object>
  </object>
  <object name="Sleeper" active="false"><Probe label="sleeper"/></object>
</scene>)";

struct LifecycleTest : ::testing::Test {
    testing_support::EngineHarness h;
    void SetUp() override {
        // The journal is global and outlives the fixture, so lines of an earlier test would still
        // be in it.
        journal.clear();
        // The scenes name these types, so they have to be registered before a test loads one.
        engine::RegisterComponent<Probe>("Probe");
        engine::RegisterComponent<Spawner>("Spawner");
        engine::RegisterComponent<Idle>("Idle");
        h.WriteBuildList({"Main", "Other"});
        h.WriteContent("Scenes/Main.xml", kScene);
        h.WriteContent("Scenes/Other.xml",
                       R"(<scene name="Other"><object name="C"><Probe label="c"/></object></scene>)");
    }
};
} // namespace

TEST_F(LifecycleTest, SceneLoadRunsAwakeEnableThenCallbacksThenStart) {
    h.engine().scenes().sceneLoaded.AddListener([](Scene& s) { journal.push_back("loaded " + s.name()); });
    ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    EXPECT_EQ(h.Problems(), "");
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "inner.Awake", "inner.OnEnable",
                                      "loaded Main"};
    // No Start yet: it waits for the first frame, which gives listeners of sceneLoaded the chance
    // to act in between. Sleeper is missing because it is inactive.
    EXPECT_EQ(journal, expected);
    journal.clear();
    h.Step();
    expected = {"a.Start", "inner.Start", "a.Update", "inner.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, ReferencesAreSetBeforeAnyAwake) {
    ASSERT_TRUE(h.LoadScene("Main"));
    auto* probe = GameObject::Find("A")->GetComponent<Probe>();
    EXPECT_EQ(probe->otherNameAtAwake, "Inner");
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    ASSERT_TRUE(h.LoadScene("Main"));
    h.Step();
    EXPECT_EQ(GameObject::Find("Sleeper"), nullptr) << "lookup sees only active objects";
    // FindRoot on the scene also returns inactive roots, unlike GameObject::Find.
    auto* sleeper = h.engine().scenes().GetActiveScene().FindRoot("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    journal.clear();
    sleeper->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
    journal.clear();
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.OnDisable", "sleeper.OnEnable"}))
        << "Awake runs once";
    journal.clear();
    h.Step();
    // The probes a and inner had their Start in the earlier step, so only sleeper's is due.
    // Switching it off and on before that first Start does not lead to a second one.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"sleeper.Start", "a.Update", "inner.Update", "sleeper.Update"}))
        << "every Start of a frame runs before its Updates";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsSubtreeAndStopsUpdates) {
    ASSERT_TRUE(h.LoadScene("Main"));
    h.Step();
    journal.clear();
    GameObject::Find("B")->SetActive(false);
    // B carries no probe itself; the line comes from its child, at once and not at the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"inner.OnDisable"}));
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateButKeepsAwake) {
    ASSERT_TRUE(h.LoadScene("Main"));
    auto* probe = GameObject::Find("A")->GetComponent<Probe>();
    // Done after the load but before the first frame, so a has woken and its Start is still owed.
    // The frame below must pass it over, and the Start follows once it is enabled again.
    probe->SetEnabled(false);
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"inner.Start", "inner.Update"}));
    probe->SetEnabled(true);
    h.Step();
    // Were a moved to the end of the update order by enabling it again, the journal would end with
    // "a.Update".
    EXPECT_EQ(journal.back(), "inner.Update");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.OnEnable"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.Start"), journal.end());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    ASSERT_TRUE(h.LoadScene("Main"));
    h.Step();
    GameObject* b = GameObject::Find("B");
    Ref<GameObject> ref(b);
    // Handles to both the object and a component of its child are taken beforehand, to show that
    // the whole subtree goes and that each handle then reads as empty.
    Ref<Probe> inner(b->FindChild("Inner")->GetComponent<Probe>());
    journal.clear();
    Destroy(b);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(inner);
    EXPECT_EQ(inner.Get(), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "inner.OnDestroy"), journal.end());
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatLong) {
    ASSERT_TRUE(h.LoadScene("Main"));
    Ref<GameObject> a(GameObject::Find("A"));
    Destroy(a.Get(), 0.5f);
    h.StepSeconds(0.4);
    EXPECT_TRUE(a);
    // The steps add up to 0.6 s, and the checks lie 0.1 s to either side of the delay, so rounding
    // of the frame time cannot tip them.
    h.StepSeconds(0.2);
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, LoadingAnotherSceneDestroysAllButKeptObjects) {
    ASSERT_TRUE(h.LoadScene("Main"));
    Ref<GameObject> a(GameObject::Find("A"));
    Ref<GameObject> b(GameObject::Find("B"));
    DontDestroyOnLoad(a.Get());
    // Asks the scene manager directly, which leaves the load pending until the frame ends; the
    // harness's LoadScene used elsewhere has finished when it returns.
    h.engine().scenes().LoadScene("Other");
    EXPECT_TRUE(b) << "a load asked for in a frame completes at its end";
    journal.clear();
    h.Step();
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(h.engine().scenes().GetActiveScene().name(), "Other");
    EXPECT_NE(GameObject::Find("A"), nullptr) << "kept objects stay findable";
    EXPECT_NE(GameObject::Find("C"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadCompletesOnALaterFrame) {
    ASSERT_TRUE(h.LoadScene("Main"));
    h.Step();
    auto op = h.engine().scenes().LoadSceneAsync("Other");
    EXPECT_FALSE(op->isDone());
    // The old scene stays the active one while the load is pending; the next step both finishes
    // the operation and switches scenes.
    EXPECT_EQ(h.engine().scenes().GetActiveScene().name(), "Main");
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(h.engine().scenes().GetActiveScene().name(), "Other");
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRepointsInnerReferences) {
    ASSERT_TRUE(h.LoadScene("Main"));
    GameObject* holder = GameObject::Create("Holder");
    GameObject* child = GameObject::Create("Child", holder);
    auto* probe = holder->AddComponent<Probe>();
    probe->label = "orig";
    probe->other = child;
    // Holder is active, so AddComponent woke the probe before it had a label. Clearing drops those
    // lines and leaves the copy's.
    journal.clear();
    GameObject* copy = Instantiate(holder, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Holder(Clone)");
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->label, "orig");
    EXPECT_EQ(copied->other.Get(), copy->FindChild("Child"))
        << "a reference inside the copy points into the copy";
    // The label is already in the line from Awake, so the copy gets its fields before it wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(LifecycleTest, FindByPathAndTagAmongActiveObjects) {
    ASSERT_TRUE(h.LoadScene("Main"));
    EXPECT_EQ(GameObject::Find("B/Inner")->name(), "Inner");
    EXPECT_EQ(GameObject::Find("/Inner"), nullptr) << "an anchored path starts at a root";
    GameObject::Find("Inner")->SetTag("Items");
    EXPECT_EQ(GameObject::FindWithTag("Items")->name(), "Inner");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Items").size(), 1u);
    // Inner is not switched off itself, but an inactive parent is enough to hide it from the
    // lookup by tag.
    GameObject::Find("B")->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Items"), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderCanBeChanged) {
    ASSERT_TRUE(h.LoadScene("Main"));
    GameObject* p = GameObject::Create("P");
    GameObject* x = GameObject::Create("X", p);
    GameObject* y = GameObject::Create("Y", p);
    GameObject* z = GameObject::Create("Z", p);
    // The children go from X, Y, Z to Z, X, Y here, and to Z, Y, X once x is moved last, which
    // leaves y at index 1.
    z->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), z);
    x->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), x);
    EXPECT_EQ(y->GetSiblingIndex(), 1);
    y->SetParent(nullptr);
    EXPECT_EQ(p->childCount(), 2);
    EXPECT_EQ(y->parent(), nullptr);
    // x is still a child of p, so accepting this would close a loop in the hierarchy.
    p->SetParent(x);
    EXPECT_NE(p->parent(), x) << "a parent cannot move under its own child";
}

TEST_F(LifecycleTest, AnUnloadDestroysEachRootInTurnAndWhatTheirCallbacksPlace) {
    // Replaces the scene that SetUp wrote; this works because nothing has loaded Main yet in this
    // test.
    h.WriteContent("Scenes/Main.xml", R"(<scene name="Main">
  <object name="A"><Probe label="a"/></object>
  <object name="S"><Spawner/></object>
  <object name="B"><Probe label="b"/></object>
</scene>)");
    ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
    h.Step();
    journal.clear();
    ASSERT_TRUE(h.LoadScene("Other"));
    // Each root is disabled and destroyed before the next one is touched. Late is made while S
    // dies, so it comes after B, the last root of the file, and still before the new scene's c
    // wakes.
    const std::vector<std::string> expected{
        "a.OnDisable", "a.OnDestroy",    "spawner.OnDestroy", "late.Awake", "late.OnEnable", "b.OnDisable",
        "b.OnDestroy", "late.OnDisable", "late.OnDestroy",    "c.Awake",    "c.OnEnable",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    h.Step(2); // a root left behind would still be stepped here
    EXPECT_EQ(journal.back(), "c.Update");
}

TEST_F(LifecycleTest, UnloadingManyObjectsCostsInProportionToTheirNumber) {
    constexpr int kObjects = 20000;
    // Both shapes are measured, since many roots and many children of one root could each be slow
    // in their own way.
    for (bool underOneRoot : {false, true}) {
        SCOPED_TRACE(underOneRoot ? "under one root" : "each its own root");
        std::string scene = "<scene name=\"Main\">";
        if (underOneRoot) scene += "<object name=\"Root\">";
        for (int i = 0; i < kObjects; ++i)
            scene += "<object name=\"o" + std::to_string(i) + "\"><Idle/></object>";
        scene += underOneRoot ? "</object></scene>" : "</scene>";
        h.WriteContent("Scenes/Main.xml", scene);
        ASSERT_TRUE(h.LoadScene("Main"));
        h.Step();
        ASSERT_NE(GameObject::Find("o" + std::to_string(kObjects - 1)), nullptr);
        // The counter runs on over the engine's life, so the work of loading and of the first
        // frame is taken off by reading it here.
        const std::uint64_t before = h.engine().liveListWork();
        ASSERT_TRUE(h.LoadScene("Other"));
        h.Step(); // compacts the live list once
        EXPECT_EQ(GameObject::Find("o0"), nullptr);
        // Each object holds its transform and an Idle. One step to leave the list for each
        // component and one to compact it; searching the list for each leaving component
        // would take about components * components / 2.
        const std::uint64_t components = 2 * kObjects;
        // With 20000 objects there are 40000 components, so the limit is 80016 steps, against some
        // 800 million for a search per component. The 16 leaves room for the few not counted, such
        // as those of Root.
        EXPECT_LE(h.engine().liveListWork() - before, 2 * components + 16);
    }
}
