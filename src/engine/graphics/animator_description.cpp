/*
 * Turns animator XML into an AnimatorDescription, reporting mistakes to ContentErrors and keeping
 * whatever still reads. Load fetches the text and passes it to Parse, which reads all states
 * first, because next links, triggers and the default state refer to them by name through
 * FindState. A missing resource or text that does not parse gives an empty result. Lesser problems
 * drop a key, state, trigger or attribute, or are reported and nothing more.
 */
#include "engine/graphics/animator_description.h"

#include "engine/base/value_parse.h"
#include "engine/core/content_errors.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <algorithm>

namespace engine {

namespace {
void Problem(const xml::Document& doc, pugi::xml_node node, const std::string& what) {
    ContentErrors::Report("ANIMATOR: " + doc.Where(node) + ": " + what);
}

// A true/false attribute; absent keeps `out`, anything else is reported.
void ReadFlag(const xml::Document& doc, pugi::xml_node node, const char* name, bool& out) {
    if (!xml::HasAttr(node, name)) return;
    if (!ParseBool(xml::Attr(node, name), out))
        Problem(doc, node, std::string("\"") + name + "\" should be true or false");
}

// `out` stays as it was both when the attribute is absent and when it does not parse, but only the
// second is reported. A caller that must tell the two apart has to ask HasAttr again, as ReadKey
// does for the time.
template <class T, class Parse>
void ReadAttr(const xml::Document& doc, pugi::xml_node node, const char* name, std::optional<T>& out,
              const char* expected, Parse&& parse) {
    if (!xml::HasAttr(node, name)) return;
    T value{};
    if (parse(xml::Attr(node, name), value))
        out = value;
    else
        Problem(doc, node, std::string("\"") + name + "\" should be " + expected);
}

// A key without a readable time is dropped, since it has no place in the order. A bad value in
// another attribute costs only that property; the key itself stays.
std::optional<AnimatorKey> ReadKey(const xml::Document& doc, pugi::xml_node node) {
    AnimatorKey key;
    std::optional<float> time;
    auto number = [](const std::string& t, float& v) { return ParseFloat(t, v); };
    auto vector = [](const std::string& t, Vector2& v) { return ParseVector2(t, v); };
    ReadAttr(doc, node, "time", time, "a number", number);
    if (!time) {
        // A time that does not read was reported just above.
        if (!xml::HasAttr(node, "time")) Problem(doc, node, "a key needs a time in seconds");
        return std::nullopt;
    }
    key.time = *time;
    key.line = doc.LineOf(node);
    ReadAttr(doc, node, "position", key.position, "two numbers \"x y\"", vector);
    ReadAttr(doc, node, "scale", key.scale, "two numbers \"x y\"", vector);
    ReadAttr(doc, node, "rotation", key.rotation, "a number", number);
    ReadAttr(doc, node, "alpha", key.alpha, "a number", number);
    // Taken as written, with no check that the sprite exists. An attribute that is present but
    // empty still sets the optional.
    if (xml::HasAttr(node, "sprite")) key.sprite = xml::Attr(node, "sprite");
    return key;
}

AnimatorState ReadState(const xml::Document& doc, pugi::xml_node node) {
    AnimatorState state;
    state.name = xml::Attr(node, "name");
    ReadFlag(doc, node, "loop", state.loop);
    ReadFlag(doc, node, "relative", state.relative);
    state.next = xml::Attr(node, "next");
    for (auto k : node.children("key"))
        if (auto key = ReadKey(doc, k)) state.keys.push_back(*key);
    // AnimatorState::length() takes the last key's time, so the order matters: keys written at
    // 0.5, 0 and 0.3 become 0, 0.3, 0.5 and the length is 0.5. The stable sort leaves keys with
    // equal times in file order.
    std::stable_sort(state.keys.begin(), state.keys.end(),
                     [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
    return state;
}
} // namespace

const AnimatorState* AnimatorDescription::FindState(const std::string& name) const {
    // With duplicate names the first state wins. The pointer refers into `states`, so adding or
    // removing states can leave it dangling.
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<AnimatorDescription> AnimatorDescription::Parse(const std::string& text,
                                                              const std::string& path) {
    xml::Document doc;
    if (!doc.Parse(text, path)) {
        ContentErrors::Report("ANIMATOR: In: " + path + " error: " + doc.error() + " (" + path + ":" +
                              std::to_string(doc.errorLine()) + ")");
        return std::nullopt;
    }
    AnimatorDescription d;
    auto root = doc.root();
    // A wrong root name is only reported; its children are read all the same.
    if (std::string(root.name()) != "animator") Problem(doc, root, "the root element should be <animator>");
    d.defaultState = xml::Attr(root, "default");
    for (auto s : root.children("state")) {
        // Keeping nameless states out also means FindState("") finds nothing, which the trigger
        // check below relies on.
        if (xml::Attr(s, "name").empty()) {
            Problem(doc, s, "a state needs a name");
            continue;
        }
        d.states.push_back(ReadState(doc, s));
    }
    // A second pass, so that a state may name one written after it. An unknown name is reported
    // but stays in the state's `next`.
    for (auto s : root.children("state")) {
        const std::string next = xml::Attr(s, "next");
        if (!next.empty() && !d.FindState(next))
            Problem(doc, s, "the next state \"" + next + "\" is not described; the state stays at its end");
    }
    for (auto t : root.children("trigger")) {
        auto name = xml::Attr(t, "name"), state = xml::Attr(t, "state");
        // A missing state attribute reads as an empty name and fails here too.
        if (name.empty() || !d.FindState(state)) {
            Problem(doc, t, "a trigger needs a name and the name of a state above");
            continue;
        }
        // A later trigger of the same name replaces the earlier one.
        d.triggers[name] = state;
    }
    // Having no default is allowed. An undescribed one is reported yet kept, so users of
    // defaultState must still look it up.
    if (!d.defaultState.empty() && !d.FindState(d.defaultState))
        Problem(doc, root, "the default state \"" + d.defaultState + "\" is not described");
    return d;
}

std::optional<AnimatorDescription> AnimatorDescription::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        ContentErrors::Report("ANIMATOR: In: " + resourcePath + " error: the resource was not found");
        return std::nullopt;
    }
    return Parse(*text, resourcePath);
}

} // namespace engine
