/*
 * Turns input events into record text and back. Both directions use the one table kKinds, so a
 * kind's word and the shape of its values are set in one place. ToText finds the row by kind and
 * prints by shape. FromText splits the line into words, finds the row by the first word, checks
 * the number of words and only then lets ReadArgs index them.
 */
#include "engine/input/input_event.h"

#include "engine/io/xml.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The shape of the values after the event word. ButtonPosition also serves touches, with the
// finger id in the button's place.
enum class Args { Position, ButtonPosition, Steps, Name, NameValue, Size, Value, None };

struct KindInfo {
    InputEventKind kind;
    std::string_view word;
    Args args;
};

// ToText uses the row it finds without a test for null, so each InputEventKind needs a row here.
// The words must differ, because FromText stops at the first match.
constexpr std::array<KindInfo, 16> kKinds{{
    {InputEventKind::MouseMove, "mouse_move", Args::Position},
    {InputEventKind::MouseDown, "mouse_down", Args::ButtonPosition},
    {InputEventKind::MouseUp, "mouse_up", Args::ButtonPosition},
    {InputEventKind::Wheel, "wheel", Args::Steps},
    {InputEventKind::KeyDown, "key_down", Args::Name},
    {InputEventKind::KeyUp, "key_up", Args::Name},
    {InputEventKind::TouchDown, "touch_down", Args::ButtonPosition},
    {InputEventKind::TouchMove, "touch_move", Args::ButtonPosition},
    {InputEventKind::TouchUp, "touch_up", Args::ButtonPosition},
    {InputEventKind::TouchCancel, "touch_cancel", Args::ButtonPosition},
    {InputEventKind::PadDown, "pad_down", Args::Name},
    {InputEventKind::PadUp, "pad_up", Args::Name},
    {InputEventKind::PadAxis, "pad_axis", Args::NameValue},
    {InputEventKind::Resize, "resize", Args::Size},
    {InputEventKind::FullScreen, "fullscreen", Args::Value},
    {InputEventKind::Quit, "quit", Args::None},
}};

const KindInfo* InfoOf(InputEventKind kind) {
    for (auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Exact: a replay must see the very positions the run saw.
std::string Number(float v) {
    return xml::InvariantNumberText(v);
}

// Names may hold spaces ("Left Alt"): they are written in double quotes.
std::string Quoted(const std::string& name) {
    // SplitWords drops the added backslashes again: the name a"b is written as "a\"b".
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Splits on spaces, keeping a quoted word whole; false when a quote is left open.
bool SplitWords(std::string_view text, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote counts as an opening one only at the start of a word. The text key_down "Left
        // Alt" gives the two words key_down and Left Alt; a bare "" gives an empty word, which
        // ReadArgs refuses as a name.
        if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') {
                // Steps over the backslash so that an escaped quote is added as text before the
                // loop condition could take it for the closing one.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                word += text[i++];
            }
            if (i >= text.size()) return false;
            ++i;
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t')
                word += text[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// A comma is refused whatever the number parser makes of it, and `out` stays unchanged on failure.
bool ReadFloat(const std::string& word, float& out) {
    auto v = xml::ParseInvariantFloat(word);
    if (!v || word.find(',') != std::string::npos) return false;
    out = *v;
    return true;
}

// A screen side: a whole number of pixels from 1 to kLargestScreenSide.
bool ReadSide(const std::string& word, float& out) {
    auto v = xml::ParseDecimalInteger(word);
    if (!v || *v < 1 || *v > kLargestScreenSide) return false;
    // Loses nothing: a float holds whole numbers exactly far beyond 16384.
    out = static_cast<float>(*v);
    return true;
}

bool ReadInt(const std::string& word, int& out) {
    auto v = xml::ParseDecimalInteger(word);
    if (!v) return false;
    out = *v;
    return true;
}

size_t ArgCount(Args a) {
    switch (a) {
    case Args::Position:
    case Args::Steps:
    case Args::Size:
    case Args::NameValue:
        return 2;
    case Args::ButtonPosition:
        return 3;
    case Args::Name:
    case Args::Value:
        return 1;
    case Args::None:
        return 0;
    }
    return 0;
}

// w[0] is the event word, so the values start at w[1]. The caller must have matched the size of
// `w` to ArgCount, as nothing here checks it. A failure can leave `e` half filled; FromText then
// drops it.
bool ReadArgs(Args a, const std::vector<std::string>& w, InputEvent& e) {
    switch (a) {
    case Args::Position:
    case Args::Steps:
        return ReadFloat(w[1], e.position.x) && ReadFloat(w[2], e.position.y);
    case Args::Size:
        return ReadSide(w[1], e.position.x) && ReadSide(w[2], e.position.y);
    case Args::ButtonPosition:
        return ReadInt(w[1], e.id) && ReadFloat(w[2], e.position.x) && ReadFloat(w[3], e.position.y);
    case Args::Name:
        e.name = w[1];
        return !e.name.empty();
    case Args::NameValue:
        e.name = w[1];
        return !e.name.empty() && ReadFloat(w[2], e.value);
    case Args::Value:
        return ReadFloat(w[1], e.value);
    case Args::None:
        return true;
    }
    return false;
}

} // namespace

std::string InputEvent::ToText() const {
    const KindInfo* info = InfoOf(kind);
    std::string out(info->word);
    const std::string xy = Number(position.x) + " " + Number(position.y);
    switch (info->args) {
    case Args::Position:
    case Args::Steps:
    case Args::Size:
        return out + " " + xy;
    case Args::ButtonPosition:
        return out + " " + std::to_string(id) + " " + xy;
    case Args::Name:
        return out + " " + Quoted(name);
    case Args::NameValue:
        return out + " " + Quoted(name) + " " + Number(value);
    case Args::Value:
        return out + " " + Number(value);
    case Args::None:
        return out;
    }
    return out;
}

std::optional<InputEvent> InputEvent::FromText(std::string_view text, std::string& error) {
    std::vector<std::string> words;
    if (!SplitWords(text, words)) {
        error = "a quoted name is not closed";
        return std::nullopt;
    }
    if (words.empty()) {
        error = "the event is missing";
        return std::nullopt;
    }
    for (auto& k : kKinds) {
        if (k.word != words[0]) continue;
        InputEvent e;
        e.kind = k.kind;
        // The extra 1 is the event word: mouse_down 0 640 360 has 4 words for an ArgCount of 3,
        // and gives id 0 and position (640, 360). The count is tested first, since ReadArgs would
        // otherwise index past the end of a short line.
        if (words.size() != ArgCount(k.args) + 1 || !ReadArgs(k.args, words, e)) {
            error =
                "\"" + words[0] + "\" takes " + std::to_string(ArgCount(k.args)) + " value(s) of its form";
            if (k.args == Args::Size)
                error += ": a width and a height from 1 to " + std::to_string(kLargestScreenSide);
            return std::nullopt;
        }
        return e;
    }
    error = "\"" + words[0] + "\" is not an input event";
    return std::nullopt;
}

} // namespace engine
