/*
 * Turns the command line into an AutoplayOptions, or into one line of error text. Parse walks the
 * arguments once, takes a value along with each flag that needs one, and checks numbers through
 * ParseNumber; the first bad argument ends the walk. Conflicts between flags are judged after the
 * walk, so the order of the flags does not matter.
 */
#include "tools/autoplay_options.h"

#include <charconv>
#include <string_view>

namespace game {

namespace {

// The whole text has to be a number that fits the type: "12" passes, while "12x" stops at the x
// and is refused, as are an empty text, a leading space or plus sign, and a value out of range.
template <typename Number> bool ParseNumber(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* AutoplayOptions::Usage() {
    return "usage: curio autoplay [--scene NAME | --all] [--seed N] [--content DIR]\n"
           "                     [--record FILE] [--hints N] [--data-dir DIR]\n"
           "                     [--from-splash] [--steps N] [--tour FILE] [--verbose]\n"
           "  plays each location to its end, headless, tapping as a player would, and prints one\n"
           "  line a location; exits 0 when every location played was finished, 1 otherwise\n"
           "  --scene NAME   play only this location\n"
           "  --all          follow the story route across every location (the default)\n"
           "  --seed N       the run's random seed (default 1)\n"
           "  --content DIR  the game's content folder\n"
           "  --record FILE  keep the run's taps in FILE; curio --replay FILE plays them again\n"
           "  --hints N      tap the hint button N times in the first location played\n"
           "  --from-splash  start at the splash and tap it: it opens the last played location\n"
           "  --data-dir DIR play on the player's data in DIR (made when missing) and keep it\n"
           "  --steps N      follow only the first N steps of the route\n"
           "  --tour FILE    also tap the objects FILE lists, in order, each in its scene\n"
           "                 (\"SCENE OBJECT/PATH\" a line; docs/tools.md)\n"
           "  --verbose      keep the game's information lines on\n";
}

std::optional<AutoplayOptions> AutoplayOptions::Parse(int argc, const char* const* argv, std::string& error) {
    AutoplayOptions options;
    bool all = false;
    // Sets the error and gives back the empty result together, so each failing branch can simply
    // return it.
    auto fail = [&](std::string message) -> std::optional<AutoplayOptions> {
        error = "curio autoplay: " + std::move(message);
        return std::nullopt;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // A flag that takes a value has to be listed here as well as in the chain below; otherwise
        // its value stays empty and the next argument is read as a flag.
        const bool takesValue = flag == "--scene" || flag == "--seed" || flag == "--content" ||
                                flag == "--record" || flag == "--hints" || flag == "--data-dir" ||
                                flag == "--steps" || flag == "--tour";
        // Checked before argv is read, since the next line steps i on to the value. That step also
        // keeps the loop from reading the value as a flag.
        if (takesValue && i + 1 >= argc) return fail(std::string(flag) + " needs a value");
        const std::string_view value = takesValue ? argv[++i] : "";
        if (takesValue && value.empty()) return fail(std::string(flag) + " needs a value");
        // A flag given twice keeps its last value. Help does not end the walk, so a bad flag after
        // it still fails.
        if (flag == "--all")
            all = true;
        else if (flag == "--help" || flag == "-h")
            options.help = true;
        else if (flag == "--from-splash")
            options.fromSplash = true;
        else if (flag == "--verbose")
            options.verbose = true;
        else if (flag == "--scene")
            options.scene = std::string(value);
        else if (flag == "--content")
            options.contentDir = std::string(value);
        else if (flag == "--data-dir")
            options.dataDir = std::string(value);
        else if (flag == "--record")
            options.recordFile = std::string(value);
        else if (flag == "--tour")
            options.tourFile = std::string(value);
        else if (flag == "--steps") {
            // Zero is refused here because in the options it stands for the whole route, which is
            // what leaving the flag out means.
            if (!ParseNumber(value, options.steps) || options.steps < 1)
                return fail("--steps takes a whole number from 1, not \"" + std::string(value) + "\"");
        } else if (flag == "--hints") {
            // Zero is allowed and equals the default: no hint taps.
            if (!ParseNumber(value, options.hints) || options.hints < 0)
                return fail("--hints takes a whole number, not \"" + std::string(value) + "\"");
        } else if (flag == "--seed") {
            // The seed is unsigned, so a minus sign already fails in ParseNumber and no range test
            // is needed.
            if (!ParseNumber(value, options.seed))
                return fail("--seed takes a whole number, not \"" + std::string(value) + "\"");
        } else
            return fail("unknown flag \"" + std::string(flag) + "\" (see curio autoplay --help)");
    }
    // Asking for all only matters for this conflict: an empty scene already means the whole route,
    // so the flag is not kept in the options.
    if (all && !options.scene.empty()) return fail("--scene and --all cannot be used together");
    return options;
}

} // namespace game
