/*
 * Writes the header of an input record and reads a whole record back. Load fetches the text and
 * hands it to Parse, which goes through it line by line: the magic line, then key and value lines
 * for ReadHeader, then frame lines for InputEvent::FromText, and at most one end line. The first
 * bad line stops the reading with its place in the error, so no half-read record is returned.
 */
#include "engine/input/input_record.h"

#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <charconv>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// HeaderText writes this and Parse compares the whole trimmed line with it, so a change here makes
// records already written unreadable.
constexpr const char* kMagic = "curio-input 1";

// Taking off \r as well lets a file with CRLF line ends read the same.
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

bool ReadSide(const std::string& text, int& out) {
    auto v = xml::ParseDecimalInteger(text);
    if (!v || *v < 1 || *v > kLargestScreenSide) return false;
    out = *v;
    return true;
}

// One "key value" header line: empty when the value fits the key, else ": " and what the key
// takes (nothing more for a key that is none).
std::string ReadHeader(const std::string& key, const std::string& value, RecordHeader& h) {
    const std::string side = std::to_string(kLargestScreenSide);
    if (key == "scene") {
        h.scene = value;
        return "";
    }
    if (key == "seed") {
        // from_chars stops at the first character that does not fit, so `p` must have reached the
        // end: 12x would read as 12, but is refused.
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), h.seed);
        if (ec == std::errc() && p == value.data() + value.size() && !value.empty()) return "";
        return ": seed takes a whole number from 0 to " +
               std::to_string(std::numeric_limits<std::uint64_t>::max());
    }
    if (key == "frame_time") {
        if (ReadNumber(value, h.frameTime) && h.frameTime > 0 && h.frameTime <= 1) return "";
        return ": frame_time takes seconds above 0 and at most 1";
    }
    if (key == "dpi") {
        // The range is checked on the double, before the value is narrowed to float.
        double dpi = 0;
        if (!ReadNumber(value, dpi) || dpi <= 0 || dpi > kLargestDpi)
            return ": dpi takes a positive number up to " + std::to_string(static_cast<int>(kLargestDpi));
        h.dpi = static_cast<float>(dpi);
        return "";
    }
    if (key == "size") {
        // `more` catches a third word; when the height is missing, `hh` stays empty and ReadSide
        // refuses it. The header changes only when both sides are good.
        std::istringstream in(value);
        std::string w, hh, more;
        in >> w >> hh >> more;
        int width = 0, height = 0;
        if (!more.empty() || !ReadSide(w, width) || !ReadSide(hh, height))
            return ": size takes a width and a height from 1 to " + side;
        h.width = width;
        h.height = height;
        return "";
    }
    return " (no such key)";
}

} // namespace

std::uint64_t InputRecord::LastFrame() const {
    // Parse keeps the events in frame order, so the last one has the highest frame. Events at 3
    // and 10 give 10; with the line "300 end" the result is 300, so the run can go on after its
    // last input.
    if (endFrame) return *endFrame;
    return events.empty() ? 0 : events.back().frame;
}

std::string InputRecord::HeaderText(const RecordHeader& h) {
    std::ostringstream out;
    // A global locale that groups digits could write the seed 1234567 as 1,234,567, which
    // ReadHeader refuses.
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
        // Blank lines and comments count too, so that an error names the line as it stands in the
        // file.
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
            const std::string why = ReadHeader(first, rest, record.header);
            if (!why.empty()) return fail("\"" + line + "\" is not a header line" + why);
            continue;
        }
        // Checked before the cast, which would turn -1 into a huge unsigned frame.
        if (*frame < 1) return fail("frames count from 1");
        const auto f = static_cast<std::uint64_t>(*frame);
        // Equal frames pass: one frame can hold several events, kept in file order.
        if (!record.events.empty() && f < record.events.back().frame)
            return fail("frame " + first + " comes after frame " +
                        std::to_string(record.events.back().frame));
        // "end" is not in the table of event words, so it is caught before FromText would refuse
        // it.
        if (rest == "end") {
            record.endFrame = f;
            continue;
        }
        std::string why;
        auto event = InputEvent::FromText(rest, why);
        if (!event) return fail(why);
        record.events.push_back({f, *event});
    }
    // Reached when the text holds nothing but blank lines and comments. A magic line without
    // events is still a valid record.
    if (!magic) return fail("the record is empty");
    return record;
}

} // namespace engine
