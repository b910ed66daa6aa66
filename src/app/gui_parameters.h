#pragma once
// Screen metrics for the layout of every scene; lives on the application object. Measures the
// screen (pixels, density, inches), classifies the device as phone, tablet or large screen,
// picks the text-size preset and announces every change of the screen's size or full-screen
// state.
#include "engine/base/math_types.h"
#include "engine/base/resource_path.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

// The font sizes of one device class.
struct TextParameters {
    engine::ResourcePath DefaultFont;
    engine::Color DefaultTextColor{1, 1, 1, 1};
    std::int32_t ScopeSize = 20;
    std::int32_t WordsTextSize = 30;
    std::int32_t TaskPanelTextSize = 30;
    std::int32_t DownMessageTextSize = 30;
    std::int32_t HintTimerSize = 24;
    std::int32_t HolderScoreSize = 18;
    std::int32_t HolderMultiSize = 16;
    std::int32_t DialogOkTextSize = 18;
    std::int32_t DialogCancelTextSize = 18;
    std::int32_t DialogStr1Size = 18;
    std::int32_t DialogStr2Size = 18;
    std::int32_t FirstScreenTextSize = 16;

    static TextParameters Phone();
    static TextParameters Tablet();
    static TextParameters LargeScreen();
};

struct ScreenSizeEventArgs {
    float width = 0;
    float height = 0;
    float dpi = 0;
};

class GUIParameters : public engine::Behaviour {
public:
    enum class DeviceClass { Phone, Tablet, LargeScreen };

    static inline engine::Ref<GUIParameters> Instance;

    float TABLET_MIN_DIAGONAL = 5.5f;
    float TABLET_MAX_DIAGONAL = 10;
    float TABLET_DESIGNED_HEIGHT = 768;
    float PHONE_DESIGNED_HEIGHT = 320;
    // Fraction of the screen height left to the play area (the panel resizer sets it).
    float minZoom = 0.85f;
    // Upper bound of a location's zoom in this run (2 until the screen is classified).
    static float& maxZoom();

    float dpi = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    float screenWidthInInchs = 0;
    float screenHeightInInchs = 0;
    float diagonalInInches = 0;
    float aspect = 0;
    bool isTablet = false;
    std::uint32_t stringsCount = 2;
    float textMinHorizontalSpacing = 0;
    float textMinVerticalSpacing = 0;
    TextParameters TextParams = TextParameters::Phone();
    bool fullScreenMode = false;
    bool firstInit = false;

    // Raised (sender, args) after a change of the screen's size or full-screen state.
    engine::Signal<GUIParameters*, const ScreenSizeEventArgs&> ScreenSizeChanged;

    static void Describe(engine::Fields<GUIParameters>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Measures and classifies the current screen; logs the description.
    void InitGUIParameters();
    // Measures again and returns true when the size or full-screen state changed since the
    // last measure (and the screen was measured before).
    bool Recheck();
    void OnScreenSizeChanged(float thisScreenHeight, float thisScreenWidth, float thisScreenDPI);

    // The class of a screen with this diagonal in inches.
    static DeviceClass Classify(float diagonalInches, float tabletMin = 5.5f, float tabletMax = 10);
    // "GUIParameters:\nDPI: ..." as the log shows it.
    std::string Description() const;

    float DPI() const { return dpi; }
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }
    float ScreenWidthInInchs() const { return screenWidthInInchs; }
    float ScreenHeightInInchs() const { return screenHeightInInchs; }
    float ScreenDiagonalInInchs() const { return diagonalInInches; }
    float Aspect() const { return aspect; }
    bool IsTablet() const { return isTablet; }
    std::uint32_t StringsCount() const { return stringsCount; }
    float TextMinHorizontalSpacing() const { return textMinHorizontalSpacing; }
    void SetTextMinHorizontalSpacing(float v) { textMinHorizontalSpacing = v; }
    float TextMinVerticalSpacing() const { return textMinVerticalSpacing; }
    void SetTextMinVerticalSpacing(float v) { textMinVerticalSpacing = v; }

    // The density used when the screen reports none (0) or a nonsense value.
    static float SaneDpi(float reported);

private:
    void ApplyClass(DeviceClass deviceClass);
    bool measuredDpi_ = false;
};

} // namespace game
