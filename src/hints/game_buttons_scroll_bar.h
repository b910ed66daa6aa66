#pragma once
// The popup menu that opens above the HUD's menu button (the panel's drawer): placed beside the
// button one frame after it is shown and again one frame after each change of the screen's
// size, as wide as a share of the button and keeping its shape. Its entries are the panel's
// and this menu's own; the map entry leaves for the map scene.
#include "engine/base/math_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class GUIParameters;
struct ScreenSizeEventArgs;

class GameButtonsScrollBar : public engine::Behaviour {
public:
    // The last one made.
    static inline engine::Ref<GameButtonsScrollBar> Instance;

    // The popup's centre and width, in menu-button sizes from the button's left edge.
    float centerOfPanelRelativeToMenuButtonSize = 0.5f;
    float panelSizeRelativeToMenuButtonSize = 0.5f;
    // The HUD's menu button, which the popup sits above.
    engine::Ref<engine::GameObject> menuButton;
    bool isMovingToNextLevel = false;
    // The popup has been placed once.
    bool startEnds = false;

    struct Placement {
        engine::Vector2 anchor;
        engine::Vector2 anchoredPosition;
        engine::Vector2 size;
    };

    static void Describe(engine::Fields<GameButtonsScrollBar>& f);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The map entry: back to the map scene, with an interstitial.
    void MapInGame();
    // The shop entry: the scene's shop (GameButtonsPanel's ShopGO) opens and fades in, and the
    // drawer closes behind it.
    void ShopInGame();

    // Where the popup goes: the menu button at anchored x `buttonX` and of size `buttonSize`,
    // `playShare` of the screen height above the HUD, the popup now `current` in size.
    static Placement PlaceBeside(float buttonX, float buttonSize, float playShare, engine::Vector2 current,
                                 float centerShare, float sizeShare);
    // Places the popup now.
    void Place();

private:
    engine::Routine PlaceNextFrame();
    void OnScreenSizeChanged(GUIParameters* source, const ScreenSizeEventArgs& args);

    engine::Ref<GUIParameters> screenSource_;
    int screenListener_ = 0;
};

} // namespace game
