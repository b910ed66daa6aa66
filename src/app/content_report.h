#pragma once
// How the game reports broken content: the "In: <path> error: <message>" line, with the
// file and line where the XML reader knows them, and numbers that do not read. Every report
// counts as a content error of the run, on either channel.
#include "engine/io/xml.h"

#include <optional>
#include <string>

namespace game {

// Where a report goes: the development log (KivoUtils) or the engine's error log.
enum class ReportChannel { Development, Engine };

class ContentReport {
public:
    // "In: Levels/Attic error: Start-end tags mismatch (Levels/Attic:7)".
    static std::string ParseErrorText(const engine::xml::Document& doc, const std::string& resourcePath);
    static void ParseError(const engine::xml::Document& doc, const std::string& resourcePath,
                           ReportChannel channel);
    // A file the game needs that is not there: "<path>: <what> was not found; <consequence>",
    // always shown.
    static void Missing(const std::string& resourcePath, const std::string& what,
                        const std::string& consequence);
    // Any other content problem, with "path:line: " in front when the node is known.
    static void Problem(const engine::xml::Document& doc, pugi::xml_node node, const std::string& message,
                        ReportChannel channel = ReportChannel::Development);
    // The attribute as a decimal integer; `fallback` when absent. A value that does not read
    // is reported with file, line, attribute and value, and `fallback` is used.
    static int IntAttr(const engine::xml::Document& doc, pugi::xml_node node, const char* attribute,
                       int fallback);
    // The same for a value that must lie in [min, max]: one outside is reported as out of
    // range and treated as one that does not read.
    static int IntAttr(const engine::xml::Document& doc, pugi::xml_node node, const char* attribute,
                       int fallback, int min, int max);
    // The same, nullopt when the attribute is absent or does not read.
    static std::optional<int> OptionalIntAttr(const engine::xml::Document& doc, pugi::xml_node node,
                                              const char* attribute);
};

} // namespace game
