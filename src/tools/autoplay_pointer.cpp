/*
 * Spreads one gesture at a time over frames as mouse events. Tap and Drag only note the points and
 * reset the frame count; BeforeFrame, called once a frame, sends what is due, and the release
 * clears point_, which makes the pointer free again.
 */
#include "tools/autoplay_pointer.h"

namespace game {

using engine::InputEventKind;

bool AutoplayPointer::Tap(engine::Vector2 screen) {
    if (busy()) return false;
    point_ = screen;
    end_ = screen;
    moveFrames_ = 0;
    frameOfTap_ = 0;
    ++taps_;
    return true;
}

bool AutoplayPointer::Drag(engine::Vector2 from, engine::Vector2 to, int moveFrames) {
    if (busy()) return false;
    point_ = from;
    end_ = to;
    moveFrames_ = moveFrames < 1 ? 1 : moveFrames;
    frameOfTap_ = 0;
    ++drags_;
    return true;
}

// Called only for frames from 1 to moveFrames_, so a tap, with its 0 move frames, never divides by
// zero here. The last frame gives exactly t = 1.
engine::Vector2 AutoplayPointer::At(int frame) const {
    const float t = static_cast<float>(frame) / static_cast<float>(moveFrames_);
    return {point_->x + (end_.x - point_->x) * t, point_->y + (end_.y - point_->y) * t};
}

void AutoplayPointer::BeforeFrame() {
    if (!point_) return;
    if (frameOfTap_ == 0) {
        // The pointer arrives over the object before it presses, as a mouse does.
        Send(InputEventKind::MouseMove, *point_);
        Send(InputEventKind::MouseDown, *point_);
    } else if (frameOfTap_ <= moveFrames_) {
        // A drag of 12 move frames presses on frame 0, moves on 1 to 12, sends nothing on 13 and
        // 14 and releases on 15; a tap releases on frame 3.
        Send(InputEventKind::MouseMove, At(frameOfTap_));
    } else if (frameOfTap_ == moveFrames_ + releaseAfterFrames) {
        Send(InputEventKind::MouseUp, end_);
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
