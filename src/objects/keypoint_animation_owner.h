#pragma once
// Who hears of a keypoint animation's end. A script object (a group of animated scene objects)
// or a script panel's player answers CheckForEndOfAllAnimations; the player of a loading screen
// or a script panel also releases every wait of its objects when one of them ends a timed
// pause. Both live in the scripts folder; the animation finds them through these interfaces.
namespace game {

class KeypointAnimationOwner {
public:
    virtual ~KeypointAnimationOwner() = default;
    // One of the owner's animations has ended; the owner looks whether all have.
    virtual void CheckForEndOfAllAnimations() = 0;
};

// A script panel's player: the animations under it are its script objects.
class KeypointScriptPanel : public KeypointAnimationOwner {
public:
    // Releases the waits of every script object of the panel.
    virtual void StopAllWaitings() = 0;
};

} // namespace game
