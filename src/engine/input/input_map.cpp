/*
 * Builds the lists of named buttons and axes, either from an XML mapping or from a built-in set.
 * Load parses the whole document first, then reads the buttons and after them the axes, keeping an
 * entry only when its name is new and its values can be read. The helpers report a bad value
 * themselves and return false, so Load has only to leave the entry out.
 */
#include "engine/input/input_map.h"

#include "engine/base/console.h"
#include "engine/core/content_errors.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace engine {

namespace {

std::vector<std::string> Texts(pugi::xml_node node, const char* tag) {
    std::vector<std::string> out;
    for (auto child : node.children(tag))
        out.push_back(xml::InnerText(child));
    return out;
}

// One bad number drops the whole button, as Load keeps it only on true. A button with no mouse tag
// passes with an empty list.
bool ReadMouse(const xml::Document& doc, pugi::xml_node node, std::vector<int>& out) {
    for (auto child : node.children("mouse")) {
        auto b = xml::ParseDecimalInteger(xml::InnerText(child));
        if (!b || *b < 0 || *b > 2) {
            ContentErrors::Report("INPUT: " + doc.Where(child) + ": a mouse button is 0, 1 or 2");
            return false;
        }
        out.push_back(*b);
    }
    return true;
}

// An absent attribute is no error and leaves `out` as it was, so an axis keeps its own default:
// 0.2 for deadZone, 1 for scale.
bool ReadNumber(const xml::Document& doc, pugi::xml_node node, const char* attr, float& out) {
    if (!xml::HasAttr(node, attr)) return true;
    auto v = xml::ParseInvariantFloat(xml::Attr(node, attr));
    if (!v) {
        ContentErrors::Report("INPUT: " + doc.Where(node) + ": " + attr + " is not a number");
        return false;
    }
    out = *v;
    return true;
}

// A second entry of a name would silently take the first one's place in the input state.
template <class Entry>
bool Repeated(const xml::Document& doc, pugi::xml_node node, const char* what, const std::string& name,
              const std::vector<Entry>& kept) {
    // Only kept entries are compared, so an entry skipped for an error leaves its name free for a
    // later one.
    for (auto& e : kept)
        if (e.name == name) {
            Console::Error("INPUT: " + doc.Where(node) + ": the " + what + " \"" + name +
                           "\" is given twice; the first counts");
            return true;
        }
    return false;
}

} // namespace

bool InputMap::Load(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    xml::Document doc;
    if (!text || !doc.Parse(*text, file.string())) {
        ContentErrors::Report("INPUT: " + file.string() + ":" + std::to_string(doc.errorLine()) +
                              ": the input mapping cannot be read" + (text ? ": " + doc.error() : ""));
        return false;
    }
    // Cleared only once the file has parsed: a Load that fails leaves the earlier mapping in
    // place.
    buttons_.clear();
    axes_.clear();
    for (auto node : doc.root().children("button")) {
        // Filled in field order: name, keys, mouse, pad. The mouse list stays empty until
        // ReadMouse has checked the numbers.
        InputButton b{xml::Attr(node, "name"), Texts(node, "key"), {}, Texts(node, "pad")};
        if (b.name.empty()) {
            ContentErrors::Report("INPUT: " + doc.Where(node) + ": a button needs a name");
            continue;
        }
        if (Repeated(doc, node, "button", b.name, buttons_)) continue;
        if (ReadMouse(doc, node, b.mouse)) buttons_.push_back(std::move(b));
    }
    for (auto node : doc.root().children("axis")) {
        InputAxis a;
        a.name = xml::Attr(node, "name");
        a.negativeKeys = Texts(node, "negative");
        a.positiveKeys = Texts(node, "positive");
        a.padNegative = Texts(node, "padNegative");
        a.padPositive = Texts(node, "padPositive");
        a.padAxis = xml::Attr(node, "padAxis");
        a.invert = xml::Attr(node, "invert") == "true";
        a.wheel = xml::Attr(node, "wheel");
        // An empty wheel is allowed and means that the axis does not use it.
        if (a.name.empty() || (!a.wheel.empty() && a.wheel != "x" && a.wheel != "y")) {
            ContentErrors::Report("INPUT: " + doc.Where(node) +
                                  ": an axis needs a name, and wheel is \"x\" or \"y\"");
            continue;
        }
        // Buttons and axes are compared within their own lists, so a button and an axis may share
        // a name.
        if (Repeated(doc, node, "axis", a.name, axes_)) continue;
        if (ReadNumber(doc, node, "deadZone", a.deadZone) && ReadNumber(doc, node, "scale", a.scale))
            axes_.push_back(std::move(a));
    }
    return true;
}

InputMap InputMap::Defaults() {
    InputMap m;
    // One controller button may drive several names: "a" is in Fire1, Submit and Gamepad_A.
    m.AddButton({"Fire1", {"Left Ctrl"}, {0}, {"a"}});
    m.AddButton({"Fire2", {"Left Alt"}, {1}, {"b"}});
    m.AddButton({"Fire3", {"Left Shift"}, {2}, {"x"}});
    m.AddButton({"Submit", {"Return", "Keypad Enter", "Space"}, {}, {"a"}});
    m.AddButton({"Cancel", {"Escape", "AC Back"}, {}, {"b"}});
    m.AddButton({"Gamepad_A", {}, {}, {"a"}});
    m.AddButton({"Gamepad_B", {}, {}, {"b"}});
    m.AddButton({"Gamepad_X", {}, {}, {"x"}});
    m.AddButton({"Gamepad_Y", {}, {}, {"y"}});
    m.AddButton({"Gamepad_Menu", {}, {}, {"start"}});
    InputAxis h{"Horizontal", {"Left", "A"}, {"Right", "D"}, {"dpleft"}, {"dpright"}, "leftx"};
    // The last value sets invert, which Horizontal leaves false.
    InputAxis v{"Vertical", {"Down", "S"}, {"Up", "W"}, {"dpdown"}, {"dpup"}, "lefty", true};
    m.AddAxis(h);
    m.AddAxis(v);
    InputAxis wheel;
    wheel.name = "Mouse ScrollWheel";
    wheel.wheel = "y";
    // Three wheel steps in one frame come to 0.3.
    wheel.scale = 0.1f;
    m.AddAxis(wheel);
    return m;
}

} // namespace engine
