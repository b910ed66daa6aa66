/*
 * Collects findings and turns captured console lines into more of them. TakeLog empties the
 * capture, FromLine looks for a place in each line through FindPlace, and Add stores the result in
 * order of arrival unless an equal one is there. TakeLog applies one fallback to everything
 * captured so far, so it has to be called before another file is read if lines without a place are
 * to land on the right file.
 */
#include "tools/check_report.h"

#include "tools/content_paths.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace game {

namespace {
bool IsPathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '/' || c == '-';
}

// "path:12" followed by ": ", ")" or the end of the line; the path holds no blank.
struct PlaceMatch {
    size_t end = 0; // just after "path:12"
    std::string path;
    int line = 0;
    bool message = false; // ": " follows
};

std::optional<PlaceMatch> FindPlace(const std::string& text) {
    for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
        size_t start = colon;
        while (start > 0 && IsPathChar(text[start - 1]))
            --start;
        size_t digits = colon + 1;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            ++digits;
        // Needs a path before the colon and one to eight digits after it; the upper limit keeps
        // std::stoi within the range of int.
        if (start == colon || digits == colon + 1 || digits - colon > 9) continue;
        const bool message = text.compare(digits, 2, ": ") == 0;
        // The number must end cleanly, so "a.xml:12b" is not taken for a place.
        if (!message && digits != text.size() && text[digits] != ')') continue;
        return PlaceMatch{digits, text.substr(start, colon - start),
                          std::stoi(text.substr(colon + 1, digits - colon - 1)), message};
    }
    return std::nullopt;
}

// "In: Levels/Attic error: what (Levels/Attic:7)" -> "what".
std::string StripInForm(std::string text) {
    auto in = text.find("In: ");
    auto error = text.find(" error: ");
    // 8 is the length of " error: ", so the text after it remains.
    if (in != std::string::npos && error != std::string::npos && in < error) text = text.substr(error + 8);
    // Cuts the last bracketed part only when it closes the line; brackets in mid-sentence stay.
    if (auto open = text.rfind(" ("); open != std::string::npos && text.back() == ')') text.erase(open);
    return text;
}

CheckReport::Finding FromLine(const std::string& text, const std::string& fallback, bool error) {
    CheckReport::Finding finding{
        {fallback, 0}, error ? CheckReport::Severity::Error : CheckReport::Severity::Warning, text};
    auto match = FindPlace(text);
    if (!match) {
        finding.message = StripInForm(text);
        return finding;
    }
    finding.place = {ContentPaths::FileOf(match->path), match->line};
    // With ": " behind the place, the message starts two characters on, and a tag in front of the
    // path is dropped with it.
    finding.message = match->message ? text.substr(match->end + 2) : StripInForm(text);
    return finding;
}
} // namespace

void CheckReport::Error(const CheckPlace& place, const std::string& message) {
    Add({place, Severity::Error, message});
}

void CheckReport::Warning(const CheckPlace& place, const std::string& message) {
    Add({place, Severity::Warning, message});
}

// Equal means the same place, severity and message, so the same message on another line is kept.
void CheckReport::Add(Finding finding) {
    // A template placed by every scene says its problem once.
    if (std::find(findings_.begin(), findings_.end(), finding) != findings_.end()) return;
    findings_.push_back(std::move(finding));
}

void CheckReport::TakeLog(engine::LogCapture& capture, const std::string& fallback, bool warningsAreErrors) {
    // Taken out first: finding a file may itself log (a path that leaves the content folder).
    const auto lines = capture.Lines();
    capture.Clear();
    for (const auto& line : lines) {
        if (line.level == engine::LogLevel::Info) continue;
        Add(FromLine(line.text, fallback, line.level == engine::LogLevel::Error || warningsAreErrors));
    }
}

int CheckReport::errors() const {
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [](auto& f) { return f.severity == Severity::Error; }));
}

int CheckReport::warnings() const {
    // There are two severities, so what is not an error is a warning.
    return static_cast<int>(findings_.size()) - errors();
}

std::string CheckReport::Format(const Finding& finding) {
    std::string where = finding.place.file;
    if (finding.place.line > 0) where += ":" + std::to_string(finding.place.line);
    return where + (finding.severity == Severity::Error ? ": error: " : ": warning: ") + finding.message;
}

} // namespace game
