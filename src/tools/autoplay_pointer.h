#pragma once
// The autoplay's finger: taps screen points through the game's own input, as a player's
// mouse does it: a move and a press on one frame, the release a few frames later, one tap at
// a time. The events go wherever `feed` sends them (the host's input phase in a run).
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
    // Whether a tap is under way (pressed and not yet released).
    bool busy() const { return point_.has_value(); }
    // Before each frame: hands this frame's events of the tap to the feed.
    void BeforeFrame();
    // Taps started since the pointer was made.
    int taps() const { return taps_; }

private:
    void Send(engine::InputEventKind kind, engine::Vector2 at);

    Feed feed_;
    std::optional<engine::Vector2> point_;
    int frameOfTap_ = 0; // frames since the tap started, counted by BeforeFrame
    int taps_ = 0;
};

} // namespace game
