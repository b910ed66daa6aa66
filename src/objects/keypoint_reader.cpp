/*
 * Turns an animation's XML element into a list of keypoints. Read builds the first keypoint from
 * the element's own attributes, then one from each child element, passing a running end time and
 * an order number from child to child. Attribute text goes through the game-map lookup before it
 * is parsed. A number that fails to parse is thrown as BadNumber, which Read catches and turns
 * into an error text and the node.
 */
#include "objects/keypoint_reader.h"

#include "app/help_functions.h"
#include "engine/io/xml.h"

namespace game {

namespace {

// A number that does not read: what was written and where.
struct BadNumber {
    std::string attribute;
    std::string value;
    pugi::xml_node node;
};

class Reader {
public:
    Reader(pugi::xml_node node) : node_(node) {}

    bool Has(const char* name) const { return engine::xml::HasAttr(node_, name); }
    std::string Text(const char* name) const {
        return HelpFunctions::GetVarFromGamemap(engine::xml::Attr(node_, name));
    }
    float Float(const char* name) const { return FloatOf(name, Text(name)); }
    // Takes the text apart from the name so that Timing can parse just the part after a comma
    // while an error still names the attribute.
    float FloatOf(const char* name, const std::string& text) const {
        if (auto v = engine::xml::ParseInvariantFloat(text)) return *v;
        throw BadNumber{name, text, node_};
    }
    float Int(const char* name) const {
        const std::string text = Text(name);
        if (auto v = engine::xml::ParseDecimalInteger(text)) return static_cast<float>(*v);
        throw BadNumber{name, text, node_};
    }
    float FloatOr(const char* name, float fallback) const { return Has(name) ? Float(name) : fallback; }

    // Scale, opacity, sound and volume: the same on the object and on its children.
    void Common(Keypoint& k) const {
        // -1 stands for an attribute that is absent; volume falls back to 1 instead.
        k.scale = FloatOr("scale", -1);
        k.alpha = FloatOr("alpha", -1);
        k.soundVolume = FloatOr("volume", 1);
        // soundloop wins when both are present, and sound is then not read.
        if (Has("soundloop")) {
            k.sound = Text("soundloop");
            k.isLoopSound = true;
        } else if (Has("sound")) {
            k.sound = Text("sound");
        }
    }

private:
    pugi::xml_node node_;
};

Keypoint First(pugi::xml_node object, engine::Vector3 start) {
    Reader r(object);
    Keypoint k;
    r.Common(k);
    k.isFixed = true;
    k.rotate = r.Has("rotate") ? r.Int("rotate") : 0;
    if (r.Has("alignobject")) {
        k.pos = {0, 0, 0};
    } else if (r.Has("x") || r.Has("y")) {
        // y counts downwards in the file and upwards here, hence the minus: from start (0, 0),
        // x=120 y=40 gives (120, -40, 0). When just one of the two is present, the other becomes
        // -1.
        k.pos.x = r.Has("x") ? start.x + r.Float("x") : -1;
        k.pos.y = r.Has("y") ? start.y - r.Float("y") : -1;
        k.pos.z = 0;
    }
    return k;
}

// `total` is the running end time of the timed keypoints so far.
void Timing(const Reader& r, Keypoint& k, float& total, int& order) {
    // dt is a length and time an end point, and both advance total: after dt 0.5, time 2 lasts 2 -
    // 0.5 = 1.5 s and total becomes 2. dt wins over time and leaves order as it is.
    if (r.Has("dt")) {
        k.deltaTime = r.Float("dt");
        k.isFixed = true;
        total += k.deltaTime;
        return;
    }
    if (!r.Has("time")) return; // a wait point
    const std::string time = r.Text("time");
    if (time.find("wait") != std::string::npos) return;
    const auto comma = time.find(',');
    if (comma != std::string::npos) {
        // A timed pause: it holds every animation of a loading screen together.
        const std::string pause = time.substr(comma + 1);
        // total stays as it is, so a pause is not counted in later end times.
        k.deltaTime = pause.find('#') != std::string::npos ? 30.0f : r.FloatOf("time", pause);
        return;
    }
    const float end = r.FloatOf("time", time);
    k.deltaTime = end - total;
    total = end;
    k.isFixed = true;
    k.order = ++order;
}

Keypoint Child(pugi::xml_node child, engine::Vector3 start, float& total, int& order) {
    Reader r(child);
    Keypoint k;
    r.Common(k);
    Timing(r, k, total, order);
    k.rotate = r.Has("rotate") ? -r.Int("rotate") : 0;
    float x = r.Has("x") ? start.x + r.Float("x") : -1;
    float y = r.Has("y") ? start.y - r.Float("y") : -1;
    if (r.Has("dx")) {
        // A distance, so start is not added; it replaces x when both are given.
        x = r.Float("dx");
        k.isDeltaDistanceX = 1;
    }
    if (r.Has("dy")) {
        y = -r.Float("dy");
        k.isDeltaDistanceY = 1;
    }
    if (x != -1 || y != -1) k.pos = {x, y, 0};
    if (r.Has("image")) {
        k.image = r.Text("image");
        if (k.image.ends_with(".png")) k.image.resize(k.image.size() - 4);
    }
    return k;
}

} // namespace

KeypointReadResult KeypointReader::Read(pugi::xml_node object, engine::Vector3 startPosition) {
    KeypointReadResult result;
    // A null node is not an error: the list is empty and ok() is true.
    if (!object) return result;
    try {
        result.keypoints.push_back(First(object, startPosition));
        float total = 0;
        int order = 0;
        for (pugi::xml_node child = object.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                result.keypoints.push_back(Child(child, startPosition, total, order));
    } catch (const BadNumber& bad) {
        result.keypoints.clear();
        result.error = "\"" + bad.value + "\" is no number (attribute " + bad.attribute + " of <" +
                       bad.node.name() + ">)";
        result.errorNode = bad.node;
    }
    return result;
}

} // namespace game
