/*
 * Turns the program's arguments into a CommandLine, stopping at the first one it cannot accept.
 * Parse walks argv once, filling a local result that starts from the header's defaults, and hands
 * it back only when every argument was good. The number helpers refuse partly numeric text, and
 * each failure goes through one lambda that sets the error line and returns nullopt. The data
 * folder is settled last, from the environment when no flag named it.
 */
#include "engine/host/command_line.h"

#include "engine/base/value_parse.h"
#include "engine/input/input_event.h"
#include "engine/input/input_record.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
bool ParseU64(std::string_view t, std::uint64_t& out) {
    // from_chars takes no leading space or sign for an unsigned type and reports overflow through
    // ec. It stops quietly at the first non-digit, so the end check is what refuses "12a".
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size() && !t.empty();
}

// Splits at the first x: "1280x720" gives "1280" and "720". The outputs may already be written
// when this returns false, so a caller must drop them on failure, as Parse does by returning
// nullopt.
bool ParseSize(std::string_view t, int& w, int& h) {
    auto x = t.find('x');
    if (x == std::string_view::npos) return false;
    return ParseInt(t.substr(0, x), w) && ParseInt(t.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kLargestScreenSide && h <= kLargestScreenSide;
}

// Shared by the --frames and --seed messages; it reads "from 0 to 18446744073709551615", the range
// ParseU64 accepts.
std::string WholeRange() {
    return "from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
}
} // namespace

// Nothing ties this text to Parse or to the field defaults, so a new flag or a changed default has
// to be written here as well.
const char* CommandLine::Usage() {
    return "usage: curio [flags]              plays the game (in a window unless --headless)\n"
           "       curio check [--content DIR]  reads every content file without playing and lists what\n"
           "                                    would go wrong in play as file:line: error|warning: "
           "message;\n"
           "                                    exits 1 on any error\n"
           "       curio autoplay [--scene NAME | --all] [--seed N]\n"
           "                                    plays each location to its end as a player would\n"
           "\n"
           "flags:\n"
           "  --content DIR          the content folder (default ./content, else the repository's)\n"
           "  --data-dir DIR         where progress and settings are stored (default the user's data "
           "folder)\n"
           "  --headless             no window: frames are drawn offscreen, for tests and screenshots\n"
           "  --size WxH             the window or offscreen picture size in pixels (default 1280x720)\n"
           "  --dpi N                the screen density the layout uses (default the display's; 96 "
           "headless)\n"
           "  --frames N             stop after N frames (headless default 600)\n"
           "  --fixed-dt S           every frame advances S seconds instead of the real time\n"
           "  --seed N               the seed of the game's random choices (default 1)\n"
           "  --scene NAME           start in that scene of the build order instead of the pre-menu\n"
           "  --replay FILE          play back recorded input (its scene, seed, clock and size unless "
           "given)\n"
           "  --record FILE          record the input of this run to FILE\n"
           "  --screenshot FRAME:FILE  save the picture of that frame as a PNG (repeatable)\n"
           "  --dev                  a development build: messages only development builds show appear\n"
           "  --verbose              keep information lines on after the application object starts\n"
           "  --help, -h             prints this help\n";
}

std::filesystem::path CommandLine::DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "curio". With neither variable usable, the folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "curio";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "curio";
    return std::filesystem::path(".curio-data");
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    CommandLine cl;
    auto fail = [&](std::string message) -> std::optional<CommandLine> {
        error = "curio: " + std::move(message);
        return std::nullopt;
    };
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. Whatever comes
        // next is taken, even if it looks like a flag: "--scene --dev" names a scene "--dev".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--dev") {
            cl.dev = true;
        } else if (flag == "--verbose") {
            cl.verbose = true;
        } else if (flag == "--help" || flag == "-h") {
            // Only noted here: parsing goes on, so a bad flag after --help still fails.
            cl.help = true;
        } else if (flag == "--content" || flag == "--data-dir" || flag == "--size" || flag == "--dpi" ||
                   flag == "--frames" || flag == "--fixed-dt" || flag == "--seed" || flag == "--scene" ||
                   flag == "--replay" || flag == "--record" || flag == "--screenshot") {
            // One place takes the value for every flag in the list above. A new flag with a value
            // needs both a name in that list and a branch below; without the branch its value
            // would be swallowed silently.
            if (!value(v)) return fail(std::string(flag) + " needs a value");
            if (flag == "--content") cl.contentDir = std::string(v);
            if (flag == "--data-dir") cl.dataDir = std::string(v);
            if (flag == "--scene") cl.scene = std::string(v);
            if (flag == "--replay") cl.replayFile = std::string(v);
            if (flag == "--record") cl.recordFile = std::string(v);
            if (flag == "--size") {
                if (!ParseSize(v, cl.width, cl.height))
                    return fail("--size takes WIDTHxHEIGHT, each from 1 to " +
                                std::to_string(kLargestScreenSide) + ", not \"" + std::string(v) + "\"");
                cl.sizeGiven = true;
            }
            // An explicit 0 is refused, since 0 in this field means that the display is to be
            // asked.
            if (flag == "--dpi" && (!ParseFloat(v, cl.dpi) || cl.dpi <= 0 || cl.dpi > kLargestDpi))
                return fail("--dpi takes a positive number up to " +
                            std::to_string(static_cast<int>(kLargestDpi)) + ", not \"" + std::string(v) +
                            "\"");
            if (flag == "--frames") {
                std::uint64_t n = 0;
                if (!ParseU64(v, n))
                    return fail("--frames takes a whole number " + WholeRange() + ", not \"" +
                                std::string(v) + "\"");
                // The field is optional, so "--frames 0" stays distinct from no flag at all.
                cl.frames = n;
            }
            if (flag == "--fixed-dt") {
                float dt = 0;
                if (!ParseFloat(v, dt) || dt <= 0 || dt > 1)
                    return fail("--fixed-dt takes seconds between 0 and 1, not \"" + std::string(v) + "\"");
                // Parsed as a float and then widened, so "0.1" is stored as about 0.1000000015.
                // Zero is refused and stays the mark of no fixed step; exactly 1 is accepted.
                cl.fixedDt = dt;
            }
            if (flag == "--seed") {
                std::uint64_t n = 0;
                if (!ParseU64(v, n))
                    return fail("--seed takes a whole number " + WholeRange() + ", not \"" + std::string(v) +
                                "\"");
                cl.seed = n;
            }
            if (flag == "--screenshot") {
                // The first colon splits, so "120:shots/a:b.png" means frame 120 and file
                // "shots/a:b.png". The npos test must come first, before colon is used as a
                // length; the last test refuses "120:", which has no file name.
                auto colon = v.find(':');
                ScreenshotRequest s;
                if (colon == std::string_view::npos || !ParseU64(v.substr(0, colon), s.frame) ||
                    colon + 1 >= v.size())
                    return fail("--screenshot takes FRAME:FILE, not \"" + std::string(v) + "\"");
                s.file = std::string(v.substr(colon + 1));
                // Repeated flags add up here, while for the other flags with a value the last one
                // wins.
                cl.screenshots.push_back(std::move(s));
            }
        } else {
            return fail("unknown flag \"" + std::string(flag) + "\" (see --help)");
        }
    }
    // Done after the loop so that --data-dir takes precedence. An empty contentDir is left for the
    // caller to resolve.
    if (cl.dataDir.empty()) cl.dataDir = DefaultDataDir();
    return cl;
}

} // namespace engine
