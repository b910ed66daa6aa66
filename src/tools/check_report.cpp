#include "tools/check_report.h"

#include "tools/content_paths.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace game {

namespace {
// "path:12: what" or "path:12)" at a word boundary; the path holds no blank.
const std::regex& PlacePattern() {
    static const std::regex pattern(R"(([A-Za-z0-9_./-]+):([0-9]+)(: |\)|$))");
    return pattern;
}

// "In: Levels/Attic error: what (Levels/Attic:7)" -> "what".
std::string StripInForm(std::string text) {
    auto in = text.find("In: ");
    auto error = text.find(" error: ");
    if (in != std::string::npos && error != std::string::npos && in < error) text = text.substr(error + 8);
    if (auto open = text.rfind(" ("); open != std::string::npos && text.back() == ')') text.erase(open);
    return text;
}

CheckReport::Finding FromLine(const std::string& text, const std::string& fallback, bool error) {
    CheckReport::Finding finding{
        {fallback, 0}, error ? CheckReport::Severity::Error : CheckReport::Severity::Warning, text};
    std::smatch match;
    if (!std::regex_search(text, match, PlacePattern())) {
        finding.message = StripInForm(text);
        return finding;
    }
    finding.place = {ContentPaths::FileOf(match[1].str()), std::stoi(match[2].str())};
    if (match[3].str() == ": ")
        finding.message = text.substr(static_cast<size_t>(match.position(0) + match.length(0)));
    else
        finding.message = StripInForm(text);
    return finding;
}
} // namespace

void CheckReport::Error(const CheckPlace& place, const std::string& message) {
    Add({place, Severity::Error, message});
}

void CheckReport::Warning(const CheckPlace& place, const std::string& message) {
    Add({place, Severity::Warning, message});
}

void CheckReport::Add(Finding finding) {
    // A template placed by every scene says its problem once.
    if (std::find(findings_.begin(), findings_.end(), finding) != findings_.end()) return;
    findings_.push_back(std::move(finding));
}

void CheckReport::TakeLog(engine::LogCapture& capture, const std::string& fallback, bool warningsAreErrors) {
    for (const auto& line : capture.Lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        Add(FromLine(line.text, fallback, line.level == engine::LogLevel::Error || warningsAreErrors));
    }
    capture.Clear();
}

int CheckReport::errors() const {
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [](auto& f) { return f.severity == Severity::Error; }));
}

int CheckReport::warnings() const {
    return static_cast<int>(findings_.size()) - errors();
}

std::string CheckReport::Format(const Finding& finding) {
    std::string where = finding.place.file;
    if (finding.place.line > 0) where += ":" + std::to_string(finding.place.line);
    return where + (finding.severity == Severity::Error ? ": error: " : ": warning: ") + finding.message;
}

} // namespace game
