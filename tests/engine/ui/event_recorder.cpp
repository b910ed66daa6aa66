/*
 * Keeps a single journal for the whole program and has both recorder types append to it, so events
 * of different objects stand in the order they arrived.
 */
#include "event_recorder.h"

#include "engine/core/fields.h"

namespace ui_test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

void Recorder::Note(const char* what) {
    Journal().push_back(name() + "." + what);
}

void DragRecorder::Note(const char* what) {
    Journal().push_back(name() + "." + what);
}

void RegisterRecorders(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<Recorder>(registry, "Recorder");
    engine::RegisterComponent<DragRecorder>(registry, "DragRecorder");
}

} // namespace ui_test
