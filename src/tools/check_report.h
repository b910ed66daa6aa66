#pragma once
// What `curio check` found: one line per problem in the form editors jump to,
// "Scenes/Kitchen.xml:12: error: ...", with the file relative to the content folder.
#include "engine/base/console.h"

#include <string>
#include <vector>

namespace game {

// A place in a content file; line 0 when only the file is known.
struct CheckPlace {
    std::string file;
    int line = 0;
    bool operator==(const CheckPlace&) const = default;
};

class CheckReport {
public:
    enum class Severity { Error, Warning };
    struct Finding {
        CheckPlace place;
        Severity severity;
        std::string message;
        bool operator==(const Finding&) const = default;
    };

    void Error(const CheckPlace& place, const std::string& message);
    void Warning(const CheckPlace& place, const std::string& message);

    // Takes the warnings and errors the game's readers wrote to the console: "file:line: what"
    // anywhere in the line (behind a tag such as "ANIMATOR: "), or "In: file error: what
    // (file:line)". A line naming no place is put on `fallback`. With `warningsAreErrors`
    // a reader's warning counts as an error (the scene builder only warns of a missing picture
    // or sound, since play goes on without it; to an author it is a fault).
    void TakeLog(engine::LogCapture& capture, const std::string& fallback, bool warningsAreErrors = false);

    int errors() const;
    int warnings() const;
    const std::vector<Finding>& findings() const { return findings_; }
    // "file:line: error: message", one finding.
    static std::string Format(const Finding& finding);

private:
    void Add(Finding finding);
    std::vector<Finding> findings_;
};

} // namespace game
