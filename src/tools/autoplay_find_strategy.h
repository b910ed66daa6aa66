#pragma once
// Autoplay of a find location (a list of words or of outlines): it reads the task panel (the
// find game's objects whose word or outline is listed), taps each listed object at a point of
// its picture that shows, and, when a listed object cannot be tapped (still hidden behind a
// door), taps the doors of the room, the passive objects the location's rules answer, one at
// a time, watching the panel for what changed. In a panorama a listed object out of view is
// first dragged into view, the street moving with the finger as a player's would. It is stuck when nothing
// changed for a while and nothing is left to try, and says which listed objects it was waiting for.
#include "tools/autoplay_strategy.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class GameLogicFind;

class AutoplayFindStrategy : public AutoplayStrategy {
public:
    // After a tap: the find leaves the panel's list at the end of the frame it is picked, and
    // the catcher or the rules answer within a few frames.
    static constexpr double tapSettleSeconds = 0.3;
    // After a door: its rule shows and activates what it hid 0.8 s later.
    static constexpr double doorSettleSeconds = 1.5;
    // Doors wait this long after the last change: a struck word makes room for the next one
    // 1.7 s after its find, and the opening thought covers the panel for 3.5 s.
    static constexpr double doorPatienceSeconds = 4;
    // Nothing changed for this long and nothing is left to try: stuck.
    static constexpr double stuckAfterSeconds = 15;
    // Taps of one object (each at another point) without a find before it is given up until
    // the panel changes.
    static constexpr int tapsPerObject = 3;
    // After a drag of the panorama: its panel glides on a little after the release.
    static constexpr double scrollSettleSeconds = 0.8;
    // The longest drag, as a share of the screen width (a longer way takes several).
    static constexpr float dragShare = 0.4f;
    // A slow drag: the street glides on only a little after the finger lets go.
    static constexpr int dragFrames = 40;

    AutoplayVerdict Think(AutoplayPointer& pointer, double now) override;

    // The end of a find location: nothing left to find, and the find game has turned the panel
    // to its "Well done!" (or a didFindLastItem rule took the end over), or the end dialog is
    // open. Whether an end screen comes after it or not.
    static bool LocationEnded(const GameLogicFind& logic);

private:
    // What the panel shows: the listed objects, whether each can be tapped, what is left.
    std::string PanelState(const GameLogicFind& logic) const;
    void NoteProgress(const GameLogicFind& logic, double now);
    bool TapAListedObject(const GameLogicFind& logic, AutoplayPointer& pointer);
    // In a panorama: drags the street toward the first listed object out of view; false when
    // the scene is no panorama or every listed object is in view.
    bool ScrollToAListedObject(const GameLogicFind& logic, AutoplayPointer& pointer);
    bool OpenADoor(AutoplayPointer& pointer);
    // Listed objects not yet found that cannot be tapped now.
    std::vector<engine::GameObject*> Unreachable(const GameLogicFind& logic) const;
    // "skeleton_key (hidden), clock_hand (tapped 3 times, never found)".
    std::string WaitingFor(const GameLogicFind& logic) const;
    std::string WhyNot(const engine::GameObject* item) const;
    int TapsOf(const engine::GameObject* item) const;
    // Passive objects of the scene that a "tapped" rule answers, in scene order.
    static std::vector<engine::GameObject*> Doors();

    std::map<std::string, int> taps_; // taps of each object since the panel last changed
    std::set<std::string> doorsTried_;
    std::string panelState_;
    double lastChange_ = 0;
    double lookAgainAt_ = 0;
    bool started_ = false;
};

} // namespace game
