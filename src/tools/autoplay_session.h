#pragma once
// One autoplay run: a headless game on a fresh data folder with a fixed frame time and seed,
// in which each location asked for is loaded and played by the strategy of its kind through
// the pointer (the host's input, as a player's taps), its end dialog answered, and one line
// printed. With the whole route the locations come in story order in the same run, so what
// one location stores the next one sees.
#include "engine/base/math_types.h"
#include "tools/autoplay_options.h"
#include "tools/autoplay_result.h"
#include "tools/autoplay_tour.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Host;
}

namespace game {

class AutoplayPointer;

class AutoplaySession {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    // A location that neither ends nor gets stuck in this much play is reported stuck.
    static constexpr double maxSecondsPerLocation = 20 * 60;
    // How long the end dialog may take to come after the end (the end screen itself waits
    // three seconds after the last word goes), and to go after its Next.
    static constexpr double endDialogComesSeconds = 5;
    static constexpr double endDialogGoesSeconds = 10;
    // The main menu with the town map, and how long its buttons may take to show.
    static constexpr int mapSceneIndex = 1;
    static constexpr double mapSettlesSeconds = 1;
    // How long a tour's step may take to show, and how long the run goes on after the last.
    static constexpr double tourStepSeconds = 15;
    static constexpr double tourEndSeconds = 4;
    static constexpr double tourTapSeconds = 1.5;
    // The hint button is tapped this long into the first location, once its tour is answered.
    static constexpr double hintWaitSeconds = 4;

    explicit AutoplaySession(AutoplayOptions options);
    ~AutoplaySession();

    // Plays every location and prints its line; 0 when at least one location was played and
    // every one played finished (skipped ones do not count), 1 otherwise, 2 when the game
    // could not start.
    int Run();
    const std::vector<AutoplayResult>& results() const { return results_; }

private:
    struct Stop {
        std::string location;
        int routeIndex = -1; // the route step it plays, -1 for a single --scene
    };
    std::vector<Stop> Plan(std::string& error) const;
    bool Start(const Stop& first);
    AutoplayResult Play(const Stop& stop, bool alreadyLoaded);
    AutoplayResult PlayLoaded(const std::string& location);
    void AnswerEndDialog();
    // Taps the hint tour's dark pieces while the tour shows them (true then: the room waits).
    bool AnswerHintTour(double& lastTap);
    // From the splash: taps the splash once it takes taps (it opens the last played location),
    // or presses the menu's Play where the menu shows, until `location` is open; false when it
    // does not open in time.
    bool ReachFromMenu(const std::string& location);
    // The tour's next step, where its scene is open: tapped once it shows (true then, and
    // while it is awaited); false where the tour has no step for the open scene.
    bool TakeTourStep();
    bool TourGoesOn() const;
    static bool AdvertShowing();
    // Whether autoplay has played `location` (true for none).
    bool Played(const std::string& location) const;
    // After the route: the tour's last steps, then a few seconds for what they opened.
    void FinishTour();
    // On the town map: taps the location's button (opening the bunch that holds it first)
    // until the location is open; false when the map does not show it or it did not open.
    bool ReachThroughMap(const std::string& location);
    // Taps where `nextPoint` says, a second apart, until `location` is open; false when it
    // does not open in time.
    bool TapUntilOpen(const std::string& location,
                      const std::function<std::optional<engine::Vector2>()>& nextPoint);
    // Where to tap next on the way: the splash's middle, the menu's Play; none while neither
    // takes a tap.
    std::optional<engine::Vector2> SplashOrPlayPoint();
    // Taps the hint button while taps of --hints are left (true then: the tap is under way).
    bool TapHintButton(double start);
    // One frame with the pointer's events; false when the game is over (it quit).
    bool Step();
    double Now() const;
    // Where the end screen has not moved the story on, autoplay does it as the end screen's
    // Next would: the step just played is left for the next one.
    static void MoveRouteOn(int routeIndex);
    int ExitStatus() const;

    AutoplayOptions options_;
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<AutoplayPointer> pointer_;
    std::vector<AutoplayResult> results_;
    int hintsLeft_ = 0;
    std::optional<AutoplayTour> tour_;
    double tourWaitSince_ = -1;
    double tourLastTap_ = -1;
    bool tourFailed_ = false;
};

} // namespace game
