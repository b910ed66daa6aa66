// How a rules file reads: events and their aliases, keyword case per attribute, parameter
// numbering, the order of else-actions, numbers in every style and what a bad number does.
#include "engine/base/console.h"
#include "rules/gp_act.h"
#include "rules/rule_file_reader.h"

#include <cstdlib>
#include <gtest/gtest.h>

using game::GPAction;
using game::GPCondition;
using game::Rule;
using game::RuleFileReader;
using game::RuleFileResult;

namespace {

// The reader logs every rule it builds; these tests read the log through captures only.
struct QuietConsole : ::testing::Environment {
    // Setting the CURIO_TEST_LOG variable to anything, even to nothing, brings the log back to
    // stderr, since only its presence is tested.
    void SetUp() override { engine::Console::SetStderr(std::getenv("CURIO_TEST_LOG") != nullptr); }
    void TearDown() override { engine::Console::SetStderr(true); }
};
// The variable exists so that the registration runs during static initialization, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
const auto* const quietConsole = ::testing::AddGlobalTestEnvironment(new QuietConsole);

// The reader hands over each rule as soon as it is complete, so the rules before a broken one are
// in the returned list even when the read fails. Pass result to learn how the read ended.
std::vector<Rule> ReadRules(const std::string& text, RuleFileResult* result = nullptr) {
    std::vector<Rule> out;
    auto r = RuleFileReader::Read(text, "Images/Test/gameplay",
                                  [&](Rule rule) { out.push_back(std::move(rule)); });
    if (result) *result = r;
    return out;
}

// A count other than one is reported as a failure, but the test goes on. The empty list gets a
// default Rule because calling front() on it would be undefined.
Rule ReadOne(const std::string& ruleXml) {
    auto rules = ReadRules("<gameplay>" + ruleXml + "</gameplay>");
    EXPECT_EQ(rules.size(), 1u) << ruleXml;
    return rules.empty() ? Rule() : rules.front();
}

// The attribute is the whole text, name included, so an empty string stands for a rule with no
// event attribute at all.
struct EventCase {
    const char* attribute;
    Rule::EventType expected;
};

TEST(RuleGrammar, EventAttributeReadsKeywordsAndAliases) {
    // Event names are case-sensitive, so "Found" and "TAPPED" read as no event, while "found" is
    // an alias of foundDidOut. The first didLastHashPutOnPlace has a Cyrillic letter in place of
    // the Latin c and must still be understood. Its literal is split before the e, because e is a
    // hex digit and would otherwise be taken into the escape.
    const EventCase cases[] = {
        {"event=\"tapped\"", Rule::EventType::ET_tapped},
        {"event=\"found\"", Rule::EventType::ET_foundDidOut},
        {"event=\"Found\"", Rule::EventType::ET_None},
        {"event=\"foundDidOut\"", Rule::EventType::ET_foundDidOut},
        {"event=\"didLastHashPutOnPla\xD1\x81"
         "e\"",
         Rule::EventType::ET_didLastHashPutOnPlace},
        {"event=\"didLastHashPutOnPlace\"", Rule::EventType::ET_didLastHashPutOnPlace},
        {"event=\"TAPPED\"", Rule::EventType::ET_None},
        {"event=\"didSceneCompleted\"", Rule::EventType::ET_didSceneCompleted},
        {"event=\"callRule\"", Rule::EventType::ET_callRule},
        {"", Rule::EventType::ET_None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadOne(std::string("<rule ") + c.attribute + "/>").eventType, c.expected) << c.attribute;
}

TEST(RuleGrammar, RuleAttributesAreCopiedAndYesIsCaseSensitive) {
    // The two switches are read the same way: "yes" turns one on and "Yes" does not. The second
    // rule swaps the spellings, so each switch is tested both on and off.
    Rule r = ReadOne(R"(<rule event="tapped" name="open_box" item="box" scene="" routeStep="s1"
                            cancelstd="yes" retbool="Yes"/>)");
    EXPECT_EQ(r.name, "open_box");
    EXPECT_EQ(r.itemId, "box");
    EXPECT_EQ(r.sceneId, "");
    EXPECT_EQ(r.routeStep, "s1");
    EXPECT_TRUE(r.cancelStd);
    EXPECT_FALSE(r.retBool);

    Rule bare = ReadOne(R"(<rule event="tapped" cancelstd="Yes" retbool="yes"/>)");
    EXPECT_FALSE(bare.name.has_value());
    EXPECT_FALSE(bare.itemId.has_value());
    EXPECT_FALSE(bare.sceneId.has_value()) << "absent stays distinct from empty";
    EXPECT_FALSE(bare.routeStep.has_value());
    EXPECT_FALSE(bare.cancelStd);
    EXPECT_TRUE(bare.retBool);
    EXPECT_FALSE(bare.actions || bare.elseActions || bare.conditions) << "lists stay null until used";
}

TEST(RuleGrammar, KeywordCaseDependsOnTheAttribute) {
    // Action and condition types ignore case, and so does inverse, unlike the event names and the
    // switches on the rule itself. The comparison is still exact in length, so "Yes." does not
    // count as yes.
    Rule r = ReadOne(R"(<rule event="tapped">
        <action type="HIDE" sound="Found"/>
        <action type="MoveBy"/>
        <action type="fly"/>
        <condition type="ObjInRepo" param1="key"/>
        <condition type="ISFLAG" inverse="YES"/>
        <condition type="unknown" inverse="Yes."/>
    </rule>)");
    ASSERT_TRUE(r.actions);
    // The unknown type "fly" keeps its place in the list as AT_None and is not dropped, so the
    // actions around it keep their positions.
    ASSERT_EQ(r.actions->size(), 3u);
    EXPECT_EQ((*r.actions)[0].type, GPAction::ActType::AT_Hide);
    EXPECT_EQ((*r.actions)[0].sound, GPAction::SoundType::ST_Found);
    EXPECT_EQ((*r.actions)[1].type, GPAction::ActType::AT_MoveBy);
    EXPECT_EQ((*r.actions)[2].type, GPAction::ActType::AT_None);
    ASSERT_TRUE(r.conditions);
    EXPECT_EQ((*r.conditions)[0].type, GPCondition::ConditionType::CN_InRepo);
    EXPECT_EQ((*r.conditions)[1].type, GPCondition::ConditionType::CN_IsFlag);
    EXPECT_TRUE((*r.conditions)[1].invers);
    EXPECT_EQ((*r.conditions)[2].type, GPCondition::ConditionType::CN_None);
    EXPECT_FALSE((*r.conditions)[2].invers);
}

// The expected list holds the values as the condition stores them, closed up and without their
// numbers.
struct ParamCase {
    const char* attributes;
    std::vector<std::string> expected;
};

TEST(RuleGrammar, ConditionParametersFollowTheirNumbers) {
    // Parameters are ordered by number, not by their place in the text, and gaps close up: param3
    // alone becomes the first entry. For the same number param1 wins over p1. An empty value keeps
    // its place. Numbers run from 1 to 100, so param0 and p101 are ignored.
    const ParamCase cases[] = {
        {R"(p1="a" param1="b")", {"b"}},
        {R"(param3="c")", {"c"}},
        {R"(p2="two" param1="one")", {"one", "two"}},
        {R"(param100="last" p101="never")", {"last"}},
        {R"(p1="" param2="x")", {"", "x"}},
        {R"(param0="zero")", {}},
    };
    for (const auto& c : cases) {
        Rule r = ReadOne(std::string("<rule event=\"tapped\"><condition type=\"isFlag\" ") + c.attributes +
                         "/></rule>");
        ASSERT_TRUE(r.conditions) << c.attributes;
        EXPECT_EQ((*r.conditions)[0].param, c.expected) << c.attributes;
    }
}

TEST(RuleGrammar, ElseActionsComeBeforeElseAtAnyDepth) {
    // The else side gathers all elseaction elements first and the else elements after them, each
    // in document order. So e1 stands first in the file but third in the list. An action nested in
    // an else still belongs to the main list, and the group element changes nothing.
    Rule r = ReadOne(R"(<rule event="tapped">
        <else type="show" actor="e1"/>
        <group><action type="hide" actor="a1"/><elseaction type="hide" actor="ea1"/></group>
        <else type="show" actor="e2"><action type="rotate" actor="inside"/></else>
        <elseaction type="hide" actor="ea2"/>
        <action type="hide" actor="a2"/>
    </rule>)");
    // The helper dereferences the list without looking, so the ASSERT_TRUE below has to come
    // before its first call.
    auto actors = [](const std::optional<std::vector<GPAction>>& list) {
        std::vector<std::string> out;
        for (const auto& a : *list)
            out.push_back(a.actorId.value_or("?"));
        return out;
    };
    ASSERT_TRUE(r.actions && r.elseActions);
    EXPECT_EQ(actors(r.actions), (std::vector<std::string>{"a1", "inside", "a2"}));
    EXPECT_EQ(actors(r.elseActions), (std::vector<std::string>{"ea1", "ea2", "e1", "e2"}));
}

TEST(RuleGrammar, RulesAreFoundAtAnyDepthInDocumentOrder) {
    // Neither the name of the root nor the level element around the second rule matters; the order
    // is that of the text.
    auto rules = ReadRules(R"(<anything><rule event="tapped" name="one"/>
        <level><rule event="tapped" name="two"/></level><rule event="tapped" name="three"/></anything>)");
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].name, "one");
    EXPECT_EQ(rules[1].name, "two");
    EXPECT_EQ(rules[2].name, "three");
}

TEST(RuleGrammar, ActionAttributes) {
    // Some attributes land in fields with other names: duration in actDuration, key in peKey and
    // value in peValue. Every number differs from the others, so two swapped fields would show.
    Rule r = ReadOne(R"(<rule event="tapped"><action type="opacity" actor="Lamp" delay="0.5" duration="2"
        x="10" y="-4" width="30" height="40" angle="90" alpha="0.25" file="Sounds/creak.ogg" key="glow"
        value="3" message="hint_lamp" marked="YES"/></rule>)");
    const GPAction& a = (*r.actions)[0];
    EXPECT_EQ(a.actorId, "Lamp");
    EXPECT_FLOAT_EQ(a.delay, 0.5f);
    EXPECT_FLOAT_EQ(a.actDuration, 2);
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_FLOAT_EQ(a.y, -4);
    EXPECT_FLOAT_EQ(a.width, 30);
    EXPECT_FLOAT_EQ(a.height, 40);
    EXPECT_FLOAT_EQ(a.angle, 90);
    EXPECT_FLOAT_EQ(a.alpha, 0.25f);
    EXPECT_EQ(a.file, "Sounds/creak.ogg");
    EXPECT_EQ(a.peKey, "glow");
    EXPECT_FLOAT_EQ(a.peValue, 3);
    EXPECT_EQ(a.message, "hint_lamp");
    EXPECT_TRUE(a.marked);

    // An action with only a type shows what is used when attributes are missing. The duration
    // falls back to a named constant, which other code can compare against, and not to zero.
    Rule d = ReadOne(R"(<rule event="tapped"><action type="hide"/></rule>)");
    const GPAction& defaults = (*d.actions)[0];
    EXPECT_FALSE(defaults.actorId.has_value());
    EXPECT_EQ(defaults.delay, 0);
    EXPECT_EQ(defaults.actDuration, GPAction::defaultDuration);
    EXPECT_FALSE(defaults.marked);
}

struct NumberCase {
    const char* text;
    float expected;
};

TEST(RuleGrammar, NumbersReadInEveryStyle) {
    // A comma is a group separator and is dropped wherever it stands before the decimal point, so
    // "1,5" is 15 and not one and a half. A minus may stand before or after the number, and
    // parentheses also make it negative. The general currency sign is ignored on either side; its
    // first literal is split because the digit 7 would otherwise join the hex escape.
    const NumberCase cases[] = {
        {" 1.5 ", 1.5f},
        {"-2", -2},
        {"2-", -2},
        {"+3", 3},
        {"(4)", -4},
        {"1,5", 15},
        {"1,000.25", 1000.25f},
        {"1e2", 100},
        {"2.5E-1", 0.25f},
        {"\xC2\xA4"
         "7",
         7},
        {"8\xC2\xA4", 8},
        {".5", 0.5f},
        {"5.", 5},
    };
    for (const auto& c : cases) {
        Rule r = ReadOne(std::string("<rule event=\"tapped\"><action type=\"moveby\" x=\"") + c.text +
                         "\"/></rule>");
        ASSERT_TRUE(r.actions) << c.text;
        EXPECT_FLOAT_EQ((*r.actions)[0].x, c.expected) << c.text;
    }
}

TEST(RuleGrammar, ABrokenNumberStopsTheFileAtItsRule) {
    engine::LogCapture log;
    RuleFileResult result;
    auto rules = ReadRules(R"(<gameplay>
<rule event="tapped" name="kept"><action type="hide" delay="1"/></rule>
<rule event="tapped" name="broken">
  <action type="hide" delay="soon"/>
</rule>
<rule event="tapped" name="after"/>
</gameplay>)",
                           &result);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].name, "kept");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->attribute, "delay");
    EXPECT_EQ(result.error->value, "soon");
    EXPECT_EQ(result.where, "Images/Test/gameplay:4");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Images/Test/gameplay:4: the attribute delay=\"soon\""));

    // These are an empty value, a comma after the decimal point, plain words, a number too large
    // even for a double, and a sign inside parentheses, which would be a second one. Placing them
    // on an else element shows that else-actions are read with the same strictness.
    for (const char* bad : {"", "1.5,0", "abc", "1e400", "(-1)"}) {
        RuleFileResult r;
        auto none = ReadRules(std::string("<r><rule event=\"tapped\"><else type=\"hide\" alpha=\"") + bad +
                                  "\"/></rule></r>",
                              &r);
        EXPECT_TRUE(none.empty()) << bad;
        EXPECT_TRUE(r.error) << bad;
    }
}

TEST(RuleGrammar, ANumberBeyondAFloatIsReportedAndTheFileGoesOn) {
    struct Case {
        const char* attribute;
        const char* text;
    };
    // A float ends at about 3.4e38, and all four values lie beyond that while still fitting in a
    // double. That is the difference from 1e400 above, which stops the file: these are logged and
    // then treated as if the attribute were missing.
    const Case cases[] = {{"delay", "1e40"}, {"duration", "-1e39"}, {"x", "(5e38)"}, {"value", "1e300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.text);
        engine::LogCapture log;
        RuleFileResult result;
        auto rules = ReadRules(std::string(R"(<gameplay>
<rule event="tapped" name="first">
  <action type="moveby" angle="2" )") +
                                   c.attribute + "=\"" + c.text + R"("/>
</rule>
<rule event="tapped" name="after"/>
</gameplay>)",
                               &result);
        ASSERT_EQ(rules.size(), 2u) << "the rules after it still load";
        EXPECT_EQ(rules[1].name, "after");
        EXPECT_FALSE(result.error);
        const GPAction& read = (*rules[0].actions)[0];
        // Each case sets only one of the four attributes, but all four fields are compared with a
        // fresh action, so a value that ended up in the wrong field would be noticed as well.
        const GPAction defaults;
        EXPECT_EQ(read.delay, defaults.delay) << "an out-of-range number reads as not given";
        EXPECT_EQ(read.actDuration, defaults.actDuration);
        EXPECT_EQ(read.peValue, defaults.peValue);
        EXPECT_EQ(read.x, defaults.x);
        EXPECT_EQ(read.angle, 2) << "the action's other numbers read";
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, std::string("Images/Test/gameplay:3: the attribute ") +
                                                      c.attribute + "=\"" + c.text + "\" is out of range"))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

TEST(RuleGrammar, TextThatIsNotXmlYieldsNoRulesAndNamesTheFile) {
    engine::LogCapture log;
    RuleFileResult result;
    auto rules = ReadRules("<gameplay>\n<rule event=\"tapped\">\n</gameplay>", &result);
    EXPECT_TRUE(rules.empty());
    EXPECT_FALSE(result.parsed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "In: Images/Test/gameplay error"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Images/Test/gameplay:3"));
}

TEST(RuleGrammar, UnknownKeywordsAreReportedWithTheirLine) {
    engine::LogCapture log;
    // Four words are unknown: the event "Found", whose case is wrong, then "fly", "boom" and
    // "maybe". The sound "FOUND", the type "none" and the condition "ObjInRepo" are known words
    // and must stay silent, which the count of four at the end makes sure of.
    auto rules = ReadRules(R"(<g>
<rule event="Found">
<action type="fly" sound="FOUND"/>
<else type="none" sound="boom"/>
<condition type="ObjInRepo" p1="k"/><condition type="maybe"/>
</rule></g>)");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Images/Test/gameplay:2: unknown rule event \"Found\""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Images/Test/gameplay:3: unknown action type \"fly\""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Images/Test/gameplay:4: unknown else sound \"boom\""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Images/Test/gameplay:5: unknown condition type \"maybe\""));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << "known words in any allowed case are not reported";
}

TEST(RuleGrammar, ShortInventoryConditionIsReportedWithItsLine) {
    engine::LogCapture log;
    // objInSlot needs both an object and a slot, and here the slot is missing. The error comes
    // while the file is read, with its line, so it doesn't take a tap in the game to find it.
    auto rules =
        ReadRules("<g>\n<rule event=\"tapped\">\n<condition type=\"objInSlot\" p1=\"key\"/></rule></g>");
    ASSERT_EQ(rules.size(), 1u) << "the rule is still read";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Images/Test/gameplay:3: condition objInSlot needs 2"));
}

TEST(RuleDescription, EventKeywordsAndOutOfRange) {
    // The valid numbers run from 0 to 18. The last two checks are one step outside at either end,
    // where a text is returned and the table is not read.
    EXPECT_EQ(Rule::EventDescription(3), "tapped");
    EXPECT_EQ(Rule::EventDescription(18), "didSceneCompleted");
    EXPECT_EQ(Rule::EventDescription(-1), "<no event name>");
    EXPECT_EQ(Rule::EventDescription(19), "<no event name>");
}

TEST(RuleDescription, RuleConditionActionAndAct) {
    // The rule was written with the alias found but describes itself as foundDidOut. Values that
    // say nothing are left out: the empty p2, the delay of -1 and a duration that was not given. A
    // duration given as 0 is printed, because it differs from the default. Conditions follow each
    // other without a line break.
    Rule r = ReadOne(R"(<rule event="found" name="n" item="cup" routeStep="s" cancelstd="yes">
        <condition type="isFlag" inverse="yes" p1="a" p2="" p3="b"/><condition type="collected"/>
        <action type="moveby" actor="cup" sound="error" delay="0.5" duration="0" key="k" value="2" message="m"/>
        <else type="hide" delay="-1"/>
    </rule>)");
    EXPECT_EQ(r.Description(),
              "Rule for event type: \"foundDidOut\"\n"
              "\t name: n\n\t item: cup\n\t route step: s\n"
              "\t +cancel standart processing\n"
              " ----- Conditions -----\n"
              "GPCondition NOT \"isFlag\", param: \"a\", param: \"b\"GPCondition \"collected\""
              " -------------------\n"
              " ----- Actions -----\n"
              "GPAction type: moveby\n actor: cup\n sound: error\n after delay: 0.5\n"
              " duration: 0\n\t peKey: k\n\t value: 2\n\t message: m\n\n"
              " -------------------\n"
              " ----- Else Actions -----\n"
              "GPAction type: hide\n\n"
              " -------------------\n");
    // The act puts the source in front and takes the rest from the action's own description, so a
    // change to that text shows up here only through the comparison above.
    game::GPAct act((*r.actions)[0], "cup");
    EXPECT_EQ(act.Description(), "GPAct: source: cup, action: " + (*r.actions)[0].Description());
}

TEST(RuleGrammar, WhichActionsNeedAnObject) {
    using T = GPAction::ActType;
    // Only the exceptions are listed. An action type that is not in this list is expected to need
    // an object.
    const std::vector<T> noObject = {
        T::AT_Completed,      T::AT_CheckCompleted,  T::AT_SetHint,           T::AT_ClearHint,
        T::AT_SetExtraHint,   T::AT_ClearExtraHint,  T::AT_RepoUncollect,     T::AT_ToRepo,
        T::AT_RepoClear,      T::AT_OpenTarget,      T::AT_SetFlag,           T::AT_SetPersistentFlag,
        T::AT_ClearFlag,      T::AT_InitialZoom,     T::AT_ZoomRect,          T::AT_ZoomOut,
        T::AT_RunRule,        T::AT_PlaySoundFile,   T::AT_PlayBackSound,     T::AT_ScrollToPoint,
        T::AT_StopSceneTimer, T::AT_ScriptingMode,   T::AT_ExitScriptingMode, T::AT_LockLocation,
        T::AT_UnlockLocation, T::AT_RepoUncollectAll};
    engine::LogCapture quiet;
    // The index into the keyword table is cast straight to the enum, so the table and ActType must
    // keep the same order. The two keyword checks after the loop would catch a shift at those
    // places.
    for (int i = 0; i < static_cast<int>(GPAction::actsTextCodes.size()); ++i) {
        auto type = static_cast<T>(i);
        bool expected = std::find(noObject.begin(), noObject.end(), type) == noObject.end();
        game::GPAct act(GPAction(type, std::nullopt, GPAction::SoundType::ST_None, 0), "");
        EXPECT_EQ(act.IsItemRequired(), expected) << GPAction::actsTextCodes[i];
    }
    // A new keyword makes this fail, which is the reminder to decide whether the new action
    // belongs in the list above.
    EXPECT_EQ(GPAction::actsTextCodes.size(), 43u);
    EXPECT_EQ(GPAction::Keyword(T::AT_MessageOnMap), "messageonmap");
    EXPECT_EQ(GPAction::Keyword(T::AT_Opacity), "opacity");
}

} // namespace
