#pragma once
// What the end of a level asks of the location's game (the find game, or the pairs,
// differences or puzzle game in its place): whether everything has been found, how long it
// took, and how often the screen blacked out. A location plays one game; that game provides
// this while it lives. Without one the level ends only when something calls DialogTrue.
namespace game {

class LevelGameService {
public:
    enum class Kind { Find, Pairs, Differences, Puzzle };

    virtual ~LevelGameService() = default;
    virtual Kind GameKind() const = 0;
    // Nothing is left to find: the end of the level may begin.
    virtual bool NoItemsLeft() const = 0;
    // Seconds played (the puzzle's: the seconds it took, which is also its score).
    virtual float TimeSpend() const = 0;
    // Black screens shown for rapid random taps in this play.
    virtual int CountBlackScreen() const = 0;
    // Appends this play's objects to those played before, so the next pass asks for others.
    virtual void SavePlayedItemsToPrefs() = 0;
};

} // namespace game
