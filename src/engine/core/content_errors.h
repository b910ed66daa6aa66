#pragma once
// The run's count of content errors. Every reader that finds broken content counts each
// error here, also those whose line only a development run shows, so that a headless run
// ends with status 1 whenever its content had errors.
#include <string>

namespace engine {

class ContentErrors {
public:
    // Writes the error line to the console and counts it.
    static void Report(const std::string& line);
    // Counts an error whose line went out some other way; `shown` false when no line showed
    // it (a development-only message in a release run).
    static void Count(bool shown = true);
    // The errors counted in the current run, and how many of them no line showed.
    static int Total();
    static int Unshown();
};

} // namespace engine
