/*
 * Builds the texts of content errors and reads integer attributes from XML nodes. ParseError,
 * Missing and Problem all end in Send, which picks the channel and sees that the error is counted.
 * The attribute readers report through Problem, which adds the position. An absent attribute is no
 * error and goes unreported; one that is present but unreadable is reported, and the caller still
 * gets a usable result.
 */
#include "app/content_report.h"

#include "app/app_controller.h"
#include "app/kivo_utils.h"

#include "engine/base/console.h"
#include "engine/core/content_errors.h"

namespace game {

std::string ContentReport::ParseErrorText(const engine::xml::Document& doc, const std::string& resourcePath) {
    std::string text = "In: " + resourcePath + " error: " + doc.error();
    // A line number of 0 or less means the position is unknown, so the suffix is left out.
    if (doc.errorLine() > 0) text += " (" + resourcePath + ":" + std::to_string(doc.errorLine()) + ")";
    return text;
}

namespace {
// Every report counts as a content error, also one that only a development run shows.
void Send(const std::string& text, ReportChannel channel) {
    if (channel == ReportChannel::Engine) {
        engine::ContentErrors::Report(text);
        return;
    }
    // Counting is a step of its own on this channel; without the second call the report would be
    // missing from the run's error count.
    KivoUtils::KivoDebugError(text);
    engine::ContentErrors::Count(AppController::isDebugBuild());
}
} // namespace

void ContentReport::ParseError(const engine::xml::Document& doc, const std::string& resourcePath,
                               ReportChannel channel) {
    Send(ParseErrorText(doc, resourcePath), channel);
}

void ContentReport::Missing(const std::string& resourcePath, const std::string& what,
                            const std::string& consequence) {
    Send(resourcePath + ": " + what + " was not found; " + consequence, ReportChannel::Engine);
}

void ContentReport::Problem(const engine::xml::Document& doc, pugi::xml_node node, const std::string& message,
                            ReportChannel channel) {
    // A null node has no position to give, so the document's path stands alone in front of the
    // message.
    std::string where = node ? doc.Where(node) : doc.path();
    Send(where + ": " + message, channel);
}

std::optional<int> ContentReport::OptionalIntAttr(const engine::xml::Document& doc, pugi::xml_node node,
                                                  const char* attribute) {
    // Absent and unreadable both give nullopt, but only the unreadable value leaves a report.
    if (!engine::xml::HasAttr(node, attribute)) return std::nullopt;
    std::string text = engine::xml::Attr(node, attribute);
    auto value = engine::xml::ParseDecimalInteger(text);
    if (!value)
        Problem(doc, node,
                std::string(node.name()) + " attribute " + attribute + " \"" + text +
                    "\" is not a whole number");
    return value;
}

int ContentReport::IntAttr(const engine::xml::Document& doc, pugi::xml_node node, const char* attribute,
                           int fallback, int min, int max) {
    if (!engine::xml::HasAttr(node, attribute)) return fallback;
    std::string text = engine::xml::Attr(node, attribute);
    auto value = engine::xml::ParseDecimalInteger(text);
    // Both bounds belong to the range: with 1 to 5, a value of 5 is returned, while 6 is reported
    // and gives the fallback. The fallback itself is not checked against the range.
    if (value && *value >= min && *value <= max) return *value;
    const std::string why =
        value ? "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")"
              : std::string("is not a whole number");
    Problem(doc, node,
            std::string(node.name()) + " attribute " + attribute + " \"" + text + "\" " + why + "; using " +
                std::to_string(fallback));
    return fallback;
}

int ContentReport::IntAttr(const engine::xml::Document& doc, pugi::xml_node node, const char* attribute,
                           int fallback) {
    if (!engine::xml::HasAttr(node, attribute)) return fallback;
    std::string text = engine::xml::Attr(node, attribute);
    auto value = engine::xml::ParseDecimalInteger(text);
    if (value) return *value;
    Problem(doc, node,
            std::string(node.name()) + " attribute " + attribute + " \"" + text +
                "\" is not a whole number; using " + std::to_string(fallback));
    return fallback;
}

} // namespace game
