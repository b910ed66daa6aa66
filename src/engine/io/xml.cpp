/*
 * Loads XML so that nodes and errors can be reported by line, collects elements and text from the
 * tree, and converts numbers to and from text. Parse records where each line starts, and LineOf
 * and Where later turn a node's offset into a line through that table. The number parsers accept a
 * text only as a whole: anything left over, or a value out of range, gives nullopt.
 */
#include "engine/io/xml.h"

#include "engine/io/resources.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace engine::xml {

bool Document::Parse(std::string text, std::string path) {
    path_ = std::move(path);
    lineStarts_.assign(1, 0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    // The buffer is copied by the parser, so the tree outlives `text`. Naming UTF-8 avoids a
    // conversion, which keeps the parser's offsets in step with the line table.
    auto result = doc_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    ok_ = static_cast<bool>(result);
    error_ = ok_ ? "" : result.description();
    errorLine_ = ok_ ? 0 : LineOfOffset(result.offset);
    return ok_;
}

bool Document::LoadResource(std::string_view resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        path_ = std::string(resourcePath);
        error_ = "the resource was not found";
        ok_ = false;
        return false;
    }
    return Parse(std::move(*text), std::string(resourcePath));
}

int Document::LineOfOffset(std::ptrdiff_t offset) const {
    if (offset < 0 || lineStarts_.empty()) return 0;
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - lineStarts_.begin());
}

int Document::LineOf(pugi::xml_node node) const {
    if (!node) return 0;
    return LineOfOffset(node.offset_debug());
}

std::string Document::Where(pugi::xml_node node) const {
    int line = LineOf(node);
    return line > 0 ? path_ + ":" + std::to_string(line) : path_;
}

std::vector<pugi::xml_node> ElementsByTag(pugi::xml_node root, std::string_view tag) {
    std::vector<pugi::xml_node> out;
    // The root itself is not among its descendants, so it is not returned even when its own name
    // matches.
    for (auto& n : Descendants(root))
        if (tag == n.name()) out.push_back(n);
    return out;
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node root) {
    std::vector<pugi::xml_node> out;
    struct Walker : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element) out->push_back(n);
            // Returning false here would end the whole walk, not just skip this node.
            return true;
        }
    } walker;
    walker.out = &out;
    root.traverse(walker);
    return out;
}

std::string Attr(pugi::xml_node node, const char* name, const std::string& fallback) {
    // An attribute that is present but empty gives "", not the fallback.
    auto a = node.attribute(name);
    return a ? std::string(a.value()) : fallback;
}

bool HasAttr(pugi::xml_node node, const char* name) {
    return static_cast<bool>(node.attribute(name));
}

// Joins text and CDATA at every depth: <a>x<b>y</b>z</a> gives "xyz". Comments add nothing, and a
// null node gives an empty string.
std::string InnerText(pugi::xml_node node) {
    std::string out;
    // A walk in document order without recursion: content may nest deeper than the stack.
    for (auto n = node.first_child(); n;) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs until some ancestor has a next sibling. The test against `node` comes first, so
        // the walk cannot step out into the siblings of the starting node.
        while (n != node && !n.next_sibling())
            n = n.parent();
        if (n == node) break;
        n = n.next_sibling();
    }
    return out;
}

namespace {
bool IsSpace(char c) {
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // have where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
void TrimSpaces(std::string_view& t) {
    while (!t.empty() && IsSpace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back()))
        t.remove_suffix(1);
}
constexpr std::string_view kCurrency = "\xC2\xA4"; // ¤

bool StripCurrency(std::string_view& t) {
    if (t.starts_with(kCurrency)) {
        t.remove_prefix(kCurrency.size());
        TrimSpaces(t);
        return true;
    }
    if (t.ends_with(kCurrency)) {
        t.remove_suffix(kCurrency.size());
        TrimSpaces(t);
        return true;
    }
    return false;
}

// Takes a sign from the front or the back: -1, +1, or 0 when none.
int StripSign(std::string_view& t) {
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        int s = t.front() == '-' ? -1 : 1;
        t.remove_prefix(1);
        TrimSpaces(t);
        return s;
    }
    if (!t.empty() && (t.back() == '-' || t.back() == '+')) {
        int s = t.back() == '-' ? -1 : 1;
        t.remove_suffix(1);
        TrimSpaces(t);
        return s;
    }
    return 0;
}
} // namespace

// Peels spaces, parentheses, currency and sign off the view, then copies the digits without commas
// for from_chars. "(¤1,234.5)" becomes "1234.5" and gives -1234.5.
std::optional<double> ParseInvariantNumber(std::string_view t) {
    TrimSpaces(t);
    bool negative = false;
    bool parens = t.size() >= 2 && t.front() == '(' && t.back() == ')';
    if (parens) {
        t = t.substr(1, t.size() - 2);
        TrimSpaces(t);
        negative = true;
    }
    bool currency = StripCurrency(t);
    int sign = StripSign(t);
    // The currency may stand outside or inside the sign: "¤-5" loses it before the sign is taken,
    // "-¤5" only here. It is taken once at most.
    if (!currency) StripCurrency(t);
    // Parentheses already mean negative, so "(-5)" is refused.
    if (sign != 0 && parens) return std::nullopt;
    if (sign < 0) negative = true;

    std::string clean;
    size_t i = 0;
    bool digits = false;
    // Commas are dropped wherever they stand before the point, without checking groups of three:
    // "1,5" reads as 15. After the point a comma is left over and fails the parse.
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ','); ++i)
        if (t[i] != ',') clean += t[i], digits = true;
    if (i < t.size() && t[i] == '.') {
        clean += '.';
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
            clean += t[i], digits = true;
    }
    // At least one digit is needed on either side of the point: ".5" and "5." pass, "." does not.
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        bool expDigits = false;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
            clean += t[i], expDigits = true;
        if (!expDigits) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double value = 0;
    auto [p, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // A value too large for a double, such as "1e999", fails here.
    if (ec != std::errc() || p != clean.data() + clean.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    auto v = ParseInvariantNumber(text);
    // Checked before the cast, since a double beyond float's range cannot be converted soundly:
    // "1e39" gives nullopt.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

// Stricter than ParseInvariantNumber: one leading sign and digits, with no commas, point, exponent
// or trailing sign.
std::optional<int> ParseDecimalInteger(std::string_view t) {
    TrimSpaces(t);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 10 + (c - '0');
        // Stopping at each digit keeps v from overflowing however long the text is. The extra 1
        // lets "-2147483648" through; the same digits without the minus fail the range check
        // below.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return std::nullopt;
    return static_cast<int>(v);
}

namespace {
template <class T> std::string ShortestText(T value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value of
    // type T, and does not depend on the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
} // namespace

std::string InvariantNumberText(double value) {
    return ShortestText(value);
}

// Kept apart from the double version because widening would add digits: 0.1f gives "0.1" here, but
// as a double it would give "0.10000000149011612".
std::string InvariantNumberText(float value) {
    return ShortestText(value);
}

} // namespace engine::xml
