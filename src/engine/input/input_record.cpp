#include "engine/input/input_record.h"

#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <sstream>

namespace engine {

namespace {

constexpr const char* kMagic = "curio-input 1";

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool ReadNumber(const std::string& text, double& out) {
    auto v = xml::ParseInvariantNumber(text);
    if (!v || text.find(',') != std::string::npos) return false;
    out = *v;
    return true;
}

// One "key value" header line; false when the value does not fit the key.
bool ReadHeader(const std::string& key, const std::string& value, RecordHeader& h) {
    double a = 0, b = 0;
    if (key == "scene") {
        h.scene = value;
        return true;
    }
    if (key == "seed") {
        if (!ReadNumber(value, a) || a < 0) return false;
        h.seed = static_cast<std::uint64_t>(a);
        return true;
    }
    if (key == "frame_time") return ReadNumber(value, h.frameTime) && h.frameTime > 0;
    if (key == "dpi") {
        if (!ReadNumber(value, a) || a <= 0) return false;
        h.dpi = static_cast<float>(a);
        return true;
    }
    if (key == "size") {
        std::istringstream in(value);
        std::string w, hh;
        in >> w >> hh;
        if (!ReadNumber(w, a) || !ReadNumber(hh, b) || a < 1 || b < 1) return false;
        h.width = static_cast<int>(a);
        h.height = static_cast<int>(b);
        return true;
    }
    return false;
}

} // namespace

std::uint64_t InputRecord::LastFrame() const {
    if (endFrame) return *endFrame;
    return events.empty() ? 0 : events.back().frame;
}

std::string InputRecord::HeaderText(const RecordHeader& h) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << kMagic << "\n";
    out << "# what the run needs: start scene, random seed, seconds per frame, screen size, dpi\n";
    out << "scene " << h.scene << "\n";
    out << "seed " << h.seed << "\n";
    // Exact, so that a replay steps frames of the very length the recorded run stepped.
    out << "frame_time " << xml::InvariantNumberText(h.frameTime) << "\n";
    out << "size " << h.width << " " << h.height << "\n";
    out << "dpi " << xml::InvariantNumberText(h.dpi) << "\n";
    out << "# frame event values (positions in pixels from the bottom-left corner)\n";
    return out.str();
}

std::optional<InputRecord> InputRecord::Load(const std::filesystem::path& file, std::string& error) {
    auto text = Resources::ReadFile(file);
    if (!text) {
        error = file.string() + ": the record cannot be read";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<InputRecord> InputRecord::Parse(const std::string& text, const std::string& where,
                                              std::string& error) {
    InputRecord record;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool magic = false;
    auto fail = [&](const std::string& what) {
        error = where + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (!magic) {
            if (line != kMagic)
                return fail("not an input record (the first line is \"" + std::string(kMagic) + "\")");
            magic = true;
            continue;
        }
        // The end line is the last: an event after it would never be replayed.
        if (record.endFrame) return fail("nothing may follow the end line");
        const auto space = line.find(' ');
        const std::string first = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
        auto frame = xml::ParseDecimalInteger(first);
        if (!frame) {
            if (!record.events.empty()) return fail("the header comes before the events");
            if (!ReadHeader(first, rest, record.header)) return fail("\"" + line + "\" is not a header line");
            continue;
        }
        if (*frame < 1) return fail("frames count from 1");
        const auto f = static_cast<std::uint64_t>(*frame);
        if (!record.events.empty() && f < record.events.back().frame)
            return fail("frame " + first + " comes after frame " +
                        std::to_string(record.events.back().frame));
        if (rest == "end") {
            record.endFrame = f;
            continue;
        }
        std::string why;
        auto event = InputEvent::FromText(rest, why);
        if (!event) return fail(why);
        record.events.push_back({f, *event});
    }
    if (!magic) return fail("the record is empty");
    return record;
}

} // namespace engine
