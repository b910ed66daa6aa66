/*
 * Measures the screen, derives inches and a device class from it, and sets the text sizes and zoom
 * limit that follow from the class. Awake takes the first measurement; Update then compares the
 * live screen with the stored values each frame and, on a difference, measures again and raises
 * ScreenSizeChanged. The zoom limit is kept with the run, the other results on the component.
 */
#include "app/gui_parameters.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "engine/base/run_state.h"
#include "engine/core/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

// A desktop monitor that does not report its density is taken as the classic 96 dpi.
constexpr float fallbackDpi = 96;

// Held as run state, so the limit set by one run's device class does not carry over into the next.
struct RunZoom {
    float maxZoom = 2;
};

std::string Number(float value) {
    // At most seven significant digits without trailing zeros, so 96 prints as "96".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

} // namespace

TextParameters TextParameters::Phone() {
    return {};
}

TextParameters TextParameters::Tablet() {
    TextParameters p;
    p.WordsTextSize = 20;
    p.TaskPanelTextSize = 20;
    p.DialogOkTextSize = 20;
    p.DialogCancelTextSize = 20;
    return p;
}

TextParameters TextParameters::LargeScreen() {
    // Starts from the tablet preset, so the dialog buttons keep size 20 and only the words and the
    // task panel shrink to 15.
    TextParameters p = Tablet();
    p.WordsTextSize = 15;
    p.TaskPanelTextSize = 15;
    return p;
}

float& GUIParameters::maxZoom() {
    return engine::Run<RunZoom>().maxZoom;
}

void GUIParameters::Describe(engine::Fields<GUIParameters>& f) {
    f.field("TABLET_MIN_DIAGONAL", &GUIParameters::TABLET_MIN_DIAGONAL)
        .field("TABLET_MAX_DIAGONAL", &GUIParameters::TABLET_MAX_DIAGONAL)
        .field("TABLET_DESIGNED_HEIGHT", &GUIParameters::TABLET_DESIGNED_HEIGHT)
        .field("PHONE_DESIGNED_HEIGHT", &GUIParameters::PHONE_DESIGNED_HEIGHT)
        .field("minZoom", &GUIParameters::minZoom);
}

void GUIParameters::Awake() {
    // The first component to wake stays the shared one; a later one still measures for itself and
    // writes the same run-wide zoom limit.
    if (!Instance) Instance = this;
    InitGUIParameters();
}

void GUIParameters::Start() {
    engine::Application::SetTargetFrameRate(GameSettings::targetFrameRate);
}

void GUIParameters::Update() {
    Recheck();
}

void GUIParameters::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

float GUIParameters::SaneDpi(float reported) {
    // NaN fails the comparison with 0 and infinity fails isfinite, so the result can be divided
    // by.
    return reported > 0 && std::isfinite(reported) ? reported : fallbackDpi;
}

GUIParameters::DeviceClass GUIParameters::Classify(float diagonalInches, float tabletMin, float tabletMax) {
    // The larger bound is tested first and both bounds are inclusive: with 5.5 and 10, a 5.5 inch
    // screen is a tablet and a 10 inch one a large screen.
    if (diagonalInches >= tabletMax) return DeviceClass::LargeScreen;
    if (diagonalInches >= tabletMin) return DeviceClass::Tablet;
    return DeviceClass::Phone;
}

void GUIParameters::ApplyClass(DeviceClass deviceClass) {
    // Every class may use two lines of words; phones zoom further since their pictures are small.
    stringsCount = 2;
    switch (deviceClass) {
    case DeviceClass::LargeScreen:
        isTablet = true;
        maxZoom() = 2;
        TextParams = TextParameters::LargeScreen();
        break;
    case DeviceClass::Tablet:
        isTablet = true;
        maxZoom() = 2;
        TextParams = TextParameters::Tablet();
        break;
    case DeviceClass::Phone:
        isTablet = false;
        maxZoom() = 3;
        TextParams = TextParameters::Phone();
        break;
    }
}

void GUIParameters::InitGUIParameters() {
    // The density is read once per component, so the warning is not repeated on every resize.
    if (!measuredDpi_) {
        const float reported = engine::Screen::dpi();
        dpi = SaneDpi(reported);
        if (dpi != reported)
            Debuger::LogWarning("KIVO GUIParameters : the screen reports " + Number(reported) +
                                " dpi; using " + Number(dpi));
        measuredDpi_ = true;
    }
    fullScreenMode = engine::Screen::fullScreen();
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    screenWidthInInchs = screenWidth / dpi;
    screenHeightInInchs = screenHeight / dpi;
    // 1920 x 1080 at 96 dpi is 20 x 11.25 inches, a diagonal of about 22.9, hence LargeScreen with
    // the default bounds.
    diagonalInInches =
        std::sqrt(screenWidthInInchs * screenWidthInInchs + screenHeightInInchs * screenHeightInInchs);
    ApplyClass(Classify(diagonalInInches, TABLET_MIN_DIAGONAL, TABLET_MAX_DIAGONAL));
    aspect = screenHeight > 0 ? screenWidth / screenHeight : 0;
    firstInit = true;
    Debuger::Log("KIVO GUIParameters : InitGUIParameters \n" + Description());
}

std::string GUIParameters::Description() const {
    return "GUIParameters:\nDPI: " + Number(dpi) + "\nW+H: (" + Number(screenWidth) + ":" +
           Number(screenHeight) + ")\nW " + Number(screenWidthInInchs) + " inches\nH " +
           Number(screenHeightInInchs) + " inches\nDiagonal " + Number(diagonalInInches) +
           " inches\nIsTablet: " + (isTablet ? "True" : "False") + "\nAspect: " + Number(aspect) + "\n";
}

bool GUIParameters::Recheck() {
    if (!firstInit) return false;
    // Exact float comparison works here because the stored sizes came from the same conversion.
    const bool same = static_cast<float>(engine::Screen::width()) == screenWidth &&
                      static_cast<float>(engine::Screen::height()) == screenHeight &&
                      engine::Screen::fullScreen() == fullScreenMode;
    if (same) return false;
    // Measuring comes before the announcement so that listeners read the new values, and it stores
    // the new size, so the next frame finds no difference.
    InitGUIParameters();
    OnScreenSizeChanged(screenHeight, screenWidth, dpi);
    return true;
}

void GUIParameters::OnScreenSizeChanged(float thisScreenHeight, float thisScreenWidth, float thisScreenDPI) {
    // The arguments arrive height first, but the event structure is filled width first.
    ScreenSizeChanged.Invoke(this, ScreenSizeEventArgs{thisScreenWidth, thisScreenHeight, thisScreenDPI});
}

} // namespace game
