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
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size() && !t.empty();
}

bool ParseSize(std::string_view t, int& w, int& h) {
    auto x = t.find('x');
    if (x == std::string_view::npos) return false;
    return ParseInt(t.substr(0, x), w) && ParseInt(t.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kLargestScreenSide && h <= kLargestScreenSide;
}

std::string WholeRange() {
    return "from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: curio [--content DIR] [--data-dir DIR] [--headless] [--size WxH] [--dpi N] [--frames N]\n"
           "             [--fixed-dt S] [--seed N] [--scene NAME] [--replay FILE] [--record FILE]\n"
           "             [--screenshot FRAME:FILE]... [--dev] [--verbose]\n";
}

std::filesystem::path CommandLine::DefaultDataDir() {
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
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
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
            cl.help = true;
        } else if (flag == "--content" || flag == "--data-dir" || flag == "--size" || flag == "--dpi" ||
                   flag == "--frames" || flag == "--fixed-dt" || flag == "--seed" || flag == "--scene" ||
                   flag == "--replay" || flag == "--record" || flag == "--screenshot") {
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
            if (flag == "--dpi" && (!ParseFloat(v, cl.dpi) || cl.dpi <= 0 || cl.dpi > kLargestDpi))
                return fail("--dpi takes a positive number up to " +
                            std::to_string(static_cast<int>(kLargestDpi)) + ", not \"" + std::string(v) +
                            "\"");
            if (flag == "--frames") {
                std::uint64_t n = 0;
                if (!ParseU64(v, n))
                    return fail("--frames takes a whole number " + WholeRange() + ", not \"" +
                                std::string(v) + "\"");
                cl.frames = n;
            }
            if (flag == "--fixed-dt") {
                float dt = 0;
                if (!ParseFloat(v, dt) || dt <= 0 || dt > 1)
                    return fail("--fixed-dt takes seconds between 0 and 1, not \"" + std::string(v) + "\"");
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
                auto colon = v.find(':');
                ScreenshotRequest s;
                if (colon == std::string_view::npos || !ParseU64(v.substr(0, colon), s.frame) ||
                    colon + 1 >= v.size())
                    return fail("--screenshot takes FRAME:FILE, not \"" + std::string(v) + "\"");
                s.file = std::string(v.substr(colon + 1));
                cl.screenshots.push_back(std::move(s));
            }
        } else {
            return fail("unknown flag \"" + std::string(flag) + "\" (see --help)");
        }
    }
    if (cl.dataDir.empty()) cl.dataDir = DefaultDataDir();
    return cl;
}

} // namespace engine
