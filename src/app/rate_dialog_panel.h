#pragma once
// The rate dialog's component (on the rate dialog template) opens itself when
// AppController::CheckRateDialog asks.
namespace game {

class RateDialogPanel {
public:
    virtual ~RateDialogPanel() = default;
    virtual void OpenRateDialog() = 0;
};

} // namespace game
