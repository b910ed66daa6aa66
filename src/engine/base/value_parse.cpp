/*
 * Turns text into flags, numbers, vectors, colours and bindings. The number readers trim, drop one
 * plus sign and demand that the whole text is used up; vectors and plain-number colours are split
 * into words that each go through ParseFloat. Values are gathered in locals and copied out at the
 * end, so a failure leaves the caller's output untouched.
 */
#include "engine/base/value_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

// The result is a view into the caller's text and must not outlive it. The casts matter because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    return t;
}

namespace {
std::vector<std::string> Split(std::string_view text, bool commas) {
    auto isSeparator = [commas](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || (commas && c == ',');
    };
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        size_t j = i;
        while (j < text.size() && !isSeparator(text[j]))
            ++j;
        // A trailing run of separators ends with j == i and adds nothing, so "1,, 2 " gives just
        // "1" and "2".
        if (j > i) out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}
} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    return Split(text, true);
}
std::vector<std::string> SplitWhitespace(std::string_view text) {
    return Split(text, false);
}

bool ParseBool(std::string_view text, bool& out) {
    auto t = Trim(text);
    // The comma operator stores the value first and then returns true for success, on the "false"
    // line too.
    if (t == "true" || t == "True" || t == "1" || t == "yes") return out = true, true;
    if (t == "false" || t == "False" || t == "0" || t == "no") return out = false, true;
    return false;
}

namespace {
// The number without its leading "+"; one sign only, so "+-5" stays no number.
std::string_view WithoutPlus(std::string_view t) {
    // from_chars accepts a leading minus but no plus. "+5" becomes "5", while "++5" becomes "+5"
    // and still fails.
    if (t.starts_with('+') && !t.starts_with("+-")) t.remove_prefix(1);
    return t;
}
} // namespace

bool ParseInt(std::string_view text, int& out) {
    auto t = WithoutPlus(Trim(text));
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Stopping short of the end is a failure, so "12px" is refused; a number too large for int
    // sets ec.
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    auto t = WithoutPlus(Trim(text));
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return false;
    // from_chars also reads "nan" and "inf"; no field of content means either.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

namespace {
// `out` needs room for maxCount floats. A bad word can leave it partly filled, so callers pass a
// local array; `count` is set on success alone.
bool ParseFloats(std::string_view text, float* out, size_t minCount, size_t maxCount, size_t& count) {
    auto words = SplitWords(text);
    if (words.size() < minCount || words.size() > maxCount) return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (!ParseFloat(words[i], out[i])) return false;
    count = words.size();
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool ParseVector2(std::string_view text, Vector2& out) {
    float v[2];
    size_t n = 0;
    if (!ParseFloats(text, v, 2, 2, n)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ParseVector3(std::string_view text, Vector3& out) {
    // The zeros supply z when two numbers are given: "1 2" reads as (1, 2, 0).
    float v[3] = {0, 0, 0};
    size_t n = 0;
    if (!ParseFloats(text, v, 2, 3, n)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ParseColor(std::string_view text, Color& out) {
    auto t = Trim(text);
    if (!t.empty() && t.front() == '#') {
        t.remove_prefix(1);
        if (t.size() != 6 && t.size() != 8) return false;
        // Six digits fill three channels and leave alpha at 1: "#FF8000" gives 1, 128/255 (about
        // 0.502), 0 and 1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < t.size() / 2; ++i) {
            int hi = HexDigit(t[2 * i]), lo = HexDigit(t[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i] = (hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    size_t n = 0;
    if (!ParseFloats(t, v, 3, 4, n)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// "door:Animator.Play(open)" gives object "door", component "Animator", method "Play" and argument
// "open". The first colon splits, so an argument may hold more of them; its spaces are kept.
std::optional<BindingText> ParseBinding(std::string_view text) {
    auto t = Trim(text);
    auto colon = t.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    BindingText b;
    b.object = std::string(Trim(t.substr(0, colon)));
    auto rest = t.substr(colon + 1);
    auto paren = rest.find('(');
    if (paren != std::string_view::npos) {
        if (rest.back() != ')') return std::nullopt;
        b.argument = std::string(rest.substr(paren + 1, rest.size() - paren - 2));
        rest = rest.substr(0, paren);
    }
    // The argument is already cut off, so a dot inside it, as in "(1.5)", is not taken for the one
    // before the method.
    auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= rest.size()) return std::nullopt;
    b.component = std::string(Trim(rest.substr(0, dot)));
    b.method = std::string(Trim(rest.substr(dot + 1)));
    // "a: .Play" or "a:Animator. (x)" name no component or no method.
    if (b.component.empty() || b.method.empty()) return std::nullopt;
    return b;
}

} // namespace engine
