/*
 * Runs a short guided tour as a chain of routines and flags, or switches its object off when the
 * tour is not due. Update raises the flag the preview routine waits for, and that routine then
 * shows the scope bubble with its dark pieces. Skipping the preview bubble closes it and raises
 * another flag, from which Update starts the delayed hint-button step. While a bubble is up,
 * clicks are ignored through HelpFunctions, and CloseTab is where they are let through again, so
 * each shown step has to end there.
 */
#include "hints/hint_info_manager.h"

#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/player_prefs.h"
#include "engine/platform/screen.h"
#include "hints/game_buttons_panel.h"
#include "hints/hint_bubble.h"

#include <cmath>

namespace game {

using engine::GameObject;
using engine::Rect;

namespace {

const std::string shownKey = "HintInfoPanelShown";
constexpr float referenceWidth = 800;

// The canvas height of the screen at the reference width, rounded up.
float CanvasHeight(float screenWidth, float screenHeight) {
    // Rounding up keeps the pieces from ending short of the canvas edge: a 1080 by 1920 screen
    // gives 1422.2, so 1423. A screen without width gives 0 instead of a division by zero.
    return screenWidth > 0 ? std::ceil(screenHeight * referenceWidth / screenWidth) : 0;
}

engine::Vector2 ScreenSize() {
    // The engine's own screen size stands in until GUIParameters exists and has a width.
    if (auto* screen = GUIParameters::Instance.Get(); screen && screen->screenWidth > 0)
        return {screen->screenWidth, screen->screenHeight};
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

} // namespace

void HintInfoManager::Describe(engine::Fields<HintInfoManager>& f) {
    f.field("PhotoHintInfoBlockers", &HintInfoManager::PhotoHintInfoBlockers)
        .field("HintInfoBlockers", &HintInfoManager::HintInfoBlockers)
        .field("BlockToRemove", &HintInfoManager::BlockToRemove)
        .field("hintInfoBlockerHintButtonSizeMultiplier",
               &HintInfoManager::hintInfoBlockerHintButtonSizeMultiplier)
        .method("SkipPhotoHintButton", &HintInfoManager::SkipPhotoHintButton)
        .method("SkipHintButton", &HintInfoManager::SkipHintButton);
}

bool HintInfoManager::ShouldStart(int buildIndex) {
    return !engine::PlayerPrefs::HasKey(shownKey) && buildIndex == GameSettings::firstTutorialLevel;
}

void HintInfoManager::Start() {
    if (ShouldStart(engine::SceneManager::Get().GetActiveScene().buildIndex()))
        StartRoutine(PreviewStep());
    else
        gameObject()->SetActive(false);
}

void HintInfoManager::Update() {
    // Once raised, this flag stays up, so either canvas appearing later does not hold the tour
    // back again.
    if (!GameObject::Find("PresceneScriptCanvas") && !GameObject::Find("ZoomInfoPanel")) readyToStart = true;
    if (readyToShowHint) StartRoutine(HintStep());
}

GameButtonsPanel* HintInfoManager::Panel() const {
    return GameButtonsPanel::Instance.Get();
}

bool HintInfoManager::DrawerOpen() const {
    const GameButtonsPanel* panel = Panel();
    return panel && panel->drawerOpen;
}

engine::Routine HintInfoManager::PreviewStep() {
    while (!readyToStart)
        co_await engine::NextFrame();
    co_await engine::Wait(startSeconds);
    while (DrawerOpen())
        co_await engine::NextFrame();
    // Saved before any bubble is shown, so a tour broken off halfway does not start again on the
    // next run.
    engine::PlayerPrefs::SetInt(shownKey, 1);
    engine::PlayerPrefs::Save();
    GameButtonsPanel* panel = Panel();
    if (panel && panel->countScope != 0) {
        TryToShowHintInfo(); // a preview was used already: on to the hint button
        co_return;
    }
    Debuger::Log("HintInfoManager : the tour points at the scope");
    HelpFunctions::IgnoreClicking(true);
    isPhotoHintFirstInfoEnabled = true;
    PhotoHintInfo = HintBubble::Create("Scope", photoHintText, "PhotoHintInfoTab");
    LayoutPreviewPieces();
    // Taps on the dark pieces have no effect until this wait is over, so a stray tap cannot close
    // the bubble at once.
    co_await engine::Wait(skipAfterSeconds);
    readyToSkipPhotoHint = true;
}

engine::Routine HintInfoManager::HintStep() {
    // Lowered before the first wait, because Update starts another of these routines on each frame
    // that finds the flag raised.
    readyToShowHint = false;
    co_await engine::Wait(hintStepSeconds);
    while (DrawerOpen())
        co_await engine::NextFrame();
    TryToShowHintInfo();
}

void HintInfoManager::TryToShowHintInfo() {
    GameButtonsPanel* panel = Panel();
    // This check comes before clicks are ignored: returning after that point would leave them
    // ignored with no bubble to close.
    if (!panel || panel->countHint != 0) return;
    Debuger::Log("HintInfoManager : the tour points at the hint button");
    HelpFunctions::IgnoreClicking(true);
    HintInfo = HintBubble::Create("HintButton", hintText, "HintInfoTab");
    isHintInfoEnabled = true;
    LayoutHintPieces();
    panel->DeactivateTimer();
    StartRoutine(AllowHintSkip());
}

engine::Routine HintInfoManager::AllowHintSkip() {
    co_await engine::Wait(skipAfterSeconds);
    readyToSkipHint = true;
}

// The dark pieces stay up apart from BlockToRemove, and clicks stay ignored. The two flags swap so
// that a later skip closes the second bubble instead of the first.
void HintInfoManager::ShowSecondPhotoHintInfo() {
    HintBubble::Close(PhotoHintInfo);
    SecondPhotoHintInfo = HintBubble::Create("TaskPanel", secondPhotoHintText, "SecondPhotoHintInfoTab");
    isPhotoHintFirstInfoEnabled = false;
    isPhotoHintSecondInfoEnabled = true;
    if (BlockToRemove) BlockToRemove->SetActive(false);
}

void HintInfoManager::SkipPhotoHintButton() {
    if (!readyToSkipPhotoHint) return;
    readyToSkipPhotoHint = false;
    // The flag picks which bubble to close, so it must be read before both flags are cleared
    // below.
    CloseTabHelper(isPhotoHintFirstInfoEnabled ? "PhotoHint" : "SecondPhotoHint", 0);
    // Update picks this up and starts HintStep itself, after the StopAllRoutines call inside
    // CloseTabHelper, which therefore cannot stop it.
    readyToShowHint = true;
    if (GameButtonsPanel* panel = Panel()) panel->LightItem(false);
    isPhotoHintFirstInfoEnabled = false;
    isPhotoHintSecondInfoEnabled = false;
}

void HintInfoManager::SkipHintButton() {
    if (!readyToSkipHint) return;
    readyToSkipHint = false;
    isHintInfoEnabled = false;
    CloseTabHelper("Hint", 0);
}

// The order matters: stopping the routines after starting CloseTab would stop that one too,
// leaving the bubble up and clicks ignored.
void HintInfoManager::CloseTabHelper(const std::string& tabName, float time) {
    StopAllRoutines();
    StartRoutine(CloseTab(tabName, time));
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// to the caller's temporary string would dangle after a wait. An unknown name ends the routine
// with nothing changed.
engine::Routine HintInfoManager::CloseTab(std::string tabName, float time) {
    engine::Ref<GameObject>* bubble = nullptr;
    std::vector<engine::Ref<GameObject>>* pieces = nullptr;
    if (tabName == "PhotoHint") {
        bubble = &PhotoHintInfo;
        pieces = &PhotoHintInfoBlockers;
    } else if (tabName == "SecondPhotoHint") {
        bubble = &SecondPhotoHintInfo;
        // Both preview bubbles share one set of pieces, since the second bubble appears while the
        // pieces of the first are still up.
        pieces = &PhotoHintInfoBlockers;
    } else if (tabName == "Hint") {
        bubble = &HintInfo;
        pieces = &HintInfoBlockers;
    } else {
        co_return;
    }
    HidePieces(*pieces);
    co_await engine::Wait(time);
    HelpFunctions::IgnoreClicking(false);
    HintBubble::Close(*bubble);
}

// --- the dark pieces ---

std::vector<Rect> HintInfoManager::PreviewPieces(float screenWidth, float screenHeight, float x, float w,
                                                 float playShare) {
    const float h = CanvasHeight(screenWidth, screenHeight);
    const float m = playShare;
    // The four pieces tile the canvas without gaps: left column, upper middle, lower middle, right
    // column. With h 1000, x 100, w 600 and playShare 0.75 they are (0, 0, 100, 1000), (100, 250,
    // 600, 750), (100, 0, 600, 250) and (700, 0, 100, 1000).
    return {Rect(0, 0, x, h), Rect(x, h * (1 - m), w, h * m), Rect(x, 0, w, h * (1 - m)),
            Rect(x + w, 0, referenceWidth - x - w, h)};
}

std::vector<Rect> HintInfoManager::HintPieces(float screenWidth, float screenHeight, float b) {
    const float h = CanvasHeight(screenWidth, screenHeight);
    // The button's column comes first, then the rest: b of 120 gives a column from 680 to 800 and
    // a piece from 0 to 680.
    return {Rect(referenceWidth - b, 0, b, h), Rect(0, 0, referenceWidth - b, h)};
}

void HintInfoManager::ShowPieces(std::vector<engine::Ref<GameObject>>& pieces,
                                 const std::vector<Rect>& places) {
    // Pieces and places are matched by index, so the order set in the scene must follow the order
    // of the lists above. An empty entry is skipped without shifting the others, and entries
    // beyond the shorter list are left alone.
    for (size_t i = 0; i < pieces.size() && i < places.size(); ++i) {
        if (!pieces[i]) continue;
        engine::RectTransform* rect = pieces[i]->rectTransform();
        rect->anchoredPosition = places[i].min();
        rect->sizeDelta = places[i].size();
        pieces[i]->SetActive(true);
    }
}

void HintInfoManager::HidePieces(std::vector<engine::Ref<GameObject>>& pieces) {
    for (auto& piece : pieces)
        if (piece) piece->SetActive(false);
}

void HintInfoManager::LayoutPreviewPieces() {
    const engine::Vector2 screen = ScreenSize();
    const GameObject* task = GameObject::Find("TaskPanel");
    const engine::RectTransform* rect = task ? task->rectTransform() : nullptr;
    const float m = GUIParameters::Instance ? GUIParameters::Instance->minZoom : 0.85f;
    // Without a task panel x and w are 0, so the right-hand piece alone covers the whole canvas.
    ShowPieces(PhotoHintInfoBlockers, PreviewPieces(screen.x, screen.y, rect ? rect->anchoredPosition.x : 0,
                                                    rect ? rect->sizeDelta.x : 0, m));
}

void HintInfoManager::LayoutHintPieces() {
    const engine::Vector2 screen = ScreenSize();
    const GameButtonsPanel* panel = Panel();
    // The panel's own reference is preferred, and the search by name is the fallback. If neither
    // finds a button, the width is 0 and the second piece covers the full canvas.
    const GameObject* button =
        panel && panel->hintButton ? panel->hintButton.Get() : GameObject::Find("HintButton");
    const float size = button ? button->rectTransform()->sizeDelta.x : 0;
    ShowPieces(HintInfoBlockers,
               HintPieces(screen.x, screen.y, size * hintInfoBlockerHintButtonSizeMultiplier));
}

} // namespace game
