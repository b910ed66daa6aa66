// The story route of the application object: where the player stands on it, stored so
// the story resumes where it was left, and which locations it opens.
#include "app/app_controller.h"

#include "app/debuger.h"
#include "app/kivo_utils.h"
#include "app/route_file.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

// Rebuilds route from the route file and hands over xmlGamemap, the document the location searches
// walk. Pointers returned earlier by StepAt, GetRouteByStep or GetFirstRouteByLocation point into
// route, so they must not be kept across this call.
bool AppController::LoadRoute() {
    route.clear();
    return RouteFile::Read(route, &xmlGamemap);
}

// Null for a position outside the route. The position one past the last step is a normal stored
// value, since SetCurrentStep leaves it there when the story ends, so callers have to check the
// result.
const Route* AppController::StepAt(int index) const {
    if (index < 0 || index >= static_cast<int>(route.size())) return nullptr;
    return &route[static_cast<size_t>(index)];
}

// -1 in currentStepIndex means that the stored position has not been read yet; after the first
// call the cached number answers. A first run stores 0, so this getter may write to PlayerPrefs
// and cannot be const.
int AppController::CurrentStepIndex() {
    if (currentStepIndex == -1) {
        if (PlayerPrefs::HasKey("routeStepIndex")) {
            currentStepIndex = PlayerPrefs::GetInt("routeStepIndex");
        } else {
            PlayerPrefs::SetInt("routeStepIndex", 0);
            currentStepIndex = 0;
        }
        PlayerPrefs::Save();
    }
    return currentStepIndex;
}

// Changes only the position. The step's name in currentStep and "routeStep" is a separate value,
// which callers must set as well to keep the two in agreement.
void AppController::SetCurrentStepIndex(int index) {
    currentStepIndex = index;
    PlayerPrefs::SetInt("routeStepIndex", index);
    PlayerPrefs::Save();
}

// Hides before it shows, so a location on both lists ends up shown. It does not save; each caller
// calls PlayerPrefs::Save afterwards.
void AppController::ApplyMapLists(const Route& step) {
    for (auto& name : step.hideOnMap())
        PlayerPrefs::SetString("showOnMap" + name, "false");
    for (auto& name : step.showOnMap())
        PlayerPrefs::SetString("showOnMap" + name, "true");
}

// Returns the step's name from the cache, or works it out once from the stored name and position.
// An empty string means there is no route, while Route::routeEnded means the story is over.
std::string AppController::CurrentStep() {
    if (!hasRoute) return "";
    if (!currentStep.empty()) return currentStep;
    const int index = CurrentStepIndex();
    if (!PlayerPrefs::HasKey("routeStep")) {
        // First run: the first step, and the locations the story opens with.
        const Route* step = StepAt(index);
        currentStep = step ? step->step() : Route::routeEnded;
        PlayerPrefs::SetString("routeStep", currentStep);
        if (!route.empty())
            for (auto& name : route.front().showOnMap())
                PlayerPrefs::SetString("showOnMap" + name, "true");
        PlayerPrefs::Save();
        return currentStep;
    }
    currentStep = PlayerPrefs::GetString("routeStep");
    if (currentStep == Route::routeEnded) {
        // A later build may have a longer route: carry on with its first new step.
        if (const Route* step = StepAt(index)) {
            currentStep = step->step();
            PlayerPrefs::SetInt("finalScriptShown", 0);
            PlayerPrefs::SetString("routeStep", currentStep);
            ApplyMapLists(*step);
        }
    } else if (!GetRouteByStep(currentStep)) {
        // The content changed between builds; the stored position still says where the
        // player stood, so the story goes on from there.
        const Route* step = StepAt(index);
        KivoUtils::KivoDebugError("KIVO AppController : stored route step \"" + currentStep +
                                  "\" is not on " + RouteFile::resourcePath +
                                  (step ? "; resuming at step " + step->step() : ""));
        // When the position is off the route too, the unknown name is kept, and GetRouteByStep
        // goes on returning null for it.
        if (step) {
            currentStep = step->step();
            PlayerPrefs::SetString("routeStep", currentStep);
        }
    }
    PlayerPrefs::Save();
    return currentStep;
}

void AppController::JumpToStep(const std::string& step) {
    const int index = GetRouteIndexByStep(step);
    if (index < 0) {
        Debuger::LogError("KIVO AppController : no step \"" + step + "\" on " + RouteFile::resourcePath +
                          "; the route stays at " + CurrentStep());
        return;
    }
    currentStep = step;
    PlayerPrefs::SetString("routeStep", step);
    SetCurrentStepIndex(index);
    ApplyMapLists(route[static_cast<size_t>(index)]);
    // SetCurrentStepIndex has already saved the name and the position, but the map keys were
    // written after that and need this save.
    PlayerPrefs::Save();
}

// Moves the story one step on and returns true while there is a next step; false means no route or
// the end of it.
bool AppController::SetCurrentStep() {
    if (!hasRoute) return false;
    const int index = CurrentStepIndex();
    const int length = static_cast<int>(route.size());
    const int passed = PlayerPrefs::GetInt("PassedLevelsCount", 0);
    if (index + 1 < length) {
        SetCurrentStepIndex(index + 1);
        const Route& next = route[static_cast<size_t>(index + 1)];
        currentStep = next.step();
        PlayerPrefs::SetString("routeStep", currentStep);
        ApplyMapLists(next);
        // The count grows by at most one per call and never falls. From position 3 with 3 passed
        // it becomes 4; after a jump back to 3 with 7 passed it stays 7.
        if (passed < index + 1) PlayerPrefs::SetInt("PassedLevelsCount", passed + 1);
        PlayerPrefs::Save();
        return true;
    }
    // The last step of 10 has position 9, so finishing it stores 10 and may raise the count. A
    // repeated call finds 10 already there and counts nothing more.
    if (index != length) {
        SetCurrentStepIndex(length);
        if (passed < length) PlayerPrefs::SetInt("PassedLevelsCount", passed + 1);
    }
    currentStep = Route::routeEnded;
    PlayerPrefs::SetString("routeStep", currentStep);
    PlayerPrefs::Save();
    return false;
}

const Route* AppController::GetRouteByStep(const std::string& step) const {
    for (auto& r : route)
        if (r.step() == step) return &r;
    return nullptr;
}

int AppController::GetRouteIndexByStep(const std::string& step) const {
    for (size_t i = 0; i < route.size(); ++i)
        if (route[i].step() == step) return static_cast<int>(i);
    return -1;
}

const Route* AppController::GetFirstRouteByLocation(const std::string& location) const {
    for (auto& r : route)
        if (r.location() == location) return &r;
    return nullptr;
}

bool AppController::CheckOnRoute() {
    if (!hasRoute) return false;
    const std::string step = CurrentStep();
    if (step == Route::routeEnded) return false;
    // Null when the stored step could not be matched to the route; the player then counts as off
    // the route.
    const Route* current = GetRouteByStep(step);
    checkOnRoute = current && current->location() == engine::SceneManager::Get().GetActiveScene().name();
    return checkOnRoute;
}

std::string AppController::GetLocationOnRoute() {
    if (!hasRoute) return "";
    const std::string step = CurrentStep();
    if (step != Route::routeEnded) {
        const Route* current = GetRouteByStep(step);
        return current ? current->location() : "";
    }
    // The final script and the last dialog come before the free play.
    if (!PlayerPrefs::HasKey("isLastDialogShown")) return "";
    return SearchAfterRouteEnd();
}

bool AppController::IsLocationOpened(const std::string& location) {
    const int index = CurrentStepIndex();
    const Route* first = GetFirstRouteByLocation(location);
    // The steps lie in one contiguous block, so the pointer difference is the step's index. A
    // location the route does not use gets -1 and therefore counts as open from the start.
    const int firstIndex = first ? static_cast<int>(first - route.data()) : -1;
    Debuger::Log("CurrentStepIndex = " + std::to_string(index));
    Debuger::Log("route.IndexOf(GetFirstRouteByLocation(location)) = " + std::to_string(firstIndex));
    return index >= firstIndex;
}

std::string AppController::GetNextNotBridgeLocation(int shift) {
    const int length = static_cast<int>(route.size());
    for (int i = CurrentStepIndex() + shift; i < length; ++i) {
        // A negative shift can start the walk before the first step; those positions are passed
        // over.
        if (i < 0) continue;
        const std::string& location = route[static_cast<size_t>(i)].location();
        if (ShowEndscreen(location) && !PlayerPrefs::HasKey("PayForLocation" + location)) return location;
    }
    return "";
}

} // namespace game
