// Scene and template files: every field kind reads, bindings call their methods, and
// every content error names its file and line while the rest of the scene still loads.
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
enum class Kind { passive, active, latent };

// Holds one field of each kind a scene file can fill. poked and lastArgument are not in Describe,
// so no scene text can set them and they change only when a binding calls Poke or PokeWith.
class Sample : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float weight = 0;
    std::string title;
    Kind kind = Kind::passive;
    Vector2 offset;
    Vector3 spin;
    Color tint;
    ResourcePath picture;
    Ref<GameObject> target;
    Ref<Sample> peer;
    std::vector<Ref<GameObject>> items;
    std::vector<std::string> words;
    std::vector<int> numbers;
    Event onPoke;
    int poked = 0;
    std::string lastArgument;

    // Ties the names used in scene text to members. A name absent from this table is a content
    // error, as the "colour" and "Fly" cases below show. The kind table also supplies the words
    // listed when a value is refused: "is not one of passive active latent".
    static void Describe(Fields<Sample>& f) {
        f.field("flag", &Sample::flag)
            .field("count", &Sample::count)
            .field("weight", &Sample::weight)
            .field("title", &Sample::title)
            .field("kind", &Sample::kind,
                   {{"passive", Kind::passive}, {"active", Kind::active}, {"latent", Kind::latent}})
            .field("offset", &Sample::offset)
            .field("spin", &Sample::spin)
            .field("tint", &Sample::tint)
            .field("picture", &Sample::picture)
            .field("target", &Sample::target)
            .field("peer", &Sample::peer)
            .field("items", &Sample::items)
            .field("words", &Sample::words)
            .field("numbers", &Sample::numbers)
            .field("onPoke", &Sample::onPoke)
            .method("Poke", &Sample::Poke)
            .method("PokeWith", &Sample::PokeWith);
    }
    void Poke() { ++poked; }
    // The argument is the text between the parentheses of the binding, so PokeWith(key) passes
    // "key".
    void PokeWith(std::string arg) {
        ++poked;
        lastArgument = arg;
    }
};
struct SceneFileTest : ::testing::Test {
    testing_support::EngineHarness h;
    // Registration has to come before any Load, since the element <Sample> is looked up by its
    // registered name. The build list holds the one scene name that Load asks for.
    void SetUp() override {
        engine::RegisterComponent<Sample>("Sample");
        h.WriteBuildList({"Main"});
    }
    // Each call writes the same path again, so one test can load many scenes in turn, and every
    // error message expected below names Scenes/Main.xml.
    bool Load(const std::string& xml) {
        h.WriteContent("Scenes/Main.xml", xml);
        return h.LoadScene("Main");
    }
};
} // namespace

TEST_F(SceneFileTest, EveryFieldKindReads) {
    // The picture attribute names this file as Images/cup, without the Resources folder or the
    // extension.
    h.WriteContent("Resources/Images/cup.svg", "<svg/>");
    // The raw string needs the xml delimiter because PokeWith(key)" contains the characters that
    // would end a plain raw string. Object A refers to B and B/C, which come later in the text, so
    // references can only be resolved once those objects exist.
    ASSERT_TRUE(Load(R"xml(<scene name="Main">
  <object name="A">
    <RectTransform anchorMin="0.1 0.2" anchorMax="0.3 0.4" sizeDelta="10 20" localRotation="45"/>
    <Sample flag="true" count="-7" weight="2.5" title="Old clock" kind="latent" offset="1 2" spin="1 2 3"
            tint="#FF000080" picture="Images/cup" target="@B/C" peer="@B:Sample" items="@B @B/C"
            words="gear spring a,b" numbers="1 2 3" onPoke="B:Sample.Poke; B:Sample.PokeWith(key)"/>
  </object>
  <object name="B"><Sample title="b"/><object name="C"/></object>
</scene>)xml"))
        << h.Problems();
    EXPECT_EQ(h.Problems(), "");
    auto* a = GameObject::Find("A")->GetComponent<Sample>();
    auto* b = GameObject::Find("B")->GetComponent<Sample>();
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->count, -7);
    EXPECT_FLOAT_EQ(a->weight, 2.5f);
    EXPECT_EQ(a->title, "Old clock");
    EXPECT_EQ(a->kind, Kind::latent);
    EXPECT_EQ(a->offset, Vector2(1, 2));
    EXPECT_EQ(a->spin, Vector3(1, 2, 3));
    // The last pair of #FF000080 is alpha: hex 80 is 128, so 128/255, about 0.502. The first pair,
    // FF, gives a red of exactly 1.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(a->tint.r, 1.0f);
    EXPECT_EQ(a->picture.path, "Images/cup");
    EXPECT_EQ(a->target.Get(), GameObject::Find("B/C"));
    EXPECT_EQ(a->peer.Get(), b);
    ASSERT_EQ(a->items.size(), 2u);
    // Find also accepts a bare name for a nested object: "C" here is the same object that the
    // scene text reaches as @B/C.
    EXPECT_EQ(a->items[1].Get(), GameObject::Find("C"));
    EXPECT_EQ(a->words, (std::vector<std::string>{"gear", "spring", "a,b"}))
        << "a comma belongs to a text item";
    EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
    auto* rect = GameObject::Find("A")->rectTransform();
    EXPECT_EQ(rect->anchorMax, Vector2(0.3f, 0.4f));
    EXPECT_EQ(rect->localRotation, 45.0f);
    // The attribute holds two bindings separated by a semicolon. Poke and PokeWith each add one to
    // poked, which makes 2.
    a->onPoke.Invoke();
    EXPECT_EQ(b->poked, 2);
    EXPECT_EQ(b->lastArgument, "key");
}

// An item element may contain spaces: "old gear" stays one word here, while the attribute form
// would split it in two.
TEST_F(SceneFileTest, ListsReadFromItemElements) {
    ASSERT_TRUE(Load(R"(<scene name="Main">
  <object name="A"><Sample><words><item>old gear</item><item>key</item></words></Sample></object>
</scene>)"));
    auto* a = GameObject::Find("A")->GetComponent<Sample>();
    EXPECT_EQ(a->words, (std::vector<std::string>{"old gear", "key"}));
}

// Loads one broken element at a time and looks for its message, its place in the file and the
// object that follows it.
TEST_F(SceneFileTest, ContentErrorsNameFileLineAndExpectedFormAndTheRestLoads) {
    struct Case {
        const char* element;
        const char* message;
    };
    // Object B exists in each of these scenes but has no Sample, which is what the peer="@B" case
    // relies on. The Fly case still expects a complaint about the method, not about the missing
    // component. The value 1e39 is above the largest float, about 3.4e38, and must be refused
    // rather than read as infinity.
    const std::vector<Case> cases{
        {R"(<Sample count="many"/>)", "Sample.count: \"many\" is not a whole number"},
        {R"(<Sample kind="loud"/>)", "is not one of passive active latent"},
        {R"(<Sample tint="#12"/>)", "is not a colour"},
        {R"(<Sample colour="red"/>)", "Sample has no field \"colour\""},
        {R"(<Sampel/>)", "unknown element <Sampel>: not a registered component type"},
        {R"(<Sample target="@Nowhere/At/All"/>)", "no object \"Nowhere/At/All\" for a reference"},
        {R"(<Sample target="B"/>)", "is not an object reference \"@path\""},
        {R"(<Sample peer="@B"/>)", "object \"B\" has no Sample component"},
        {R"(<Sample onPoke="B:Nothing.Poke"/>)", "unknown component type \"Nothing\""},
        {R"(<Sample onPoke="B:Sample.Fly"/>)", "has no bindable method \"Fly\""},
        {R"(<Sample picture="../../etc/passwd"/>)", "refused path"},
        // Not-a-number and infinity are bad numbers in every number field.
        {R"(<Sample weight="nan"/>)", "Sample.weight: \"nan\" is not a number"},
        {R"(<Sample weight="-Infinity"/>)", "Sample.weight: \"-Infinity\" is not a number"},
        {R"(<Sample weight="1e39"/>)", "Sample.weight: \"1e39\" is not a number"},
        {R"(<Sample offset="1 inf"/>)", "Sample.offset: \"1 inf\" is not two numbers"},
        {R"(<Sample spin="NAN 0 0"/>)", "Sample.spin: \"NAN 0 0\" is not numbers"},
        {R"(<Sample tint="1 0 nan"/>)", "Sample.tint: \"1 0 nan\" is not a colour"},
        {R"(<RectTransform localRotation="inf"/>)", "RectTransform.localRotation: \"inf\" is not a number"},
    };
    for (auto& c : cases) {
        // Without this, the messages of the previous case, which also name Scenes/Main.xml:4,
        // could satisfy the checks of this one.
        h.log().Clear();
        // The text is laid out so that the tested element always falls on the fourth line: scene,
        // B and A take the first three. Changing the line breaks means changing the expected ":4"
        // below.
        std::string xml =
            std::string("<scene name=\"Main\">\n  <object name=\"B\"/>\n  <object name=\"A\">\n    ") +
            c.element + "\n  </object>\n  <object name=\"After\"/>\n</scene>";
        // The result is not checked, because the log and the object After decide the case.
        Load(xml);
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, c.message)) << c.element << "\n" << h.Problems();
        EXPECT_TRUE(h.log().Contains("Scenes/Main.xml:4")) << c.element << "\n" << h.Problems();
        EXPECT_NE(GameObject::Find("After"), nullptr) << "the scene goes on past the error";
    }
}

TEST_F(SceneFileTest, ObjectsNestingPastTheLimitAreReportedOnceAndTheRestLoads) {
    // Deep enough to exhaust the stack of a builder that recursed without a limit.
    constexpr int kDepth = 20000;
    std::string xml = "<scene name=\"Main\">\n";
    for (int i = 1; i <= kDepth; ++i)
        xml += "<object name=\"n" + std::to_string(i) + "\"><Sample count=\"" + std::to_string(i) + "\"/>\n";
    for (int i = 0; i < kDepth; ++i)
        xml += "</object>";
    xml += "\n<object name=\"After\"/>\n</scene>";
    Load(xml);
    constexpr int kLimit = SceneBuilder::kMaxDepth;
    // Thousands of objects lie below the limit, yet one error covers them all. The substr keeps a
    // failure message short.
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << h.Problems().substr(0, 500);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Scenes/Main.xml:" + std::to_string(kLimit + 2) +
                                                      ": <object> nests deeper than 256 levels"))
        << h.Problems().substr(0, 500);
    GameObject* deepest = GameObject::Find("n" + std::to_string(kLimit));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->GetComponent<Sample>()->count, kLimit);
    // The object past the limit is dropped together with everything inside it, so the deepest one
    // kept has no children.
    EXPECT_EQ(deepest->childCount(), 0);
    EXPECT_EQ(GameObject::Find("n" + std::to_string(kLimit + 1)), nullptr);
    EXPECT_NE(GameObject::Find("After"), nullptr);
}

// The title is gathered from text at different depths: "a " before the nested elements, "deep"
// inside the innermost one and " z" after them, joined in document order.
TEST_F(SceneFileTest, FieldTextNestedDeeplyReadsWhole) {
    // Deep enough to exhaust the stack of a reader that recursed into each element.
    constexpr int kDepth = 1000000;
    std::string inner;
    for (int i = 0; i < kDepth; ++i)
        inner += "<b>";
    inner += "deep";
    for (int i = 0; i < kDepth; ++i)
        inner += "</b>";
    ASSERT_TRUE(Load("<scene name=\"Main\"><object name=\"A\"><Sample><title>a " + inner +
                     " z</title></Sample></object></scene>"));
    EXPECT_EQ(GameObject::Find("A")->GetComponent<Sample>()->title, "a deep z");
}

TEST_F(SceneFileTest, BrokenXmlNamesItsLine) {
    // Object A is never closed, so the mismatch shows at </scene> on the third line, and that is
    // the line the error must name. Unlike an unknown attribute or a bad value, this makes the
    // load itself fail.
    EXPECT_FALSE(Load("<scene name=\"Main\">\n<object name=\"A\">\n</scene>\n"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Scenes/Main.xml:3: XML error")) << h.Problems();
}

TEST_F(SceneFileTest, UnknownObjectAttributeIsReported) {
    Load("<scene name=\"Main\">\n  <object name=\"A\" visible=\"no\"/>\n</scene>");
    EXPECT_TRUE(h.log().Contains(
        "Scenes/Main.xml:2: unknown attribute \"visible\" on <object> (expected name, tag, active)"))
        << h.Problems();
}

TEST_F(SceneFileTest, TemplatesPlaceWithOverridesAndTheirOwnReferenceScope) {
    // References in a template are resolved from its own root: "@Word" is the root's child and
    // "@." is the root itself, whatever name the instance gives it.
    h.WriteContent("Templates/Panel.xml", R"(<template>
  <object name="Panel">
    <Sample title="panel" target="@Word"/>
    <object name="Word"><Sample title="word" target="@."/></object>
  </object>
</template>)");
    // The override path is also relative to the instance root. Left changes its Word, while Right
    // is placed unchanged but inactive.
    ASSERT_TRUE(Load(R"(<scene name="Main">
  <instance template="Templates/Panel" name="Left">
    <override path="Word" tag="Items"><Sample title="left word"/></override>
  </instance>
  <instance template="Templates/Panel" name="Right" active="false"/>
</scene>)"))
        << h.Problems();
    EXPECT_EQ(h.Problems(), "");
    GameObject* left = GameObject::Find("Left");
    ASSERT_NE(left, nullptr);
    auto* panel = left->GetComponent<Sample>();
    EXPECT_EQ(panel->target.Get(), left->FindChild("Word")) << "template paths start at the template root";
    auto* word = left->FindChild("Word")->GetComponent<Sample>();
    EXPECT_EQ(word->title, "left word");
    // The override sets only the title, so the target from the template must survive, and it
    // points to this instance's root.
    EXPECT_EQ(word->target.Get(), left);
    EXPECT_EQ(left->FindChild("Word")->tag(), "Items");
    // Find passes over inactive objects, so Right has to be fetched through the scene's list of
    // roots.
    EXPECT_EQ(GameObject::Find("Right"), nullptr);
    auto* right = h.engine().scenes().GetActiveScene().FindRoot("Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->FindChild("Word")->GetComponent<Sample>()->title, "word")
        << "overrides stay with their instance";
}

TEST_F(SceneFileTest, TemplateAtRunTime) {
    // This template has a bare <object> as its root, where the Panel template above wraps it in
    // <template>. Both forms must load.
    h.WriteContent("Templates/Dot.xml", R"(<object name="Dot"><Sample title="dot"/></object>)");
    ASSERT_TRUE(Load(R"(<scene name="Main"><object name="Holder"/></scene>)"));
    GameObject* dot = InstantiateTemplate("Templates/Dot", GameObject::Find("Holder"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->parent(), GameObject::Find("Holder"));
    EXPECT_EQ(dot->GetComponent<Sample>()->title, "dot");
    // A missing template gives null and a logged error, so a caller has to check the result.
    EXPECT_EQ(InstantiateTemplate("Templates/Missing", nullptr), nullptr);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "template \"Templates/Missing\" was not found"));
}

TEST_F(SceneFileTest, AFieldWrittenAgainKeepsOnlyItsLastReferences) {
    // The template fills a list of references; the instance fills it again. The first
    // value's references must not be written into the memory the second value moved.
    h.WriteContent("Templates/Holder.xml", R"(<object name="Holder">
  <Sample items="@A @A/B @A/B/C" onPoke="A:Sample.Poke"/>
  <object name="A"><Sample/><object name="B"><object name="C"/></object></object>
</object>)");
    // The two ways of writing a field twice are both here: H gets a template value and then an
    // instance value, while Twice gets an attribute and then a child element. Paths in the
    // instance's own Sample start from the scene, hence @H/A/B where the template wrote @A/B.
    ASSERT_TRUE(Load(R"xml(<scene name="Main">
  <instance template="Templates/Holder" name="H">
    <Sample items="@H/A/B" onPoke="H/A:Sample.PokeWith(x)"/>
  </instance>
  <object name="Twice">
    <Sample items="@H @H/A @H/A/B @H/A/B/C"><items><item>@H</item></items></Sample>
  </object>
</scene>)xml"))
        << h.Problems();
    EXPECT_EQ(h.Problems(), "");
    auto* holder = GameObject::Find("H")->GetComponent<Sample>();
    // The second value replaces the list instead of adding to it: three references from the
    // template become one.
    ASSERT_EQ(holder->items.size(), 1u);
    EXPECT_EQ(holder->items[0].Get(), GameObject::Find("H/A/B"));
    // Events follow the same rule, so the template's Poke binding is gone and only PokeWith(x)
    // runs.
    ASSERT_EQ(holder->onPoke.targets.size(), 1u);
    holder->onPoke.Invoke();
    EXPECT_EQ(GameObject::Find("H/A")->GetComponent<Sample>()->lastArgument, "x");
    auto* twice = GameObject::Find("Twice")->GetComponent<Sample>();
    // The item element wins over the four references in the attribute, which leaves just H.
    ASSERT_EQ(twice->items.size(), 1u);
    EXPECT_EQ(twice->items[0].Get(), GameObject::Find("H"));
}
