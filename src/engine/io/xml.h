#pragma once
// XML helpers over pugixml: documents that remember their lines, elements by tag at any
// depth, attributes, inner text, and the number forms content is written in.
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::xml {

class Document {
public:
    // Parses `text`; on failure error() says what pugixml found and errorLine() where.
    bool Parse(std::string text, std::string path);
    // Reads a resource (Resources::LoadText); false when it is missing or does not parse.
    bool LoadResource(std::string_view resourcePath);

    pugi::xml_node root() const { return doc_.document_element(); }
    const pugi::xml_document& doc() const { return doc_; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }
    bool ok() const { return ok_; }
    // The 1-based line where the node starts; 0 when unknown.
    int LineOf(pugi::xml_node node) const;
    // "path:line" for messages.
    std::string Where(pugi::xml_node node) const;

private:
    int LineOfOffset(std::ptrdiff_t offset) const;
    pugi::xml_document doc_;
    std::string path_;
    std::string error_;
    std::vector<size_t> lineStarts_;
    int errorLine_ = 0;
    bool ok_ = false;
};

// Every element named `tag` below `root` (at any depth), in document order.
std::vector<pugi::xml_node> ElementsByTag(pugi::xml_node root, std::string_view tag);
// Every element below `root`, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node root);
// The attribute's value, or `fallback` when it is absent.
std::string Attr(pugi::xml_node node, const char* name, const std::string& fallback = "");
bool HasAttr(pugi::xml_node node, const char* name);
// The concatenated text of the element and its descendants.
std::string InnerText(pugi::xml_node node);

// A number in the invariant culture with every number style: surrounding white space, a
// leading or trailing sign, parentheses for a negative value, "." as the decimal point,
// "," as an ignored group separator ("1,5" reads 15), an exponent, the currency sign "¤".
std::optional<double> ParseInvariantNumber(std::string_view text);
// The same for a float field: nullopt also when the number lies beyond what a float holds.
std::optional<float> ParseInvariantFloat(std::string_view text);
// A decimal integer: optional surrounding white space and leading sign, digits only,
// within the 32-bit range.
std::optional<int> ParseDecimalInteger(std::string_view text);
// The shortest text that ParseInvariantNumber reads back as exactly `value` (finite values).
std::string InvariantNumberText(double value);
std::string InvariantNumberText(float value);

} // namespace engine::xml
