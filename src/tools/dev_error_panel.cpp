/*
 * Collects log lines through a console sink and shows the latest of them in a text object. Awake
 * registers the sink, Note and Clear change the list and set the dirty flag, and LateUpdate
 * rebuilds the text only when that flag is set.
 */
#include "tools/dev_error_panel.h"

#include "engine/base/console.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"

#include <cctype>

namespace game {

namespace {

// "file.ext:12" somewhere in the line.
bool NamesFileAndLine(const std::string& line) {
    // Each colon is tried in turn: in "at 10:30 a.xml:12" the first has no dot before it, the
    // second has one after the last space and matches.
    for (size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', colon + 1)) {
        const bool digitAfter =
            colon + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[colon + 1]));
        const size_t dot = line.rfind('.', colon);
        const size_t space = line.rfind(' ', colon);
        const bool fileBefore = dot != std::string::npos && (space == std::string::npos || dot > space);
        if (digitAfter && fileBefore) return true;
    }
    return false;
}

} // namespace

void DevErrorPanel::Describe(engine::Fields<DevErrorPanel>& f) {
    f.field("text", &DevErrorPanel::text);
}

bool DevErrorPanel::IsContentProblem(engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) return true;
    return level == engine::LogLevel::Warning && NamesFileAndLine(line);
}

void DevErrorPanel::Awake() {
    engine::Ref<DevErrorPanel> self(this);
    // The sink holds a Ref and tests it on each line, because the console may call it when the
    // panel is gone.
    sink_ = engine::Console::AddSink([self](engine::LogLevel level, const std::string& line) {
        if (self && IsContentProblem(level, line)) self->Note(line);
    });
}

void DevErrorPanel::OnDestroy() {
    if (sink_ >= 0) engine::Console::RemoveSink(sink_);
    sink_ = -1;
}

void DevErrorPanel::Note(const std::string& line) {
    lines_.push_back(line);
    while (lines_.size() > maxLines)
        lines_.pop_front();
    dirty_ = true;
}

void DevErrorPanel::Clear() {
    lines_.clear();
    dirty_ = true;
}

void DevErrorPanel::LateUpdate() {
    // Without a text the flag stays set, so lines noted early appear once one is assigned.
    if (!dirty_ || !text) return;
    dirty_ = false;
    std::string shown;
    for (const auto& line : lines_)
        shown += (shown.empty() ? "" : "\n") + line;
    text->text = shown;
    text->gameObject()->SetActive(!shown.empty());
}

} // namespace game
