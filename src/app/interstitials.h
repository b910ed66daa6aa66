#pragma once
// The delayed advert every screen asks for (the map's buttons, the stand, the end screen's
// stand, the in-scene menu through the SDK front): a second of real time after the last
// request (so the player sees what was pressed open first, also while the game is paused), an
// interstitial when the channel has one ready. A request within the delay starts it again;
// no advert ready when it ends drops the request, nothing is retried. The application
// object's advertising front (ADsManager) ticks it every frame.
namespace game {

class Interstitials {
public:
    static constexpr float delaySeconds = 1;

    // Asks for an interstitial a second from now.
    static void ShowSoon();
    // An interstitial at once when one is ready; nothing otherwise.
    static void ShowNow();
    // One frame: counts the real time since the last tick while a request waits.
    static void Tick();
    // A request waits out its delay.
    static bool Waiting();
};

} // namespace game
