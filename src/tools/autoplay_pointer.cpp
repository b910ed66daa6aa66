#include "tools/autoplay_pointer.h"

namespace game {

using engine::InputEventKind;

bool AutoplayPointer::Tap(engine::Vector2 screen) {
    if (busy()) return false;
    point_ = screen;
    frameOfTap_ = 0;
    ++taps_;
    return true;
}

void AutoplayPointer::BeforeFrame() {
    if (!point_) return;
    if (frameOfTap_ == 0) {
        // The pointer arrives over the object before it presses, as a mouse does.
        Send(InputEventKind::MouseMove, *point_);
        Send(InputEventKind::MouseDown, *point_);
    } else if (frameOfTap_ == releaseAfterFrames) {
        Send(InputEventKind::MouseUp, *point_);
        point_.reset();
        return;
    }
    ++frameOfTap_;
}

void AutoplayPointer::Send(InputEventKind kind, engine::Vector2 at) {
    engine::InputEvent event{kind};
    event.position = at;
    event.id = 0; // the left button
    if (feed_) feed_(std::move(event));
}

} // namespace game
