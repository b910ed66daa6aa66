#include "tools/autoplay_session.h"

#include "app/app_controller.h"
#include "app/help_functions.h"
#include "app/route_file.h"
#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/host/host.h"
#include "engine/io/resources.h"
#include "engine/platform/screen.h"
#include "hints/game_buttons_panel.h"
#include "scripts/premenu_manager.h"
#include "tools/autoplay_dialogs.h"
#include "tools/autoplay_map.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_strategies.h"
#include "tools/autoplay_tap_points.h"

#include <cstdio>

namespace game {

using Outcome = AutoplayResult::Outcome;

AutoplaySession::AutoplaySession(AutoplayOptions options)
    : options_(std::move(options)), hintsLeft_(options_.hints) {}

AutoplaySession::~AutoplaySession() = default;

int AutoplaySession::Run() {
    std::string error;
    if (!options_.tourFile.empty()) {
        tour_ = AutoplayTour::Read(options_.tourFile, error);
        if (!tour_) {
            std::fprintf(stderr, "curio autoplay: %s\n", error.c_str());
            return 2;
        }
    }
    const std::vector<Stop> plan = Plan(error);
    if (plan.empty()) {
        std::fprintf(stderr, "curio autoplay: %s\n", error.c_str());
        return 2;
    }
    if (!Start(plan.front())) return 2;
    if (options_.fromSplash && !ReachFromMenu(plan.front().location)) {
        std::fprintf(stderr, "curio autoplay: the splash did not lead to \"%s\"\n",
                     plan.front().location.c_str());
        host_->Finish();
        return 1;
    }
    for (size_t i = 0; i < plan.size(); ++i) {
        results_.push_back(Play(plan[i], i == 0));
        std::printf("%s\n", results_.back().Line().c_str());
        std::fflush(stdout);
        MoveRouteOn(plan[i].routeIndex);
    }
    FinishTour();
    const int status = ExitStatus();
    int finished = 0, stuck = 0;
    for (const auto& r : results_) {
        finished += r.outcome == Outcome::Finished;
        stuck += r.outcome == Outcome::Stuck;
    }
    std::printf("autoplay: %d finished, %d stuck, %d skipped\n", finished, stuck,
                static_cast<int>(results_.size()) - finished - stuck);
    host_->Finish();
    return status;
}

std::vector<AutoplaySession::Stop> AutoplaySession::Plan(std::string& error) const {
    if (!options_.scene.empty()) return {{options_.scene, -1}};
    // The route is read before the run starts, from the same content folder.
    engine::Resources::SetContentRoot(options_.contentDir);
    std::vector<Route> route;
    if (!RouteFile::Read(route) || route.empty()) {
        error = "the content has no story route (" + RouteFile::resourcePath + ") to follow; name a --scene";
        return {};
    }
    std::vector<Stop> plan;
    const size_t steps = options_.steps > 0 ? std::min(route.size(), size_t(options_.steps)) : route.size();
    for (size_t i = 0; i < steps; ++i)
        plan.push_back({route[i].location(), static_cast<int>(i)});
    return plan;
}

bool AutoplaySession::Start(const Stop& first) {
    engine::RunOptions run;
    run.contentDir = options_.contentDir;
    run.freshDataDir = options_.dataDir.empty();
    run.dataDir = options_.dataDir;
    run.headless = true;
    run.dpi = 96;
    run.fixedDt = frameSeconds;
    run.seed = options_.seed;
    run.scene = options_.fromSplash ? "" : first.location;
    run.verbose = options_.verbose;
    run.recordFile = options_.recordFile;
    host_ = std::make_unique<engine::Host>(std::move(run));
    pointer_ =
        std::make_unique<AutoplayPointer>([this](engine::InputEvent e) { host_->Inject(std::move(e)); });
    if (host_->Start()) return true;
    std::fprintf(stderr, "curio autoplay: the game could not start with \"%s\"\n", first.location.c_str());
    return false;
}

AutoplayResult AutoplaySession::Play(const Stop& stop, bool alreadyLoaded) {
    // A tap still under way ends in the room it began in, and a load the game began (the end
    // dialog's Next going to the map) completes before the next location is opened.
    auto& scenes = engine::SceneManager::Get();
    const double since = Now();
    while (pointer_->busy() || (scenes.isLoading() && Now() - since < endDialogGoesSeconds))
        if (!Step()) break;
    // Where the end screen's Next has opened the location already, it is played as it came,
    // so that a record of the run replays the same way.
    while (TakeTourStep())
        if (!Step()) break;
    alreadyLoaded = alreadyLoaded || scenes.GetActiveScene().name() == stop.location;
    // On the town map the location is opened with its button, as a player would.
    if (!alreadyLoaded) alreadyLoaded = ReachThroughMap(stop.location);
    if (!alreadyLoaded && !scenes.LoadSceneNow(stop.location))
        return {stop.location, Outcome::Stuck, 0, 0, -1, "its scene, which did not load"};
    if (scenes.GetActiveScene().name() != stop.location)
        return {stop.location,
                Outcome::Stuck,
                0,
                0,
                -1,
                "its scene (the game opened \"" + scenes.GetActiveScene().name() + "\")"};
    return PlayLoaded(stop.location);
}

AutoplayResult AutoplaySession::PlayLoaded(const std::string& location) {
    AutoplayResult result{location};
    const std::string kind = AppController::GetLocationType(location);
    auto strategy = AutoplayStrategies::For(kind);
    bool away = false; // the tour took the player out of the location (to the map) and back
    if (!strategy)
        return {location, Outcome::Skipped, 0, 0, -1, "no autoplay for " + kind + " locations yet"};
    const double start = Now();
    double lastTourTap = -1;
    for (;;) {
        if (AnswerHintTour(lastTourTap)) {
            if (!Step()) return result;
            ++result.frames;
            continue;
        }
        if (TakeTourStep()) {
            if (!Step()) return result;
            ++result.frames;
            continue;
        }
        auto& scenes = engine::SceneManager::Get();
        if (scenes.isLoading() || scenes.GetActiveScene().name() != location) {
            // Only the tour leaves a location before its end (to the map, and back).
            if (!scenes.isLoading() && !TourGoesOn()) {
                result.detail = "its end (the game went to \"" + scenes.GetActiveScene().name() + "\" first)";
                return result;
            }
            away = true;
            if (!Step()) return result;
            ++result.frames;
            continue;
        }
        if (away) {
            // Back in the location, which starts again: its objects are new ones.
            away = false;
            strategy = AutoplayStrategies::For(kind);
        }
        // An advert that shows over the location (one asked for on the map a second before)
        // takes every tap until it goes: no strategy taps into it.
        if (AdvertShowing() || TapHintButton(start)) {
            if (!Step()) return result;
            ++result.frames;
            continue;
        }
        const AutoplayVerdict verdict =
            pointer_->busy() ? AutoplayVerdict::Playing() : strategy->Think(*pointer_, Now());
        if (verdict.state == AutoplayVerdict::State::Unplayable)
            return {location, Outcome::Skipped, 0, 0, -1, verdict.detail};
        if (verdict.state == AutoplayVerdict::State::Stuck) {
            result.outcome = Outcome::Stuck;
            result.detail = verdict.detail;
            return result;
        }
        if (verdict.state == AutoplayVerdict::State::Finished) break;
        if (Now() - start > maxSecondsPerLocation) {
            result.detail = "its end, which did not come in " +
                            std::to_string(int(maxSecondsPerLocation / 60)) + " minutes";
            return result;
        }
        if (!Step()) {
            result.detail = "its end (the game quit)";
            return result;
        }
        ++result.frames;
    }
    result.outcome = Outcome::Finished;
    if (auto* app = AppController::Instance.Get()) result.score = app->ScoreValue();
    AnswerEndDialog();
    result.stars = HelpFunctions::GetStarsForLevel(engine::SceneManager::Get().IndexOf(location));
    return result;
}

bool AutoplaySession::AnswerHintTour(double& lastTap) {
    engine::GameObject* piece = AutoplayDialogs::HintTourPiece();
    if (!piece) return false;
    // One tap a second: a step may be skipped only two seconds after it showed.
    if (!pointer_->busy() && (lastTap < 0 || Now() - lastTap >= 1))
        if (auto point = AutoplayTapPoints::Point(piece); point && pointer_->Tap(*point)) lastTap = Now();
    return true;
}

// The splash opens the last played location (the first on a fresh data folder) after a tap
// once it takes them; where it opens the menu instead, the menu's Play goes on.
bool AutoplaySession::ReachFromMenu(const std::string& location) {
    // One press a second, as for a dialog: a menu still fading in ignores the first.
    return TapUntilOpen(location, [this] { return SplashOrPlayPoint(); });
}

// The stand-in advert covers the screen and takes every tap until it goes.
bool AutoplaySession::AdvertShowing() {
    return engine::GameObject::Find("AdOverlay") != nullptr;
}

bool AutoplaySession::Played(const std::string& location) const {
    if (location.empty()) return true;
    for (const auto& r : results_)
        if (r.location == location) return true;
    return false;
}

bool AutoplaySession::TourGoesOn() const {
    return tour_ && !tour_->done();
}

bool AutoplaySession::TakeTourStep() {
    auto& scenes = engine::SceneManager::Get();
    if (!TourGoesOn() || scenes.isLoading()) return false;
    const AutoplayTour::Step& step = tour_->next();
    if (scenes.GetActiveScene().name() != step.scene || !Played(step.after)) return false;
    if (tourWaitSince_ < 0) tourWaitSince_ = Now();
    if (Now() - tourWaitSince_ > tourStepSeconds) {
        std::fprintf(stderr, "curio autoplay: %s:%d: \"%s\" did not show in %s within %d seconds\n",
                     options_.tourFile.string().c_str(), step.line, step.path.c_str(), step.scene.c_str(),
                     int(tourStepSeconds));
        tourFailed_ = true;
        while (!tour_->done())
            tour_->Advance();
        return false;
    }
    // A tap and a half a second: a panel still fading in ignores a tap, and an advert a tap
    // asks for comes a second after it.
    if (pointer_->busy() || AdvertShowing() || (tourLastTap_ >= 0 && Now() - tourLastTap_ < tourTapSeconds))
        return true;
    engine::GameObject* target = engine::GameObject::Find(step.path);
    auto point = target && target->activeInHierarchy() ? AutoplayTapPoints::Point(target) : std::nullopt;
    if (point && pointer_->Tap(*point)) {
        engine::Console::Info("autoplay: taps " + step.path + " in " + step.scene);
        tourLastTap_ = Now();
        tourWaitSince_ = -1;
        tour_->Advance();
    }
    return true;
}

void AutoplaySession::FinishTour() {
    auto& scenes = engine::SceneManager::Get();
    while (TourGoesOn()) {
        if (TakeTourStep() || scenes.isLoading() || pointer_->busy()) {
            if (!Step()) return;
            continue;
        }
        if (!TourGoesOn()) break;
        const AutoplayTour::Step& step = tour_->next();
        std::fprintf(stderr, "curio autoplay: %s:%d: the tour waits in %s, but the game is in %s\n",
                     options_.tourFile.string().c_str(), step.line, step.scene.c_str(),
                     scenes.GetActiveScene().name().c_str());
        tourFailed_ = true;
        return;
    }
    // What the last tap opened shows for a while, so a record of the run shows it too.
    const double end = Now();
    while (tour_ && Now() - end < tourEndSeconds)
        if (!Step()) return;
}

bool AutoplaySession::ReachThroughMap(const std::string& location) {
    auto& scenes = engine::SceneManager::Get();
    if (scenes.GetActiveScene().buildIndex() != mapSceneIndex) return false;
    // The buttons work out their looks in their first frame.
    const double shown = Now();
    while (!AutoplayMap::NextTap(location) && Now() - shown < mapSettlesSeconds)
        if (!Step()) return false;
    if (!AutoplayMap::NextTap(location)) return false;
    engine::Console::Info("autoplay: opens \"" + location + "\" from the map");
    // One tap a second: the house's card fades its buttons in before they take taps, and the
    // advert a tap asks for takes every tap while it shows.
    return TapUntilOpen(location, [&location] {
        auto* target = AdvertShowing() ? nullptr : AutoplayMap::NextTap(location);
        return target ? AutoplayTapPoints::Point(target) : std::nullopt;
    });
}

bool AutoplaySession::TapUntilOpen(const std::string& location,
                                   const std::function<std::optional<engine::Vector2>()>& nextPoint) {
    auto& scenes = engine::SceneManager::Get();
    const double start = Now();
    double lastTap = -1;
    while (scenes.isLoading() || scenes.GetActiveScene().name() != location) {
        if (Now() - start > endDialogGoesSeconds + endDialogComesSeconds) return false;
        if (!pointer_->busy() && !scenes.isLoading() && (lastTap < 0 || Now() - lastTap >= 1))
            if (auto point = nextPoint(); point && pointer_->Tap(*point)) lastTap = Now();
        if (!Step()) return false;
    }
    return true;
}

std::optional<engine::Vector2> AutoplaySession::SplashOrPlayPoint() {
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        if (auto* splash = root->GetComponent<PremenuManager>()) {
            if (!splash->readyToSkip || splash->press) return std::nullopt;
            return engine::Vector2{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        }
    auto* play = AutoplayDialogs::PlayButton();
    return play ? AutoplayTapPoints::Point(play) : std::nullopt;
}

bool AutoplaySession::TapHintButton(double start) {
    if (hintsLeft_ <= 0 || pointer_->busy() || Now() - start < hintWaitSeconds) return false;
    const GameButtonsPanel* panel = GameButtonsPanel::Instance.Get();
    engine::GameObject* button = panel ? panel->hintButton.Get() : nullptr;
    auto point = button && button->activeInHierarchy() ? AutoplayTapPoints::Point(button) : std::nullopt;
    if (!point || !pointer_->Tap(*point)) return false;
    --hintsLeft_;
    engine::Console::Info("autoplay: taps the hint button");
    return true;
}

void AutoplaySession::AnswerEndDialog() {
    const double end = Now();
    double lastTap = -1;
    bool pressed = false; // a go-on button, not the help tour
    for (;;) {
        const bool open = AutoplayDialogs::EndDialogOpen();
        if (!open && pressed) return;                             // answered
        if (!open && Now() - end > endDialogComesSeconds) return; // a location without one
        if (Now() - end > endDialogComesSeconds + endDialogGoesSeconds) {
            engine::Console::Warning(
                "autoplay: the end dialog stayed open; it has no Next or OK button to press");
            return;
        }
        // One press a second: a dialog still fading in ignores the first. The help tour a
        // first end screen opens covers the buttons until it is tapped through.
        if (open && !pointer_->busy() && (lastTap < 0 || Now() - lastTap >= 1)) {
            auto* tour = AutoplayDialogs::HelpTourPanel();
            auto* button = tour ? tour : AutoplayDialogs::GoOnButton();
            auto point = button ? AutoplayTapPoints::Point(button) : std::nullopt;
            if (point && pointer_->Tap(*point)) {
                lastTap = Now();
                pressed = pressed || !tour;
            }
        }
        if (!Step()) return;
    }
}

bool AutoplaySession::Step() {
    pointer_->BeforeFrame();
    return host_->StepFrame();
}

double AutoplaySession::Now() const {
    return engine::Time::realtimeSinceStartup();
}

void AutoplaySession::MoveRouteOn(int routeIndex) {
    AppController* app = AppController::Instance.Get();
    if (routeIndex < 0 || !app || !app->hasRoute) return;
    if (app->CurrentStepIndex() == routeIndex) app->SetCurrentStep();
}

int AutoplaySession::ExitStatus() const {
    if (tourFailed_) return 1;
    bool anyFinished = false;
    for (const auto& r : results_) {
        if (r.outcome == Outcome::Stuck) return 1;
        anyFinished = anyFinished || r.outcome == Outcome::Finished;
    }
    return anyFinished ? 0 : 1;
}

} // namespace game
