#pragma once
// The first-time hint tour, on the HUD's "HintInfoPanel": on the first tutorial location, once
// per installation, a bubble points at the scope ("preview one of the objects") while dark
// pieces cover the rest; using the scope moves the bubble to the task words; after the preview
// (or a tap on the dark pieces) and five seconds more, a bubble points at the hint button. Each
// bubble goes when its button is used or the dark pieces are tapped.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class GameButtonsPanel;

class HintInfoManager : public engine::Behaviour {
public:
    // --- the bubbles while they are up ---
    engine::Ref<engine::GameObject> PhotoHintInfo;
    engine::Ref<engine::GameObject> SecondPhotoHintInfo;
    engine::Ref<engine::GameObject> HintInfo;
    // --- set in the scene ---
    // The dark pieces of the preview step (four) and of the plain-hint step (two).
    std::vector<engine::Ref<engine::GameObject>> PhotoHintInfoBlockers;
    std::vector<engine::Ref<engine::GameObject>> HintInfoBlockers;
    // The piece over the task words, hidden when the tour points at them.
    engine::Ref<engine::GameObject> BlockToRemove;
    // Width of the hint button's column in hint-button sizes.
    float hintInfoBlockerHintButtonSizeMultiplier = 1;

    bool isHintInfoEnabled = false;
    bool isPhotoHintFirstInfoEnabled = false;
    bool isPhotoHintSecondInfoEnabled = false;
    bool readyToStart = false;
    bool readyToSkipPhotoHint = false;
    bool readyToSkipHint = false;
    bool readyToShowHint = false;

    // The bubbles' texts (localisation keys) and names.
    static inline const std::string photoHintText = "Click here to preview one of the objects";
    static inline const std::string secondPhotoHintText = "Select an object to hint";
    static inline const std::string hintText = "Click here to highlight one of the objects";
    static constexpr float startSeconds = 2;
    static constexpr float skipAfterSeconds = 2;
    static constexpr float hintStepSeconds = 5;

    static void Describe(engine::Fields<HintInfoManager>& f);
    void Start() override;
    void Update() override;

    // Taps on the dark pieces: the current bubble goes (each only once it may be skipped).
    void SkipPhotoHintButton();
    void SkipHintButton();
    // The plain-hint bubble, when no plain hint was used in the scene yet.
    void TryToShowHintInfo();
    // Stops the tour's routines, then hides the pieces of "PhotoHint", "SecondPhotoHint" or
    // "Hint", and after `time` seconds lets taps through again and closes that bubble.
    void CloseTabHelper(const std::string& tabName, float time);
    // The scope was used during the preview step: the bubble moves on to the task words.
    void ShowSecondPhotoHintInfo();

    // The tour runs on the scene of this build index only, once per installation.
    static bool ShouldStart(int buildIndex);
    // The pieces' places and sizes for a screen of this size, in units of the 800-wide canvas:
    // (x, y, width, height) each. The preview pieces frame the task panel (at x, width w,
    // playShare = the share of the height the play area keeps); the plain-hint pieces leave
    // the hint button's column of width b.
    static std::vector<engine::Rect> PreviewPieces(float screenWidth, float screenHeight, float x, float w,
                                                   float playShare);
    static std::vector<engine::Rect> HintPieces(float screenWidth, float screenHeight, float b);

private:
    engine::Routine PreviewStep();
    engine::Routine HintStep();
    engine::Routine AllowHintSkip();
    engine::Routine CloseTab(std::string tabName, float time);
    GameButtonsPanel* Panel() const;
    bool DrawerOpen() const;
    void ShowPieces(std::vector<engine::Ref<engine::GameObject>>& pieces,
                    const std::vector<engine::Rect>& places);
    static void HidePieces(std::vector<engine::Ref<engine::GameObject>>& pieces);
    void LayoutPreviewPieces();
    void LayoutHintPieces();
};

} // namespace game
