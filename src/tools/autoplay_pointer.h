#pragma once
// The autoplay's finger: taps and drags screen points through the game's own input, as a
// player's mouse does it: a move and a press on one frame, the release a few frames later (a
// drag moves the pressed pointer in even steps to its end first), one gesture at a time. The events go
// wherever `feed` sends them (the host's input phase in a run).
#include "engine/base/math_types.h"
#include "engine/input/input_event.h"

#include <functional>
#include <optional>

namespace game {

class AutoplayPointer {
public:
    using Feed = std::function<void(engine::InputEvent)>;
    // Frames between the press and the release: a quick tap, well under any drag.
    static constexpr int releaseAfterFrames = 3;

    explicit AutoplayPointer(Feed feed) : feed_(std::move(feed)) {}

    // Starts a tap at `screen` (pixels from the lower-left corner); false, and nothing
    // changes, while the previous tap is still under way.
    bool Tap(engine::Vector2 screen);
    // Starts a drag: presses at `from`, moves to `to` over `moveFrames` frames (at least
    // one), releases there; false while another gesture is under way.
    bool Drag(engine::Vector2 from, engine::Vector2 to, int moveFrames = dragFrames);
    // Frames a drag spends moving: slow enough for any drag threshold to see it.
    static constexpr int dragFrames = 12;
    // Whether a gesture is under way (pressed and not yet released).
    bool busy() const { return point_.has_value(); }
    // Before each frame: hands this frame's events of the tap to the feed.
    void BeforeFrame();
    // Taps started since the pointer was made.
    int taps() const { return taps_; }
    // Drags started since the pointer was made.
    int drags() const { return drags_; }

private:
    void Send(engine::InputEventKind kind, engine::Vector2 at);

    Feed feed_;
    engine::Vector2 At(int frame) const;

    std::optional<engine::Vector2> point_; // where the gesture pressed
    engine::Vector2 end_{};                // where it releases (the press point for a tap)
    int moveFrames_ = 0;                   // frames spent moving from the press to the end
    int frameOfTap_ = 0;                   // frames since the gesture started, counted by BeforeFrame
    int taps_ = 0;
    int drags_ = 0;
};

} // namespace game
