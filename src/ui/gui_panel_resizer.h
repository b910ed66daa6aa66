#pragma once
// Lays out the HUD of a play scene for the screen: a bottom panel whose height follows the
// physical screen height, the menu, hint and scope buttons, the item counter, the inventory
// strip and the task panel sized from it, and the play area shrunk to the space above it.
// It then starts the task panel and the scene's game logic, and lays out again on every
// change of the screen's size.
#include "app/client_event_listener.h"
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "objects/inventory_layout_service.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class RectTransform;
template <class T> class Fields;
} // namespace engine

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class GUIPanelResizer : public engine::Behaviour, public IClientEventListener, public InventoryLayoutService {
public:
    // --- scene objects ---
    engine::Ref<engine::GameObject> MenuImage; // the menu button
    engine::Ref<engine::GameObject> BottomPanel;
    engine::Ref<engine::GameObject> TaskPanel;
    engine::Ref<engine::GameObject> LevelPanel; // found by name when not set
    engine::Ref<engine::GameObject> SecondLevelPanel;
    engine::Ref<engine::GameObject> HintButton;
    engine::Ref<engine::GameObject> ScopeButton;
    engine::Ref<engine::GameObject> SplitImage;
    engine::Ref<engine::GameObject> ItemCountPanel;
    engine::Ref<engine::GameObject> RepositoryPanel;
    engine::Ref<engine::GameObject> TextPanel;
    engine::Ref<engine::GameObject> ExtraHintPanel;

    // --- bottom-panel height ---
    float minHeightInInch = 3;
    float maxHeightInInch = 10;
    float minHeightInPercent = 0.15f;
    float maxHeightInPercent = 0.11f;
    float panelSizeMultiplier = 1;
    // Not 0: the bottom panel's fixed fraction of the screen height.
    float levelPanelSize = 0;
    engine::Vector2 panelVerticalOffset{};
    engine::Vector2 panelHorizontalOffset{};

    // --- buttons ---
    float menuSizeMultiplier = 1;
    float hintSizeMultiplier = 1;
    float scopeSizeMultiplier = 1;
    float scopePositionModifier = 1;
    float counterSizeMultiplier = 1;
    float counterPositionModifier = 1;
    engine::Vector2 menuFirstPosition{};
    engine::Vector2 hintFirstPosition{};
    engine::Vector2 scopeFirstPosition{};
    engine::Vector2 counterFirstPosition{};

    // --- inventory strip ---
    float repositorySizeMultiplier = 0.85f;
    float repositoryCellSizeMultiplier = 1;
    float repositorySpacingSizeMultiplier = 0.25f;
    engine::Vector2 repositoryVerticalOffset{};

    // --- task panel ---
    float taskPanelMultiplier = 0.85f;
    float taskPanelMenuMultiplier = 1;
    float taskPanelHintMultiplier = 1;
    float taskPanelRepositoryMultiplier = 1;
    float taskPanelScopeMultiplier = 0;
    float taskPanelScopeLeft = 0;
    float taskPanelCounterMultiplier = 0;
    engine::Vector2 taskPanelVerticalOffset{};

    // --- computed ---
    float menuButtonSize = 0;
    float hintButtonSize = 0;
    float scopeButtonSize = 0;
    float counterSize = 0;
    float bottomPanelHeightInPercent = 0;
    float sizeMultiplier = 1;
    bool firstTime = true;

    static void Describe(engine::Fields<GUIPanelResizer>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    // The full layout (subscribed to the screen-size notification).
    void InitGUIPanelResizer(GUIParameters* source, const ScreenSizeEventArgs& args);

    // The bottom panel's share of the screen height for a screen this many inches high.
    static float BottomPanelFraction(float heightInInches, float minIn, float maxIn, float minPct,
                                     float maxPct);
    float BottomPanelFraction(float heightInInches) const;
    // Canvas units of a screen's height at the reference width of 800.
    static float CanvasHeight(float screenWidth, float screenHeight);

    // The inventory strip and the task panel beside it, after the inventory showed or hid a
    // slot (InventoryLayoutService).
    void ResizeRepository() override;

    // Shows the player's hint count next to the hint button (hidden at 0).
    void UpdateHintCount();

private:
    void LayoutBottomPanel(float canvasHeight, float& p);
    float LayoutButton(engine::GameObject* button, float multiplier, engine::Vector2 position);
    void LayoutButtons();
    void LayoutCounter();
    void LayoutPlayArea(float p);
    void LayoutExtraHintPanel(float canvasHeight, float p);
    float LayoutRepository();
    void LayoutTaskPanel(float repositoryWidth);
    void StartPlay();
    void TakeFirstPositions();
    static engine::Vector2 PictureSize(const engine::GameObject* object);

    int listenerId_ = 0;
    bool registered_ = false;
};

} // namespace game
