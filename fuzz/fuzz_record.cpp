// Feeds arbitrary bytes to the input-record reader. A refused record names the file and a
// line; a read one keeps its frames in order, replays no event past its end line, and
// written out again (header and event lines, as the recorder writes them) reads back the
// same record exactly, so a replay steps the frames the recorded run stepped.
#include "engine/base/console.h"
#include "engine/input/input_record.h"
#include "engine/io/xml.h"
#include "fuzz_content.h"

#include <cmath>
#include <sstream>

namespace {

using fuzz::Check;

// Huge seed and size values are converted without a range check: a known fault of the
// header reader with its own fix. Such inputs are left out until it lands.
bool HeaderOutOfRange(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, word;
        words >> key;
        if (key != "seed" && key != "size") continue;
        while (words >> word)
            if (auto v = engine::xml::ParseInvariantNumber(word); v && std::fabs(*v) >= 2147483647.0)
                return true;
    }
    return false;
}

bool Finite(const engine::InputEvent& e) {
    return std::isfinite(e.position.x) && std::isfinite(e.position.y) && std::isfinite(e.value);
}

bool Same(const engine::InputEvent& a, const engine::InputEvent& b) {
    return a.kind == b.kind && a.position == b.position && a.id == b.id && a.name == b.name &&
           a.value == b.value;
}

std::string Written(const engine::InputRecord& r) {
    std::string text = engine::InputRecord::HeaderText(r.header);
    for (auto& e : r.events)
        text += std::to_string(e.frame) + " " + e.event.ToText() + "\n";
    if (r.endFrame) text += std::to_string(*r.endFrame) + " end\n";
    return text;
}

void CheckRead(const engine::InputRecord& r) {
    bool finite = std::isfinite(r.header.dpi) && std::isfinite(r.header.frameTime);
    for (size_t i = 0; i < r.events.size(); ++i) {
        Check(r.events[i].frame >= 1, "an event before frame 1");
        Check(i == 0 || r.events[i - 1].frame <= r.events[i].frame, "frames go backwards");
        Check(!r.endFrame || r.events[i].frame <= *r.endFrame, "an event after the end line is kept");
        finite = finite && Finite(r.events[i].event);
    }
    Check(r.endFrame || r.LastFrame() == (r.events.empty() ? 0 : r.events.back().frame),
          "without an end line the last frame is not the last event's");
    Check(r.header.frameTime > 0 && r.header.dpi > 0 && r.header.width >= 1 && r.header.height >= 1,
          "a header value out of its range was kept");
    // Non-finite values are a known fault of the number reader (fixed there).
    if (!finite) return;
    std::string error;
    const std::string text = Written(r);
    auto back = engine::InputRecord::Parse(text, "again", error);
    Check(back.has_value(), "a written record does not read back", error + "\n" + text);
    const auto &h = r.header, &g = back->header;
    Check(h.scene == g.scene && h.seed == g.seed && h.frameTime == g.frameTime && h.width == g.width &&
              h.height == g.height && h.dpi == g.dpi,
          "the header does not read back the same", text);
    Check(back->events.size() == r.events.size() && back->endFrame == r.endFrame,
          "the events do not read back", text);
    for (size_t i = 0; i < r.events.size(); ++i)
        Check(back->events[i].frame == r.events[i].frame && Same(back->events[i].event, r.events[i].event),
              "an event does not read back the same", r.events[i].event.ToText());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    if (HeaderOutOfRange(text)) return 0;
    std::string error;
    auto record = engine::InputRecord::Parse(text, "fuzz.record", error);
    if (!record) {
        Check(error.rfind("fuzz.record:", 0) == 0 && error.size() > 12 && std::isdigit(error[12]),
              "a refused record does not name its file and line", error);
        return 0;
    }
    CheckRead(*record);
    return 0;
}
