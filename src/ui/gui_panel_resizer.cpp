/*
 * Lays out the HUD's bottom strip and the play area above it from the screen's size and dpi. Start
 * runs the first full layout and subscribes to size changes, which run it again. The bottom panel
 * comes first, since its height gives the size multiplier that the other parts use; the buttons
 * and counter then store their widths, and the repository and task panel fill what those leave. A
 * change in the inventory repeats only these last two steps, and a hint event only rewrites the
 * hint number.
 */
#include "ui/gui_panel_resizer.h"

#include "app/app_controller.h"
#include "app/event_manager.h"
#include "app/gui_parameters.h"
#include "app/prefs_tools.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/platform/screen.h"
#include "play/find_hooks.h"
#include "play/game_logic_find.h"
#include "play/text_panel_worker.h"

#include <algorithm>

namespace game {

namespace {

// The canvas is this many units wide on every screen; only its height in units varies.
constexpr float referenceWidth = 800;

std::string LocationType() {
    // Without a running engine there is no scene to ask, so the type is empty and matches none of
    // the games compared below.
    if (!engine::Engine::Current()) return {};
    return AppController::GetLocationType(engine::SceneManager::Get().GetActiveScene().name());
}

bool IsPairsGame() {
    const std::string type = LocationType();
    return type == "pairs" || type == "2";
}

// Looks at the object's own active flag only, so a part under a hidden parent still counts as
// shown and keeps its room.
bool IsShown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}

// The HUD's parts sit by their lower left corner in the bottom strip.
void PinLowerLeft(engine::RectTransform* rt) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
}

// Searches depth first, going through a child's whole subtree before its next sibling. The root's
// own name is not tested.
engine::GameObject* FindDescendant(engine::GameObject* root, const std::string& name) {
    for (const auto& child : root->children()) {
        if (child->name() == name) return child.get();
        if (auto* found = FindDescendant(child.get(), name)) return found;
    }
    return nullptr;
}

} // namespace

void GUIPanelResizer::Describe(engine::Fields<GUIPanelResizer>& f) {
    f.field("MenuImage", &GUIPanelResizer::MenuImage)
        .field("BottomPanel", &GUIPanelResizer::BottomPanel)
        .field("TaskPanel", &GUIPanelResizer::TaskPanel)
        .field("LevelPanel", &GUIPanelResizer::LevelPanel)
        .field("SecondLevelPanel", &GUIPanelResizer::SecondLevelPanel)
        .field("HintButton", &GUIPanelResizer::HintButton)
        .field("ScopeButton", &GUIPanelResizer::ScopeButton)
        .field("SplitImage", &GUIPanelResizer::SplitImage)
        .field("ItemCountPanel", &GUIPanelResizer::ItemCountPanel)
        .field("RepositoryPanel", &GUIPanelResizer::RepositoryPanel)
        .field("TextPanel", &GUIPanelResizer::TextPanel)
        .field("ExtraHintPanel", &GUIPanelResizer::ExtraHintPanel)
        .field("minHeightInInch", &GUIPanelResizer::minHeightInInch)
        .field("maxHeightInInch", &GUIPanelResizer::maxHeightInInch)
        .field("minHeightInPercent", &GUIPanelResizer::minHeightInPercent)
        .field("maxHeightInPercent", &GUIPanelResizer::maxHeightInPercent)
        .field("panelSizeMultiplier", &GUIPanelResizer::panelSizeMultiplier)
        .field("levelPanelSize", &GUIPanelResizer::levelPanelSize)
        .field("panelVerticalOffset", &GUIPanelResizer::panelVerticalOffset)
        .field("panelHorizontalOffset", &GUIPanelResizer::panelHorizontalOffset)
        .field("menuSizeMultiplier", &GUIPanelResizer::menuSizeMultiplier)
        .field("hintSizeMultiplier", &GUIPanelResizer::hintSizeMultiplier)
        .field("scopeSizeMultiplier", &GUIPanelResizer::scopeSizeMultiplier)
        .field("scopePositionModifier", &GUIPanelResizer::scopePositionModifier)
        .field("counterSizeMultiplier", &GUIPanelResizer::counterSizeMultiplier)
        .field("counterPositionModifier", &GUIPanelResizer::counterPositionModifier)
        .field("repositorySizeMultiplier", &GUIPanelResizer::repositorySizeMultiplier)
        .field("repositoryCellSizeMultiplier", &GUIPanelResizer::repositoryCellSizeMultiplier)
        .field("repositorySpacingSizeMultiplier", &GUIPanelResizer::repositorySpacingSizeMultiplier)
        .field("repositoryVerticalOffset", &GUIPanelResizer::repositoryVerticalOffset)
        .field("taskPanelMultiplier", &GUIPanelResizer::taskPanelMultiplier)
        .field("taskPanelMenuMultiplier", &GUIPanelResizer::taskPanelMenuMultiplier)
        .field("taskPanelHintMultiplier", &GUIPanelResizer::taskPanelHintMultiplier)
        .field("taskPanelRepositoryMultiplier", &GUIPanelResizer::taskPanelRepositoryMultiplier)
        .field("taskPanelScopeMultiplier", &GUIPanelResizer::taskPanelScopeMultiplier)
        .field("taskPanelScopeLeft", &GUIPanelResizer::taskPanelScopeLeft)
        .field("taskPanelCounterMultiplier", &GUIPanelResizer::taskPanelCounterMultiplier)
        .field("taskPanelVerticalOffset", &GUIPanelResizer::taskPanelVerticalOffset);
}

void GUIPanelResizer::Awake() {
    // Offered already in Awake, before Start has made the first layout.
    engine::ProvideService<InventoryLayoutService>(this, this);
}

// Relies on the button and counter widths and the size multiplier stored by the last full layout.
// The repository is measured first because its width decides where the task panel begins.
void GUIPanelResizer::ResizeRepository() {
    LayoutTaskPanel(LayoutRepository());
}

void GUIPanelResizer::Start() {
    // The scene is searched by name only when the field was left unset.
    if (!LevelPanel) LevelPanel = engine::GameObject::Find("LevelPanel");
    if (GUIParameters::Instance) {
        // The id is kept so that OnDestroy can remove the listener; the lambda captures this
        // object and must not outlive it.
        listenerId_ = GUIParameters::Instance->ScreenSizeChanged.AddListener(
            [this](GUIParameters* source, const ScreenSizeEventArgs& args) {
                InitGUIPanelResizer(source, args);
            });
    }
    EventManager::Instance().RegisterClientEventListener(ClientEventType::UpdateHint, this);
    registered_ = true;
    // The first layout is run directly instead of waiting for a size change. The source may be
    // null here, in which case the layout reads the screen itself.
    InitGUIPanelResizer(GUIParameters::Instance.Get(), ScreenSizeEventArgs{});
    UpdateHintCount();
}

// Undoes what Awake and Start set up. Each listener is removed only if it was added and its source
// still exists, and clearing the id and flag keeps a repeated call from removing it twice.
void GUIPanelResizer::OnDestroy() {
    engine::WithdrawService<InventoryLayoutService>(this);
    if (GUIParameters::Instance && listenerId_ != 0)
        GUIParameters::Instance->ScreenSizeChanged.RemoveListener(listenerId_);
    listenerId_ = 0;
    if (registered_ && EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::UpdateHint, this);
    registered_ = false;
}

void GUIPanelResizer::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    if (type == ClientEventType::UpdateHint) UpdateHintCount();
}

void GUIPanelResizer::UpdateHintCount() {
    auto* label = FindDescendant(gameObject(), "Text_Hint");
    if (!label) return;
    const int hints = PrefsTools::GetHint();
    // With no hints left the label is hidden, yet its text is still written, so it is right when
    // shown again.
    label->SetActive(hints != 0);
    if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(hints);
}

// --- measuring ---

float GUIPanelResizer::BottomPanelFraction(float h, float minIn, float maxIn, float minPct, float maxPct) {
    if (h < minIn) return minPct;
    if (h > maxIn) return maxPct;
    // Equal limits would divide by zero below.
    if (maxIn == minIn) return minPct;
    // A straight line through (minIn, minPct) and (maxIn, maxPct). With limits of 4 and 8 inches
    // and fractions 0.2 and 0.1, a 6 inch screen gives (1.6 - 0.4 - 0.6) / 4 = 0.15.
    return (maxIn * minPct - minIn * maxPct + h * (maxPct - minPct)) / (maxIn - minIn);
}

float GUIPanelResizer::BottomPanelFraction(float heightInInches) const {
    return BottomPanelFraction(heightInInches, minHeightInInch, maxHeightInInch, minHeightInPercent,
                               maxHeightInPercent);
}

float GUIPanelResizer::CanvasHeight(float screenWidth, float screenHeight) {
    if (screenWidth <= 0) return 0;
    // A 1600 x 900 screen is 450 canvas units high.
    return screenHeight * referenceWidth / screenWidth;
}

// Prefers the sprite's own size to the rectangle's current one, so a picture that was already
// resized is measured from the same base at each layout.
engine::Vector2 GUIPanelResizer::PictureSize(const engine::GameObject* object) {
    if (!object) return {};
    auto* image = object->GetComponent<engine::Image>();
    if (!image || !image->sprite) return object->rectTransform()->sizeDelta;
    return image->sprite->size();
}

// --- the layout ---

void GUIPanelResizer::InitGUIPanelResizer(GUIParameters* source, const ScreenSizeEventArgs&) {
    GUIParameters* params = source ? source : GUIParameters::Instance.Get();
    const float width = params ? params->screenWidth : static_cast<float>(engine::Screen::width());
    const float height = params ? params->screenHeight : static_cast<float>(engine::Screen::height());
    const float dpi = params ? params->dpi : GUIParameters::SaneDpi(engine::Screen::dpi());
    const float canvasHeight = CanvasHeight(width, height);
    // An unknown dpi counts as a height of 0 inches, which takes the minimum fraction whenever the
    // lower limit is above zero.
    float p = BottomPanelFraction(dpi > 0 ? height / dpi : 0);
    // Must come before the buttons and counter are placed: their authored positions are the base
    // for scaling, and reading them after a layout would scale them twice.
    if (firstTime) TakeFirstPositions();
    // Changes p as well: from here on it includes panelSizeMultiplier.
    LayoutBottomPanel(canvasHeight, p);
    // A nonzero levelPanelSize replaces the computed fraction, here and for the play area below. A
    // fraction of 0.15 gives a minimum zoom of 0.85, the same as the level's canvas scale.
    if (params) params->minZoom = 1 - (levelPanelSize != 0 ? levelPanelSize : p);
    LayoutButtons();
    LayoutCounter();
    LayoutPlayArea(levelPanelSize != 0 ? levelPanelSize : p);
    LayoutExtraHintPanel(canvasHeight, p);
    // Needs the widths stored by LayoutButtons and LayoutCounter, so it has to follow them.
    LayoutTaskPanel(LayoutRepository());
    // Cleared only now because LayoutRepository still reads it.
    firstTime = false;
    StartPlay();
}

void GUIPanelResizer::TakeFirstPositions() {
    if (MenuImage) menuFirstPosition = MenuImage->rectTransform()->anchoredPosition;
    if (HintButton) hintFirstPosition = HintButton->rectTransform()->anchoredPosition;
    if (ScopeButton) scopeFirstPosition = ScopeButton->rectTransform()->anchoredPosition;
    if (ItemCountPanel) counterFirstPosition = ItemCountPanel->rectTransform()->anchoredPosition;
}

void GUIPanelResizer::LayoutBottomPanel(float canvasHeight, float& p) {
    // Keeps the fraction as it was before the multiplier, which is also the one that sets the
    // panel's height.
    bottomPanelHeightInPercent = p;
    const float panelHeight = canvasHeight * p;
    if (BottomPanel) {
        auto* rt = BottomPanel->rectTransform();
        PinLowerLeft(rt);
        // The offset's x is the left margin and its y the right one: 10 and 20 leave a panel 770
        // wide starting at 10.
        rt->sizeDelta = {referenceWidth - panelHorizontalOffset.x - panelHorizontalOffset.y, panelHeight};
        rt->anchoredPosition = {panelHorizontalOffset.x, panelVerticalOffset.x};
        const float pictureHeight = PictureSize(BottomPanel.Get()).y;
        // Canvas units per picture pixel: a picture 200 high shown 60 high gives 0.3. The buttons
        // are scaled by the same number, so they keep their proportion to the panel.
        sizeMultiplier = pictureHeight > 0 ? panelHeight / pictureHeight : 1;
    }
    p *= panelSizeMultiplier;
}

// Size and position both start from unscaled values, so calling this again at another screen size
// does not build on the earlier result. The returned width is what the task panel later makes room
// for.
float GUIPanelResizer::LayoutButton(engine::GameObject* button, float multiplier, engine::Vector2 position) {
    auto* rt = button->rectTransform();
    rt->sizeDelta = PictureSize(button) * (multiplier * sizeMultiplier);
    rt->anchoredPosition = position * sizeMultiplier;
    return rt->sizeDelta.x;
}

void GUIPanelResizer::LayoutButtons() {
    menuButtonSize = MenuImage ? LayoutButton(MenuImage.Get(), menuSizeMultiplier, menuFirstPosition) : 0;
    hintButtonSize = HintButton ? LayoutButton(HintButton.Get(), hintSizeMultiplier, hintFirstPosition) : 0;
    // A hidden scope button keeps width 0, so the repository and task panel take over its room.
    // The menu and hint buttons are measured whenever they are set, even if inactive.
    scopeButtonSize = 0;
    if (IsShown(ScopeButton))
        scopeButtonSize =
            LayoutButton(ScopeButton.Get(), scopeSizeMultiplier, scopeFirstPosition * scopePositionModifier);
}

void GUIPanelResizer::LayoutCounter() {
    counterSize = 0;
    if (!ItemCountPanel) return;
    // The pairs game has no use for the counter here: it is switched off and its width stays 0.
    if (IsPairsGame()) {
        ItemCountPanel->SetActive(false);
        return;
    }
    if (!ItemCountPanel->activeSelf()) return;
    counterSize = LayoutButton(ItemCountPanel.Get(), counterSizeMultiplier,
                               counterFirstPosition * counterPositionModifier);
}

void GUIPanelResizer::LayoutPlayArea(float p) {
    std::vector<engine::GameObject*> panels;
    if (LevelPanel) panels.push_back(LevelPanel.Get());
    if (SecondLevelPanel) panels.push_back(SecondLevelPanel.Get());
    for (auto* parallax : engine::GameObject::FindGameObjectsWithTag("ParallaxPanel"))
        panels.push_back(parallax);
    for (auto* panel : panels) {
        auto* rt = panel->rectTransform();
        // Moves the lower edge to the fraction p of the parent's height; the zero offset then puts
        // the panel exactly on that line.
        rt->anchorMin = {0, p};
        rt->SetOffsetMin({0, 0});
    }
    // The level is drawn at the reference size and scaled into the space above the panel.
    for (auto& level : {LevelPanel, SecondLevelPanel}) {
        if (!level) continue;
        // With p at 0.15 the level is drawn at 0.85 of its size. Both panels may share one scaler,
        // which then just gets the same value twice.
        if (auto* scaler = level->GetComponentInParent<engine::CanvasScaler>()) scaler->SetScaleFactor(1 - p);
    }
}

void GUIPanelResizer::LayoutExtraHintPanel(float canvasHeight, float p) {
    if (!IsShown(ExtraHintPanel)) return;
    auto* rt = ExtraHintPanel->rectTransform();
    const engine::Vector2 picture = PictureSize(ExtraHintPanel.Get());
    const float h = canvasHeight * p;
    PinLowerLeft(rt);
    // The height fills the strip and the width follows the picture: 200 x 100 in a strip 60 high
    // becomes 120 x 60. A picture without height gives a square.
    rt->sizeDelta = {picture.y > 0 ? h * picture.x / picture.y : h, h};
    rt->anchoredPosition = {0, 0};
}

float GUIPanelResizer::LayoutRepository() {
    if (!RepositoryPanel) return 0;
    // Only the first layout hides an inactive inventory; later ones respect whatever state the
    // panel has by then.
    if (firstTime && !FindHooks::IsInventoryActive()) RepositoryPanel->SetActive(false);
    // Returning 0 gives the task panel the whole room of a hidden repository.
    if (!RepositoryPanel->activeSelf()) return 0;
    const float bottomHeight = BottomPanel ? BottomPanel->rectTransform()->sizeDelta.y : 0;
    const float cell = bottomHeight * repositorySizeMultiplier;
    const float cellWidth = cell * repositoryCellSizeMultiplier;
    const float spacing = cell * repositorySpacingSizeMultiplier;
    int slots = 0;
    // Inactive children take no slot, so the width follows the number of items on show.
    for (const auto& child : RepositoryPanel->children())
        if (child->activeSelf()) ++slots;
    if (auto* grid = RepositoryPanel->GetComponent<engine::GridLayoutGroup>()) {
        grid->cellSize = {cellWidth, cellWidth};
        grid->spacing = {spacing, 0};
    }
    const float width =
        cellWidth * static_cast<float>(slots) + std::max(0.f, spacing * static_cast<float>(slots - 1));
    auto* rt = RepositoryPanel->rectTransform();
    PinLowerLeft(rt);
    rt->sizeDelta = {width, cell};
    // The same left edge the task panel would have with no repository, so the two stand side by
    // side.
    rt->anchoredPosition = {menuButtonSize * taskPanelMenuMultiplier +
                                scopeButtonSize * taskPanelScopeMultiplier * taskPanelScopeLeft,
                            repositoryVerticalOffset.x * sizeMultiplier};
    return width;
}

void GUIPanelResizer::LayoutTaskPanel(float repositoryWidth) {
    if (!TaskPanel) return;
    const float bottomHeight = BottomPanel ? BottomPanel->rectTransform()->sizeDelta.y : 0;
    // The task panel begins after the menu button, the scope button's left share and the full
    // repository width.
    const float left = repositoryWidth + menuButtonSize * taskPanelMenuMultiplier +
                       scopeButtonSize * taskPanelScopeMultiplier * taskPanelScopeLeft;
    // Each neighbour's width is weighted by its own multiplier. With a menu button of 50 and a
    // hint button of 60, both weighted 1, and nothing else shown, the panel starts at 50 and is
    // 690 wide.
    const float width =
        referenceWidth - taskPanelMenuMultiplier * menuButtonSize - taskPanelHintMultiplier * hintButtonSize -
        taskPanelScopeMultiplier * scopeButtonSize - repositoryWidth * taskPanelRepositoryMultiplier -
        taskPanelCounterMultiplier * counterSize;
    auto* rt = TaskPanel->rectTransform();
    PinLowerLeft(rt);
    rt->anchoredPosition = {left, taskPanelVerticalOffset.x * sizeMultiplier};
    // Neighbours that need more than the reference width leave the panel at width 0, not a
    // negative one.
    rt->sizeDelta = {std::max(0.f, width), bottomHeight * taskPanelMultiplier};
}

// Runs at the end of every full layout, so a screen size change calls the text panel's and the
// game logic's init methods again; both must bear repeated calls.
void GUIPanelResizer::StartPlay() {
    if (ScopeButton && GUIParameters::Instance)
        if (auto* text = ScopeButton->GetComponentInChildren<engine::Text>(true))
            text->fontSize = GUIParameters::Instance->TextParams.ScopeSize;
    if (SplitImage && LocationType() == "differences") SplitImage->SetActive(true);
    if (TextPanel)
        if (auto* panel = TextPanel->GetComponent<TextPanelWorker>()) panel->InitTextPanelWorker();
    // Comes last, when the panels already have their new sizes; without a live game logic nothing
    // is started.
    if (auto* logic = GameLogicFind::Live()) logic->InitGameLogic();
}

} // namespace game
