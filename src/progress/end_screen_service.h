#pragma once
// What the find game asks of the end-of-level screen on "GameController": the end screen
// provides it while it lives.
namespace game {

class EndScreenService {
public:
    virtual ~EndScreenService() = default;
    // Opens the end-of-level dialog (DialogTrue).
    virtual void DialogTrue() = 0;
    // Whether the end-of-level dialog is open now.
    virtual bool IsEndDialogOpen() const = 0;
    // A didFindLastItem rule took over: the end screen must not show itself.
    virtual void CancelEndscreen() = 0;
};

} // namespace game
